# The programs as static web pages, built with emscripten (cmake --preset web) into WEB_OUTPUT_DIR
# (build/web): index.html with game.js and game.wasm, the page files beside them, nothing fetched from
# elsewhere. No emscripten ports: the hosts draw on a 2D canvas, read keydown events and play Web Audio
# through their own small JavaScript (src/platform/web).
#
# For another page (the editor's): link its program with web_platform and call web_page() with its own
# HTML and --pre-js scripts; web_page.js is shared (IndexedDB play directory, keys, the end text), and so
# are play_storage.js and compile_program.js, which the build puts inline in each page's head.

set(WEB_OUTPUT_DIR ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the web pages are written")
set(WEB_PAGE_DIR ${CMAKE_SOURCE_DIR}/src/platform/web/page)

# The scripts a page's head may hold inline (<script src="NAME" data-inline>), which start before the
# program's script arrives: play_storage.js reads the play directory's storage, compile_program.js fetches
# and compiles the program's .wasm.
set(WEB_INLINE_SCRIPTS ${WEB_PAGE_DIR}/play_storage.js ${WEB_PAGE_DIR}/compile_program.js)

# What every page's program shares: keys, the play directory, the end text.
add_library(web_platform STATIC src/platform/web/web_keys.cpp src/platform/web/web_key_queue.cpp
                                src/platform/web/web_play_directory.cpp src/platform/web/web_program_end.cpp)
target_include_directories(web_platform PUBLIC src)

add_library(webhost STATIC src/platform/web/web_host.cpp src/platform/web/key_poll_pacer.cpp
                           src/platform/web/keypad_keys.cpp src/platform/web/web_resume_offer.cpp)
target_link_libraries(webhost PUBLIC graphics web_platform)

set(WEB_LINK_OPTIONS
    -fexceptions
    -sASYNCIFY
    -sASYNCIFY_STACK_SIZE=65536
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH
    -sEXPORTED_FUNCTIONS=_main,_WebKeyDown
    -lidbfs.js
    "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/assets/STREETS.DAT@/delivered/STREETS.DAT"
    "SHELL:--pre-js ${WEB_PAGE_DIR}/web_page.js")

# web_page(TARGET PRE_JS script... FILES file...): links TARGET as TARGET.js and TARGET.wasm in
# WEB_OUTPUT_DIR with the shared and the given --pre-js scripts, and copies the page's FILES beside them.
function(web_page target)
  cmake_parse_arguments(PAGE "" "" "PRE_JS;FILES" ${ARGN})
  set_target_properties(${target} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${WEB_OUTPUT_DIR})
  target_link_options(${target} PRIVATE ${WEB_LINK_OPTIONS})
  set(depends ${WEB_PAGE_DIR}/web_page.js ${CMAKE_SOURCE_DIR}/assets/STREETS.DAT)
  foreach(script ${PAGE_PRE_JS})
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

add_executable(game src/main/web_game_main.cpp)
target_link_libraries(game PRIVATE players gamecore webhost)
# The Files part of the game's page: its exports are an object of the program, so that they are kept.
target_sources(game PRIVATE ${CMAKE_SOURCE_DIR}/src/platform/web/upload_exports.cpp)
web_page(game PRE_JS ${WEB_PAGE_DIR}/game_page.js ${WEB_PAGE_DIR}/files_page.js ${WEB_PAGE_DIR}/keypad.js
                     ${WEB_PAGE_DIR}/resume.js ${WEB_PAGE_DIR}/offline.js
         FILES ${WEB_PAGE_DIR}/index.html ${WEB_PAGE_DIR}/page.css ${WEB_PAGE_DIR}/files.css ${WEB_PAGE_DIR}/keypad.css)

# The street editor's page beside the game's.
include(cmake/web_editor.cmake)

# Both pages installable and kept for visits without network.
include(cmake/web_offline.cmake)
