# Interim: no generated fonts yet.
set(FONT_SOURCES)
