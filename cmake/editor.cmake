# The street editor: the text screen with its hosts, the editor's procedures and the program.
pkg_check_modules(NCURSESW REQUIRED IMPORTED_TARGET ncursesw)

add_library(headlesstext STATIC src/platform/headless/headless_text_host.cpp)
target_link_libraries(headlesstext PUBLIC textscreen)

add_library(cursesterminal STATIC src/platform/ncurses/ncurses_host.cpp src/platform/ncurses/curses_keys.cpp
                                  src/platform/ncurses/curses_colours.cpp)
target_link_libraries(cursesterminal PUBLIC textscreen streets PkgConfig::NCURSESW)

# The text screen as an image of the PC's 8 x 16 text font, for the editor's web page.
include(${CMAKE_SOURCE_DIR}/cmake/text_font.cmake)
add_library(textimage STATIC src/platform/webtext/text_image.cpp src/platform/webtext/screen_text.cpp
                             ${TEXT_FONT_SOURCES})
target_link_libraries(textimage PUBLIC textscreen)

add_executable(streetedit src/main/streetedit_main.cpp)
target_link_libraries(streetedit PRIVATE editor cursesterminal launch)
