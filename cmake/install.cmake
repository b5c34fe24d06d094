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
