# The fonts held in the program, generated at build time from Debian's font packages by tools/font_gen.cpp.
# Sets FONT_SOURCES to the generated source.

set(CONSOLE_FONTS /usr/share/consolefonts)
set(HERSHEY_FONTS /usr/share/hershey-fonts)
set(FONT_INPUTS ${CONSOLE_FONTS}/alt-8x8.psf.gz ${CONSOLE_FONTS}/Uni2-VGA8.psf.gz ${CONSOLE_FONTS}/cp865-8x8.psf.gz
                ${HERSHEY_FONTS}/rowmant.jhf ${HERSHEY_FONTS}/rowmans.jhf ${HERSHEY_FONTS}/gothgbt.jhf)
# The stroked fonts take accents and the glyphs they lack from sibling fonts in the same directory.
set(FONT_SIBLINGS futural timesrb timesib timesi gothiceng gothgrt greeks greekc scripts scriptc)
list(TRANSFORM FONT_SIBLINGS PREPEND ${HERSHEY_FONTS}/)
list(TRANSFORM FONT_SIBLINGS APPEND .jhf)

require_debian_files(console-data ${CONSOLE_FONTS}/alt-8x8.psf.gz ${CONSOLE_FONTS}/cp865-8x8.psf.gz)
require_debian_files(console-setup-linux ${CONSOLE_FONTS}/Uni2-VGA8.psf.gz)
require_debian_files(hershey-fonts-data ${HERSHEY_FONTS}/rowmant.jhf ${HERSHEY_FONTS}/rowmans.jhf
                     ${HERSHEY_FONTS}/gothgbt.jhf ${FONT_SIBLINGS})

build_time_tool(font_gen ${CMAKE_SOURCE_DIR}/tools/font_gen.cpp)

set(FONT_SOURCES ${CMAKE_BINARY_DIR}/generated/fonts_data.cpp)
add_custom_command(
  OUTPUT ${FONT_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${font_gen_COMMAND} ${FONT_SOURCES} ${FONT_INPUTS}
  DEPENDS ${font_gen_COMMAND} ${FONT_INPUTS} ${FONT_SIBLINGS}
  COMMENT "Generating the fonts from Debian's font files"
  VERBATIM)
