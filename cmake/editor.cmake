# The street editor: the text screen with its hosts, the editor's procedures and the program.
pkg_check_modules(NCURSESW REQUIRED IMPORTED_TARGET ncursesw)

add_library(textscreen STATIC src/screen/text/text_screen.cpp)
target_include_directories(textscreen PUBLIC src)

add_library(headlesstext STATIC src/screen/text/headless_text_host.cpp)
target_link_libraries(headlesstext PUBLIC textscreen)

add_library(cursesterminal STATIC src/screen/text/ncurses_host.cpp src/screen/text/curses_keys.cpp
                                  src/screen/text/curses_colours.cpp)
target_link_libraries(cursesterminal PUBLIC textscreen streets PkgConfig::NCURSESW)

folder_sources(EDITOR_SOURCES src/editor)
add_library(editor STATIC ${EDITOR_SOURCES})
target_link_libraries(editor PUBLIC textscreen streets)

# The text screen as an image of the PC's 8 x 16 text font, for the editor's web page.
include(${CMAKE_SOURCE_DIR}/cmake/text_font.cmake)
add_library(textimage STATIC src/screen/webtext/text_image.cpp src/screen/webtext/screen_text.cpp
                             ${TEXT_FONT_SOURCES})
target_link_libraries(textimage PUBLIC textscreen)

add_executable(streetedit src/main/streetedit_main.cpp)
target_link_libraries(streetedit PRIVATE editor cursesterminal launch)
