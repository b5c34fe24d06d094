# What `cmake --install` puts under the prefix, laid out as Debian lays out games: the programs in games/
# under names of their own (the build targets keep theirs), the delivered STREETS.DAT in share/games/, where
# the installed programs find it from their own place (DATA_DIR_FROM_PROGRAM).

# Installs TARGET's program as NAME, stripped under `cmake --install --strip` and in the package.
function(install_program target name)
  install(PROGRAMS $<TARGET_FILE:${target}> DESTINATION ${PROGRAM_BINDIR} RENAME ${name})
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${PROGRAM_BINDIR}/${name}\")
  endif()")
endfunction()

install_program(game ${PROJECT_NAME})
install_program(streetedit ${PROJECT_NAME}-streetedit)
install(FILES ${CMAKE_SOURCE_DIR}/assets/STREETS.DAT DESTINATION ${PROGRAM_DATADIR})

# The icons, made at build time from the game's own screen by tools/icon_gen.cpp.
set(ICON_SIZES 16 32 48 64 128 256)
set(ICON_DIR ${CMAKE_BINARY_DIR}/generated/icons)
set(ICON_FILES)
foreach(size ${ICON_SIZES})
  list(APPEND ICON_FILES ${ICON_DIR}/${PROJECT_NAME}-${size}.png)
endforeach()
add_executable(icon_gen ${CMAKE_SOURCE_DIR}/tools/icon_gen.cpp)
target_link_libraries(icon_gen PRIVATE flow headless)
add_custom_command(
  OUTPUT ${ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ICON_DIR}
  COMMAND icon_gen ${ICON_DIR} ${ICON_SIZES}
  DEPENDS icon_gen
  COMMENT "Making the icons from the game's screen"
  VERBATIM)
add_custom_target(icons ALL DEPENDS ${ICON_FILES})
# The same picture as the window's icon, compiled into the SDL host.
set(WINDOW_ICON_SOURCE ${CMAKE_BINARY_DIR}/generated/window_icon_pixels.cpp)
add_custom_command(
  OUTPUT ${WINDOW_ICON_SOURCE}
  COMMAND icon_gen --cpp ${WINDOW_ICON_SOURCE} 64
  DEPENDS icon_gen
  COMMENT "Making the window's icon from the game's screen"
  VERBATIM)
target_sources(sdlhost PRIVATE ${WINDOW_ICON_SOURCE})
foreach(size ${ICON_SIZES})
  install(FILES ${ICON_DIR}/${PROJECT_NAME}-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${PROJECT_NAME}.png)
endforeach()

# The menu entry, the AppStream metainfo, the manual pages, the copyright file and the changelog.
set(APP_ID org.propertygame.PropertyGame)
set(PACKAGE_MAINTAINER "The propertygame developers <propertygame@example.org>")
set(DOC_DIR ${CMAKE_BINARY_DIR}/generated/doc)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Configures SOURCE into DOC_DIR/NAME and compresses it there to NAME.gz, reproducibly; adds the .gz to OUT.
function(compressed_doc source name out)
  configure_file(${source} ${DOC_DIR}/${name} @ONLY)
  add_custom_command(
    OUTPUT ${DOC_DIR}/${name}.gz
    COMMAND gzip -9nkf ${name}
    WORKING_DIRECTORY ${DOC_DIR}
    DEPENDS ${DOC_DIR}/${name}
    VERBATIM)
  set(${out} ${${out}} ${DOC_DIR}/${name}.gz PARENT_SCOPE)
endfunction()

set(COMPRESSED_DOCS)
compressed_doc(${CMAKE_SOURCE_DIR}/docs/propertygame.6.in propertygame.6 COMPRESSED_DOCS)
compressed_doc(${CMAKE_SOURCE_DIR}/docs/propertygame-streetedit.6.in propertygame-streetedit.6 COMPRESSED_DOCS)
compressed_doc(${CMAKE_SOURCE_DIR}/packaging/changelog.in changelog COMPRESSED_DOCS)
add_custom_target(docs ALL DEPENDS ${COMPRESSED_DOCS})
install(FILES ${DOC_DIR}/propertygame.6.gz ${DOC_DIR}/propertygame-streetedit.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${DOC_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# `cpack -G DEB` in the build directory: a Debian package of the installation under /usr, its Depends found
# from the programs' libraries by dpkg-shlibdeps.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "property-trading board game for one to six players at one keyboard")
# The long description as lines without a leading blank, paragraphs apart by an empty line: CPack sets one
# blank before each line and writes " ." for the empty one.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A board game as it was played on MS-DOS PCs, in a window at the 4:3 shape of"
  "its EGA screen: a spiral of up to 64 streets, dice, rents, flats and hotels,"
  "a bank that lends against your streets, lucky dips, jail and public tokens."
  "The last player left wins. Games can be saved and resumed."
  ""
  "A street editor in the terminal renames the streets of the board.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
