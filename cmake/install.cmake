# What `cmake --install` puts under the prefix. The programs get names of their own, the build targets keep
# theirs; the installed programs find the delivered STREETS.DAT at DATA_DIR_FROM_PROGRAM from their own place.

set(PROGRAM_DATA_DIR ${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME})

# Installs TARGET's program as NAME, stripped under `cmake --install --strip` and in the package.
function(install_program target name)
  install(PROGRAMS $<TARGET_FILE:${target}> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME ${name})
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name}\")
  endif()")
endfunction()

install_program(game ${PROJECT_NAME})
install_program(streetedit ${PROJECT_NAME}-streetedit)
install(FILES ${CMAKE_SOURCE_DIR}/assets/STREETS.DAT DESTINATION ${PROGRAM_DATA_DIR})

# The icons, made at build time from the game's own screen by tools/icon_gen.cpp.
set(ICON_SIZES 16 32 48 64 128 256)
set(ICON_DIR ${CMAKE_BINARY_DIR}/generated/icons)
set(ICON_FILES)
foreach(size ${ICON_SIZES})
  list(APPEND ICON_FILES ${ICON_DIR}/${PROJECT_NAME}-${size}.png)
endforeach()
add_executable(icon_gen ${CMAKE_SOURCE_DIR}/tools/icon_gen.cpp)
target_link_libraries(icon_gen PRIVATE gamecore headless)
add_custom_command(
  OUTPUT ${ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ICON_DIR}
  COMMAND icon_gen ${ICON_DIR} ${ICON_SIZES}
  DEPENDS icon_gen
  COMMENT "Making the icons from the game's screen"
  VERBATIM)
add_custom_target(icons ALL DEPENDS ${ICON_FILES})
foreach(size ${ICON_SIZES})
  install(FILES ${ICON_DIR}/${PROJECT_NAME}-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${PROJECT_NAME}.png)
endforeach()
