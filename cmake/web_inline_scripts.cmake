# cmake -DIN=page.html -DOUT=built.html -DSCRIPTS=directory -P web_inline_scripts.cmake
# Copies a page, putting the text of each <script src="NAME" data-inline></script> (NAME in SCRIPTS) in
# the tag's place, so that it runs as soon as the page's head is read instead of after a fetch.
file(READ ${IN} html)
string(REGEX MATCHALL "<script src=\"[^\"]+\" data-inline></script>" tags "${html}")
foreach(tag IN LISTS tags)
  string(REGEX REPLACE "<script src=\"([^\"]+)\" data-inline></script>" "\\1" name "${tag}")
  file(READ ${SCRIPTS}/${name} script)
  if(script MATCHES "</script")
    message(FATAL_ERROR "${name} holds </script and cannot stand inside a page")
  endif()
  string(REPLACE "${tag}" "<script>\n${script}</script>" html "${html}")
endforeach()
file(WRITE ${OUT} "${html}")
