# The game's page installable and usable offline: the web app manifest with icons made from the game's
# screen by tools/icon_gen.cpp (built for the build machine), and sw.js, the service worker that keeps
# every file of both pages. sw.js names its cache after a hash of those files, so that a new build
# replaces the kept files on the next visit. Included by web.cmake after both pages.

set(WEB_ICON_SIZES 192 512)
set(WEB_ICONS)
foreach(size ${WEB_ICON_SIZES})
  list(APPEND WEB_ICONS ${WEB_OUTPUT_DIR}/propertygame-${size}.png)
endforeach()

# icon_gen draws the screen on the headless host, so it takes the game's sources, compiled natively.
find_program(HOST_CXX NAMES g++ c++ clang++ REQUIRED)
file(GLOB ICON_GEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/data/*.cpp ${CMAKE_SOURCE_DIR}/src/screen/*.cpp
     ${CMAKE_SOURCE_DIR}/src/screen/graphics/*.cpp ${CMAKE_SOURCE_DIR}/src/flow/*.cpp ${CMAKE_SOURCE_DIR}/src/rules/*.cpp)
list(APPEND ICON_GEN_SOURCES ${CMAKE_SOURCE_DIR}/tools/icon_gen.cpp
     ${CMAKE_SOURCE_DIR}/src/platform/headless/headless_host.cpp
     ${CMAKE_SOURCE_DIR}/src/platform/headless/scripted_random.cpp
     ${CMAKE_SOURCE_DIR}/src/platform/posix/sync_directory.cpp
     ${CMAKE_SOURCE_DIR}/src/platform/posix/play_place.cpp
     ${FONT_SOURCES})
set(ICON_GEN ${CMAKE_BINARY_DIR}/host/icon_gen)
add_custom_command(
  OUTPUT ${ICON_GEN}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND ${HOST_CXX} -std=c++20 -O1 -I${CMAKE_SOURCE_DIR}/src -MD -MF ${ICON_GEN}.d ${ICON_GEN_SOURCES} -lz -o
          ${ICON_GEN}
  DEPENDS ${ICON_GEN_SOURCES}
  DEPFILE ${ICON_GEN}.d
  COMMENT "Building icon_gen for the build machine"
  VERBATIM)
add_custom_command(
  OUTPUT ${WEB_ICONS}
  COMMAND ${ICON_GEN} ${WEB_OUTPUT_DIR} ${WEB_ICON_SIZES}
  DEPENDS ${ICON_GEN}
  COMMENT "Making the page's icons from the game's screen"
  VERBATIM)

set(OFFLINE_DIR ${CMAKE_SOURCE_DIR}/src/platform/web/offline)
add_custom_command(
  OUTPUT ${WEB_OUTPUT_DIR}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy ${OFFLINE_DIR}/manifest.webmanifest ${WEB_OUTPUT_DIR}/manifest.webmanifest
  DEPENDS ${OFFLINE_DIR}/manifest.webmanifest
  VERBATIM)

# Every file of the two pages, as the service worker fetches them (index.html also as the folder's "./"):
# the copied and made ones, and the programs, which their targets bring up to date (a .wasm with its .js).
set(OFFLINE_MADE index.html page.css files.css keypad.css question_words.css room.css editor.html editor.css
                 manifest.webmanifest qrcode-generator.js qrcode-generator.LICENSE.txt)
foreach(size ${WEB_ICON_SIZES})
  list(APPEND OFFLINE_MADE propertygame-${size}.png)
endforeach()
set(OFFLINE_FILES ${OFFLINE_MADE} game.js game.wasm streetedit.js streetedit.wasm)
set(OFFLINE_MADE_PATHS ${OFFLINE_MADE})
list(TRANSFORM OFFLINE_MADE_PATHS PREPEND ${WEB_OUTPUT_DIR}/)
add_custom_command(
  OUTPUT ${WEB_OUTPUT_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${OFFLINE_DIR}/sw.js.in -DDIRECTORY=${WEB_OUTPUT_DIR} "-DFILES=${OFFLINE_FILES}"
          -P ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake
  DEPENDS ${OFFLINE_MADE_PATHS} game streetedit ${OFFLINE_DIR}/sw.js.in
          ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake
  COMMENT "Writing the service worker for this build's files"
  VERBATIM)
add_custom_target(web_offline ALL DEPENDS ${WEB_OUTPUT_DIR}/sw.js)
add_dependencies(web_offline game_page streetedit_page)
