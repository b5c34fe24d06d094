# The programs as static web pages, built with emscripten (cmake --preset web) into WEB_OUTPUT_DIR
# (build/web): index.html with game.js and game.wasm, the page files beside them, nothing fetched from
# elsewhere. No emscripten ports: the hosts draw on a 2D canvas, read keydown events and play Web Audio
# through their own small JavaScript (src/platform/web).
#
# For another page (the editor's): link its program with web_platform and call web_page() with its own
# HTML and --pre-js scripts; the page's frame, keys and play directory are shared (WEB_SHARED_PRE_JS), and
# so are play_names.js, play_storage.js and compile_program.js, which the build puts inline in each page's
# head. program_api.js, linked last, is the one interface between the program and its page.

set(WEB_OUTPUT_DIR ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the web pages are written")
set(WEB_PAGE_DIR ${CMAKE_SOURCE_DIR}/src/platform/web/page)

# The scripts a page's head may hold inline (<script src="NAME" data-inline>), which start before the
# program's script arrives: play_storage.js reads the play directory's storage (with play_names.js),
# compile_program.js fetches and compiles the program's .wasm.
set(WEB_INLINE_SCRIPTS ${WEB_PAGE_DIR}/play_names.js ${WEB_PAGE_DIR}/play_storage.js
                       ${WEB_PAGE_DIR}/compile_program.js)
# The --pre-js scripts of every page, before the page's own, and the interface linked after them.
set(WEB_SHARED_PRE_JS ${WEB_PAGE_DIR}/web_page.js ${WEB_PAGE_DIR}/page_keys.js ${WEB_PAGE_DIR}/play_changes.js
                      ${WEB_PAGE_DIR}/play_files.js)
set(WEB_PROGRAM_API ${WEB_PAGE_DIR}/program_api.js)

# What every page's program shares: keys, the play directory, the end text.
# The web folder is two libraries, as the editor's page links only the shared half.
folder_library(web_platform platform/web FILES web_keys.cpp web_key_queue.cpp web_play_directory.cpp
               web_program_end.cpp USES data screen)
target_link_libraries(web_platform PUBLIC data)

folder_library(webhost platform/web FILES web_host.cpp key_poll_pacer.cpp keypad_keys.cpp web_resume_offer.cpp
               web_computer_pace.cpp web_room.cpp
               USES data screen)
target_link_libraries(webhost PUBLIC screen graphics web_platform)

set(WEB_LINK_OPTIONS
    -fexceptions
    -sASYNCIFY
    -sASYNCIFY_STACK_SIZE=65536
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH
    -sEXPORTED_FUNCTIONS=_main,_WebKeyDown
    "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/assets/STREETS.DAT@/delivered/STREETS.DAT")

# web_page(TARGET PRE_JS script... FILES file...): links TARGET as TARGET.js and TARGET.wasm in
# WEB_OUTPUT_DIR with the shared, the given and the interface's --pre-js scripts, in that order, and
# copies the page's FILES beside them.
function(web_page target)
  cmake_parse_arguments(PAGE "" "" "PRE_JS;FILES" ${ARGN})
  set_target_properties(${target} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${WEB_OUTPUT_DIR})
  target_link_options(${target} PRIVATE ${WEB_LINK_OPTIONS})
  set(depends ${CMAKE_SOURCE_DIR}/assets/STREETS.DAT)
  foreach(script ${WEB_SHARED_PRE_JS} ${PAGE_PRE_JS} ${WEB_PROGRAM_API})
    target_link_options(${target} PRIVATE "SHELL:--pre-js ${script}")
    list(APPEND depends ${script})
  endforeach()
  set_target_properties(${target} PROPERTIES LINK_DEPENDS "${depends}")
  set(copied)
  foreach(file ${PAGE_FILES})
    get_filename_component(name ${file} NAME)
    if(name MATCHES "\\.html$")
      # The page with its head's scripts inlined (web_inline_scripts.cmake).
      add_custom_command(
        OUTPUT ${WEB_OUTPUT_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${WEB_OUTPUT_DIR}/${name} -DSCRIPTS=${WEB_PAGE_DIR} -P
                ${CMAKE_SOURCE_DIR}/cmake/web_inline_scripts.cmake
        DEPENDS ${file} ${WEB_INLINE_SCRIPTS} ${CMAKE_SOURCE_DIR}/cmake/web_inline_scripts.cmake
        VERBATIM)
    else()
      add_custom_command(
        OUTPUT ${WEB_OUTPUT_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${file} ${WEB_OUTPUT_DIR}/${name}
        DEPENDS ${file}
        VERBATIM)
    endif()
    list(APPEND copied ${WEB_OUTPUT_DIR}/${name})
  endforeach()
  add_custom_target(${target}_page ALL DEPENDS ${copied})
endfunction()

main_program(game src/main/web_game_main.cpp)
target_link_libraries(game PRIVATE players flow online webhost)
# The Files part of the game's page: its exports are an object of the program, so that they are kept.
target_sources(game PRIVATE ${CMAKE_SOURCE_DIR}/src/platform/web/upload_exports.cpp)
web_page(game PRE_JS ${WEB_PAGE_DIR}/speaker.js ${WEB_PAGE_DIR}/game_page.js ${WEB_PAGE_DIR}/files_rules.js
                     ${WEB_PAGE_DIR}/files_page.js ${WEB_PAGE_DIR}/keypad.js ${WEB_PAGE_DIR}/resume.js
                     ${WEB_PAGE_DIR}/offline.js ${WEB_PAGE_DIR}/question_words.js
                     ${WEB_PAGE_DIR}/computer_pace.js ${WEB_PAGE_DIR}/qr_code.js ${WEB_PAGE_DIR}/room.js
         FILES ${WEB_PAGE_DIR}/index.html ${WEB_PAGE_DIR}/page.css ${WEB_PAGE_DIR}/files.css ${WEB_PAGE_DIR}/keypad.css
               ${WEB_PAGE_DIR}/question_words.css ${WEB_PAGE_DIR}/room.css)

# The library the game's page ships, as page/package.json and its package-lock.json (the version and its
# integrity hash) name it, installed by npm ci into the build tree, never the sources: qrcode-generator,
# the modules of the QR code of a room's link (qr_code.js). Its file goes into the page folder unchanged,
# with its licence beside it; packaging/copyright names it.
find_program(NPM npm)
if(NOT NPM)
  message(FATAL_ERROR "npm not found: the game's page ships the npm package qrcode-generator "
                      "(src/platform/web/page/package.json), which the build installs with npm ci. "
                      "Install Node.js with npm.")
endif()
set(WEB_MODULES_DIR ${CMAKE_BINARY_DIR}/page_modules)
configure_file(${WEB_PAGE_DIR}/package.json ${WEB_MODULES_DIR}/package.json COPYONLY)
configure_file(${WEB_PAGE_DIR}/package-lock.json ${WEB_MODULES_DIR}/package-lock.json COPYONLY)
set(QR_LIBRARY ${WEB_MODULES_DIR}/node_modules/qrcode-generator/dist/qrcode.js)
# npm keeps the packages' own file times, so a stamp says when they were installed.
add_custom_command(
  OUTPUT ${WEB_MODULES_DIR}/installed.stamp
  BYPRODUCTS ${QR_LIBRARY}
  COMMAND ${NPM} ci --no-audit --no-fund --loglevel=error
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_MODULES_DIR}/installed.stamp
  WORKING_DIRECTORY ${WEB_MODULES_DIR}
  DEPENDS ${WEB_MODULES_DIR}/package.json ${WEB_MODULES_DIR}/package-lock.json
  COMMENT "Installing the page's library from the npm registry (npm ci)"
  VERBATIM)
add_custom_command(
  OUTPUT ${WEB_OUTPUT_DIR}/qrcode-generator.js ${WEB_OUTPUT_DIR}/qrcode-generator.LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${QR_LIBRARY} ${WEB_OUTPUT_DIR}/qrcode-generator.js
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_PAGE_DIR}/qrcode-generator.LICENSE.txt
          ${WEB_OUTPUT_DIR}/qrcode-generator.LICENSE.txt
  DEPENDS ${WEB_MODULES_DIR}/installed.stamp ${QR_LIBRARY} ${WEB_PAGE_DIR}/qrcode-generator.LICENSE.txt
  VERBATIM)
add_custom_target(game_page_library ALL DEPENDS ${WEB_OUTPUT_DIR}/qrcode-generator.js
                                                ${WEB_OUTPUT_DIR}/qrcode-generator.LICENSE.txt)

# The street editor's page beside the game's.
include(cmake/web_editor.cmake)

# Both pages installable and kept for visits without network.
include(cmake/web_offline.cmake)
