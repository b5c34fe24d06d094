# The libraries of the game and the editor, one for each source folder, one definition for the native and
# the web build. Each library may include its own folder and the layers below it alone (folder_library);
# each build names the folder of its platform's file pieces (FILES_PLATFORM: posix or web) and links the
# hosts of its own machine.

# data/sync_directory.h and data/play_place.h are the pieces of data that each machine does its own way, in
# src/platform/FILES_PLATFORM/ (the whole posix folder natively). It is a library of its
# own that sees data and its platform folder only; whatever links data links it too, for its objects
# alone (LINK_ONLY), so that the include path of data and of all above it holds nothing of a platform.
folder_library(files_platform platform/${FILES_PLATFORM} FILES sync_directory.cpp play_place.cpp USES data)

# The state of a game, saved games, the street names file, file access and the program's halt.
folder_library(data data)
target_link_libraries(data INTERFACE $<LINK_ONLY:files_platform>)

# The game's screen: rasteriser, fonts, CRT procedures, pacing; natively the PNG writer of screenshots too
# (the browser makes its own PNGs).
if(EMSCRIPTEN)
  set(NATIVE_ONLY_GRAPHICS png.cpp)
endif()
folder_library(graphics screen/graphics EXCLUDE ${NATIVE_ONLY_GRAPHICS} USES data screen SOURCES ${FONT_SOURCES})
if(NOT EMSCRIPTEN)
  target_link_libraries(graphics PUBLIC ZLIB::ZLIB)
endif()

# The text screen the street editor writes on.
folder_library(textscreen screen/text USES data screen)

# The game's panels, prompts and the questions they put.
folder_library(screen screen USES data)
target_link_libraries(screen PUBLIC data graphics)

# The rules of a turn, then the flow of a game from the setup to its end.
folder_library(rules rules USES data screen)
target_link_libraries(rules PUBLIC screen)
folder_library(flow flow USES data screen rules)
target_link_libraries(flow PUBLIC rules)

# The computer players, which choose for the players whose name begins with "[".
folder_library(players players USES data screen rules)
target_link_libraries(players PUBLIC rules)

# Online play: a room's log, the game played from it, the state's hash at a round's end.
folder_library(online online USES data screen)
target_link_libraries(online PUBLIC screen)

# The street editor.
folder_library(editor editor USES data screen)
target_link_libraries(editor PUBLIC data textscreen)
