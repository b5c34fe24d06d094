# The web preset's toolchain: the emscripten whose emcc is on the PATH (Debian's /usr/bin/emcc, or any
# other), with the Emscripten.cmake that comes with it. The emcc found is a link into emscripten's own
# folder; where it is not, em-config names that folder.
find_program(EMCC_PROGRAM emcc)
if(NOT EMCC_PROGRAM)
  message(FATAL_ERROR "emcc is not on the PATH: install Debian's emscripten: scripts/setup.sh build web")
endif()
file(REAL_PATH ${EMCC_PROGRAM} emcc_file)
get_filename_component(emscripten_root ${emcc_file} DIRECTORY)
if(NOT EXISTS ${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
  find_program(EM_CONFIG_PROGRAM em-config HINTS ${emscripten_root})
  if(EM_CONFIG_PROGRAM)
    execute_process(COMMAND ${EM_CONFIG_PROGRAM} EMSCRIPTEN_ROOT OUTPUT_VARIABLE emscripten_root
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
endif()
set(EMSCRIPTEN_TOOLCHAIN ${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
if(NOT EXISTS ${EMSCRIPTEN_TOOLCHAIN})
  message(FATAL_ERROR "${EMCC_PROGRAM} has no Emscripten.cmake beside it (looked for ${EMSCRIPTEN_TOOLCHAIN}): "
                      "install Debian's emscripten: scripts/setup.sh build web")
endif()

# Emscripten's JavaScript optimiser runs on node and needs the acorn module: Debian keeps it in
# /usr/share/nodejs, where node does not look unless told, so every link is told.
find_path(EMSCRIPTEN_NODE_MODULES acorn/package.json HINTS ${emscripten_root}/node_modules /usr/share/nodejs
                                                           /usr/lib/node_modules NO_CACHE NO_CMAKE_FIND_ROOT_PATH)
if(NOT EMSCRIPTEN_NODE_MODULES)
  message(FATAL_ERROR "node's acorn module, which emscripten needs, is missing: "
                      "install Debian's emscripten: scripts/setup.sh build web")
endif()
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${EMSCRIPTEN_NODE_MODULES})

include(${EMSCRIPTEN_TOOLCHAIN})
