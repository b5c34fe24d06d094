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
    target_link_libraries(${name} PRIVATE ZLIB::ZLIB)
    set(${name}_COMMAND ${name} PARENT_SCOPE)
  endif()
endfunction()
