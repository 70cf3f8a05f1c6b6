# The Windows build (cross-built by scripts/windows): the program's icon and
# version in the .exe, what the installer carries, and the installer itself
# (NSIS, target `installateur`). Included by packaging/paquet.cmake instead of
# the Debian rules.
set(fenetres ${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows)

set(SUITES_ICONE ${fenetres}/suites.ico)
configure_file(${fenetres}/suites.rc.in ${CMAKE_BINARY_DIR}/suites.rc @ONLY)
target_sources(suites PRIVATE ${CMAKE_BINARY_DIR}/suites.rc)
# windres reads UTF-8 (« Équipe »).
set_property(SOURCE ${CMAKE_BINARY_DIR}/suites.rc APPEND PROPERTY COMPILE_OPTIONS --codepage=65001)
if(NOT CMAKE_BUILD_TYPE MATCHES Deb)
  target_link_options(suites PRIVATE -s)
endif()

# Qt's own texts in French (buttons of the standard dialogs: « Annuler »,
# « Enregistrer »), from the build machine's Qt of the same version; the
# program looks for them in its own folder first.
find_file(SUITES_QTBASE_FR qtbase_fr.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT SUITES_QTBASE_FR)
  message(FATAL_ERROR "qtbase_fr.qm manque : installez qt6-translations-l10n (scripts/installer windows).")
endif()
# The suites find them beside themselves too, as the program does.
file(COPY ${SUITES_QTBASE_FR} DESTINATION ${CMAKE_BINARY_DIR}/tests/translations)
add_custom_command(TARGET suites POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:suites>/translations
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SUITES_QTBASE_FR} $<TARGET_FILE_DIR:suites>/translations/
  VERBATIM)

# The installer: Suites-<version>-installation.exe in the build folder.
find_program(SUITES_MAKENSIS makensis NO_CMAKE_FIND_ROOT_PATH)
set(SUITES_INSTALLATEUR ${CMAKE_BINARY_DIR}/Suites-${PROJECT_VERSION}-installation.exe)
if(SUITES_MAKENSIS)
  add_custom_command(OUTPUT ${SUITES_INSTALLATEUR}
    COMMAND ${SUITES_MAKENSIS} -V2 -INPUTCHARSET UTF8
      -DVERSION=${PROJECT_VERSION} -DPROGRAMME=$<TARGET_FILE:suites>
      -DTRADUCTION=${SUITES_QTBASE_FR} -DICONE=${SUITES_ICONE}
      -DLICENCE=${CMAKE_CURRENT_SOURCE_DIR}/LICENSE -DSORTIE=${SUITES_INSTALLATEUR}
      ${fenetres}/suites.nsi
    DEPENDS suites ${fenetres}/suites.nsi ${SUITES_ICONE}
    VERBATIM)
  add_custom_target(installateur DEPENDS ${SUITES_INSTALLATEUR})
endif()
