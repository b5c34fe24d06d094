# Helpers shared by the native and the web build: the source folders, the build-time generators under
# tools/ and the Debian files they read.

# folder_sources(OUT DIR...): the .cpp files of the folders; every source folder is one library, so a new
# file in a folder needs no change to the build.
function(folder_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# layer_includes(TARGET FOLDER...): the source folders TARGET may include, as its one include directory:
# layers/TARGET in the build tree holds a link to each src/FOLDER (platform/sdl links that folder alone)
# and nothing else, so an include of any other folder is "file not found" when TARGET compiles. A folder
# inside another one listed is covered by that one. The directory is PUBLIC: a target linking TARGET sees
# what TARGET may use, which the layer order keeps within what that target may use itself.
function(layer_includes target)
  set(dir ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${dir})
  foreach(folder ${ARGN})
    set(covered FALSE)
    foreach(other ${ARGN})
      string(FIND ${folder} ${other}/ at)
      if(at EQUAL 0)
        set(covered TRUE)
      endif()
    endforeach()
    if(NOT covered)
      get_filename_component(parent ${dir}/${folder} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${dir}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${dir})
endfunction()

# folder_library(TARGET FOLDER [FILES name...] [EXCLUDE name...] [USES FOLDER...] [SOURCES file...]): the
# static library of the .cpp files of src/FOLDER (only the FILES named, or all but those in EXCLUDE) and
# of the generated SOURCES, compiled with the project's warnings. It may include its own folder and the
# USES folders alone (layer_includes); the layers and what each may use are listed at the top of
# tests/layers.sh.
function(folder_library target folder)
  cmake_parse_arguments(LIB "" "" "FILES;EXCLUDE;USES;SOURCES" ${ARGN})
  if(LIB_FILES)
    list(TRANSFORM LIB_FILES PREPEND ${CMAKE_SOURCE_DIR}/src/${folder}/ OUTPUT_VARIABLE sources)
  else()
    folder_sources(sources src/${folder})
    foreach(name ${LIB_EXCLUDE})
      list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/${folder}/${name})
    endforeach()
  endif()
  add_library(${target} STATIC ${sources} ${LIB_SOURCES})
  target_link_libraries(${target} PUBLIC project_warnings)
  layer_includes(${target} ${folder} ${LIB_USES})
endfunction()

# main_program(TARGET SOURCE...): a program of src/main, which may include every folder and chooses the
# host it runs on.
function(main_program target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE project_warnings)
  layer_includes(${target} data screen rules flow players online editor launch platform main)
endfunction()

# require_debian_files(PACKAGE FILE...): stops the configuration when a file the build reads is missing.
function(require_debian_files package)
  foreach(file ${ARGN})
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "File ${file} is missing: install the Debian package ${package} "
                          "(scripts/setup.sh installs every package the build needs).")
    endif()
  endforeach()
endfunction()

# build_time_tool(NAME SOURCE): a generator that runs during the build, so it is built for the build
# machine; sets NAME_COMMAND to what runs it. A cross build (the web's) compiles it with the build
# machine's own compiler.
function(build_time_tool name source)
  if(CMAKE_CROSSCOMPILING)
    find_program(HOST_CXX NAMES g++ c++ clang++ REQUIRED)
    set(program ${CMAKE_BINARY_DIR}/host/${name})
    add_custom_command(
      OUTPUT ${program}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
      COMMAND ${HOST_CXX} -std=c++20 -O2 -I${CMAKE_SOURCE_DIR}/src -MD -MF ${program}.d ${source} -lz -o
              ${program}
      DEPENDS ${source}
      DEPFILE ${program}.d
      COMMENT "Building ${name} for the build machine"
      VERBATIM)
    set(${name}_COMMAND ${program} PARENT_SCOPE)
  else()
    add_executable(${name} ${source})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE project_warnings ZLIB::ZLIB)
    set(${name}_COMMAND ${name} PARENT_SCOPE)
  endif()
endfunction()
