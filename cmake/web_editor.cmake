# The street editor's page, editor.html with streetedit.js and streetedit.wasm beside the game's page:
# the native editor on a web host of the text screen (src/screen/webtext). Included by web.cmake.

set(WEBTEXT_DIR ${CMAKE_SOURCE_DIR}/src/screen/webtext)

# The text font generator runs at build time, so it is built for the build machine.
set(TEXT_FONT_GEN ${CMAKE_BINARY_DIR}/host/text_font_gen)
add_custom_command(
  OUTPUT ${TEXT_FONT_GEN}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND ${HOST_CXX} -std=c++20 -O2 -I${CMAKE_SOURCE_DIR}/src -MD -MF ${TEXT_FONT_GEN}.d
          ${CMAKE_SOURCE_DIR}/tools/text_font_gen.cpp -lz -o ${TEXT_FONT_GEN}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/text_font_gen.cpp
  DEPFILE ${TEXT_FONT_GEN}.d
  COMMENT "Building the text font generator for the build machine"
  VERBATIM)
include(cmake/text_font.cmake)

add_library(textscreen STATIC src/screen/text/text_screen.cpp)
target_include_directories(textscreen PUBLIC src)

web_glob(EDITOR_SOURCES src/editor)
add_library(editor STATIC ${EDITOR_SOURCES})
target_link_libraries(editor PUBLIC textscreen streets)

add_library(webtexthost STATIC ${WEBTEXT_DIR}/text_image.cpp ${WEBTEXT_DIR}/screen_text.cpp
                               ${WEBTEXT_DIR}/web_text_host.cpp ${TEXT_FONT_SOURCES})
target_link_libraries(webtexthost PUBLIC textscreen web_platform)

add_executable(streetedit src/main/web_streetedit_main.cpp)
target_link_libraries(streetedit PRIVATE editor webtexthost)
web_page(streetedit PRE_JS ${WEBTEXT_DIR}/page/editor_page.js
         FILES ${WEBTEXT_DIR}/page/editor.html ${WEBTEXT_DIR}/page/editor.css)
