# The libraries of the game and the editor, one definition for the native and the web build. Each build
# names the folder of its platform's pieces in src/platform/ (FILES_PLATFORM: posix or web) and links the
# hosts of its own machine.

# The street names file, shared by both programs, with the platform's directory sync.
add_library(streets STATIC src/data/street_names.cpp src/data/file_io.cpp src/data/halt.cpp
                           src/platform/${FILES_PLATFORM}/sync_directory.cpp)
target_include_directories(streets PUBLIC src)

# The game's screen: rasteriser, fonts, CRT procedures, pacing; natively the PNG writer of screenshots too
# (the browser makes its own PNGs).
folder_sources(GRAPHICS_SOURCES src/screen/graphics)
if(EMSCRIPTEN)
  list(REMOVE_ITEM GRAPHICS_SOURCES ${CMAKE_SOURCE_DIR}/src/screen/graphics/png.cpp)
endif()
add_library(graphics STATIC ${GRAPHICS_SOURCES} ${FONT_SOURCES})
target_include_directories(graphics PUBLIC src)
if(NOT EMSCRIPTEN)
  target_link_libraries(graphics PUBLIC ZLIB::ZLIB)
endif()

# The game: state, saved games, panels and prompts, flow and rules.
folder_sources(GAME_SOURCES src/data src/screen src/flow src/rules)
list(REMOVE_ITEM GAME_SOURCES ${CMAKE_SOURCE_DIR}/src/data/street_names.cpp ${CMAKE_SOURCE_DIR}/src/data/file_io.cpp
     ${CMAKE_SOURCE_DIR}/src/data/halt.cpp)
add_library(gamecore STATIC ${GAME_SOURCES})
target_link_libraries(gamecore PUBLIC streets graphics)

# The computer players, which choose for the players whose name begins with "[".
folder_sources(PLAYER_SOURCES src/players)
add_library(players STATIC ${PLAYER_SOURCES})
target_link_libraries(players PUBLIC gamecore)

# The street editor and the text screen it writes on.
add_library(textscreen STATIC src/screen/text/text_screen.cpp)
target_include_directories(textscreen PUBLIC src)

folder_sources(EDITOR_SOURCES src/editor)
add_library(editor STATIC ${EDITOR_SOURCES})
target_link_libraries(editor PUBLIC textscreen streets)
