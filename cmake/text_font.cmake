# The 8 x 16 text-screen font, generated at build time from Debian's VGA console font by
# tools/text_font_gen.cpp. Sets TEXT_FONT_SOURCES to the generated source.

set(TEXT_FONT_FILE /usr/share/consolefonts/default8x16.psf.gz)
if(NOT EXISTS ${TEXT_FONT_FILE})
  message(FATAL_ERROR "Font file ${TEXT_FONT_FILE} is missing: install the Debian package console-data "
                      "(scripts/setup.sh installs every package the build needs).")
endif()

# A cross build (web_editor.cmake) sets TEXT_FONT_GEN to the generator it built for the build machine.
if(NOT DEFINED TEXT_FONT_GEN)
  add_executable(text_font_gen ${CMAKE_SOURCE_DIR}/tools/text_font_gen.cpp)
  target_include_directories(text_font_gen PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(text_font_gen PRIVATE ZLIB::ZLIB)
  set(TEXT_FONT_GEN text_font_gen)
endif()

set(TEXT_FONT_SOURCES ${CMAKE_BINARY_DIR}/generated/text_font_data.cpp)
add_custom_command(
  OUTPUT ${TEXT_FONT_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${TEXT_FONT_GEN} ${TEXT_FONT_SOURCES} ${TEXT_FONT_FILE}
  DEPENDS ${TEXT_FONT_GEN} ${TEXT_FONT_FILE}
  COMMENT "Generating the text-screen font from Debian's console font"
  VERBATIM)
