# The 8 x 16 text-screen font, generated at build time from Debian's VGA console font by
# tools/text_font_gen.cpp. Sets TEXT_FONT_SOURCES to the generated source.

set(TEXT_FONT_FILE /usr/share/consolefonts/default8x16.psf.gz)
require_debian_files(console-data ${TEXT_FONT_FILE})

build_time_tool(text_font_gen ${CMAKE_SOURCE_DIR}/tools/text_font_gen.cpp)

set(TEXT_FONT_SOURCES ${CMAKE_BINARY_DIR}/generated/text_font_data.cpp)
add_custom_command(
  OUTPUT ${TEXT_FONT_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${text_font_gen_COMMAND} ${TEXT_FONT_SOURCES} ${TEXT_FONT_FILE}
  DEPENDS ${text_font_gen_COMMAND} ${TEXT_FONT_FILE}
  COMMENT "Generating the text-screen font from Debian's console font"
  VERBATIM)
