# The street editor's page, editor.html with streetedit.js and streetedit.wasm beside the game's page:
# the native editor on a web host of the text screen (src/platform/webtext). Included by web.cmake.

set(WEBTEXT_DIR ${CMAKE_SOURCE_DIR}/src/platform/webtext)

include(cmake/text_font.cmake)

folder_library(webtexthost platform/webtext USES data screen platform/web SOURCES ${TEXT_FONT_SOURCES})
target_link_libraries(webtexthost PUBLIC textscreen web_platform)

main_program(streetedit src/main/web_streetedit_main.cpp)
target_link_libraries(streetedit PRIVATE editor webtexthost)
web_page(streetedit PRE_JS ${WEBTEXT_DIR}/page/editor_streets.js ${WEBTEXT_DIR}/page/editor_keypad.js
                           ${WEBTEXT_DIR}/page/editor_page.js
         FILES ${WEBTEXT_DIR}/page/editor.html ${WEBTEXT_DIR}/page/editor.css)
