# The fonts held in the program, generated at build time from Debian's font packages by tools/font_gen.cpp.
# Sets FONT_SOURCES to the generated source.

set(FONT_FILES
    /usr/share/consolefonts/alt-8x8.psf.gz console-data
    /usr/share/consolefonts/Uni2-VGA8.psf.gz console-setup-linux
    /usr/share/consolefonts/cp865-8x8.psf.gz console-data
    /usr/share/hershey-fonts/rowmant.jhf hershey-fonts-data
    /usr/share/hershey-fonts/rowmans.jhf hershey-fonts-data
    /usr/share/hershey-fonts/gothgbt.jhf hershey-fonts-data)

set(FONT_INPUTS)
while(FONT_FILES)
  list(POP_FRONT FONT_FILES font_file font_package)
  if(NOT EXISTS ${font_file})
    message(FATAL_ERROR "Font file ${font_file} is missing: install the Debian package ${font_package} "
                        "(scripts/setup.sh installs every package the build needs).")
  endif()
  list(APPEND FONT_INPUTS ${font_file})
endwhile()

# A cross build (web.cmake) sets FONT_GEN to the generator it built for the build machine.
if(NOT DEFINED FONT_GEN)
  add_executable(font_gen ${CMAKE_SOURCE_DIR}/tools/font_gen.cpp)
  target_include_directories(font_gen PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(font_gen PRIVATE ZLIB::ZLIB)
  set(FONT_GEN font_gen)
endif()

set(FONT_SOURCES ${CMAKE_BINARY_DIR}/generated/fonts_data.cpp)
add_custom_command(
  OUTPUT ${FONT_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${FONT_GEN} ${FONT_SOURCES} ${FONT_INPUTS}
  DEPENDS ${FONT_GEN} ${FONT_INPUTS}
  COMMENT "Generating the fonts from Debian's font files"
  VERBATIM)

# The stroked fonts take accents and the glyphs they lack from sibling fonts in the same directory.
set(HERSHEY_SIBLINGS futural timesrb timesib gothiceng gothgrt greeks greekc scripts scriptc)
set(FONT_SIBLINGS)
foreach(sibling ${HERSHEY_SIBLINGS})
  set(font_file /usr/share/hershey-fonts/${sibling}.jhf)
  if(NOT EXISTS ${font_file})
    message(FATAL_ERROR "Font file ${font_file} is missing: install the Debian package hershey-fonts-data "
                        "(scripts/setup.sh installs every package the build needs).")
  endif()
  list(APPEND FONT_SIBLINGS ${font_file})
endforeach()
add_custom_command(OUTPUT ${FONT_SOURCES} APPEND DEPENDS ${FONT_SIBLINGS})
