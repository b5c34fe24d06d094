# The street editor: the text screen's hosts, the editor's procedures and the program.
pkg_check_modules(NCURSESW REQUIRED IMPORTED_TARGET ncursesw)

# The headless folder's host of the text screen, a library apart from the game's headless host: the game
# and the editor each have their own ReadKey, so no program links both screens.
folder_library(headlesstext platform/headless FILES headless_text_host.cpp USES data screen)
target_link_libraries(headlesstext PUBLIC textscreen)

folder_library(cursesterminal platform/ncurses USES data screen)
target_link_libraries(cursesterminal PUBLIC data textscreen PkgConfig::NCURSESW)

# The text screen as an image of the PC's 8 x 16 text font, the part of the editor's web host
# (src/platform/webtext) that is plain C++ and tested natively.
include(${CMAKE_SOURCE_DIR}/cmake/text_font.cmake)
folder_library(textimage platform/webtext FILES text_image.cpp screen_text.cpp USES data screen
               SOURCES ${TEXT_FONT_SOURCES})
target_link_libraries(textimage PUBLIC textscreen)

main_program(streetedit src/main/streetedit_main.cpp)
target_link_libraries(streetedit PRIVATE editor cursesterminal launch)
