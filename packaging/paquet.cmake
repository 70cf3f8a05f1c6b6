# Installation and the Debian package: the program, its menu entry, its
# AppStream metainfo, its icon in every size a desktop asks for, and the
# copyright file. Included at the end of the top-level CMakeLists.txt; the
# Windows build takes packaging/windows/windows.cmake instead.
include(GNUInstallDirs)

set(SUITES_ID fr.ecole.suites)
set(paquet ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

# --version tells the project's version; only this file needs it.
set_property(SOURCE fenetre/ligneCommande.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS SUITES_VERSION="${PROJECT_VERSION}")

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows/windows.cmake)
  return()
endif()

install(TARGETS suites RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${paquet}/${SUITES_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${paquet}/${SUITES_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${paquet}/${SUITES_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The PNGs are drawn once from the SVG by scripts/icones and kept in the
# repository, so building needs no SVG renderer.
foreach(taille 16 22 24 32 48 64 128 256)
  install(FILES ${paquet}/icones/${taille}x${taille}/${SUITES_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps)
endforeach()
install(FILES ${paquet}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual page and the package's changelog, compressed as Debian wants them.
find_program(SUITES_GZIP gzip)
if(UNIX AND SUITES_GZIP)
  set(docs ${CMAKE_CURRENT_BINARY_DIR}/docs-paquet)
  configure_file(${paquet}/suites.1 ${docs}/suites.1 @ONLY)
  configure_file(${paquet}/changelog ${docs}/changelog COPYONLY)
  add_custom_command(OUTPUT ${docs}/suites.1.gz ${docs}/changelog.gz
    COMMAND ${SUITES_GZIP} -9 -n -k -f suites.1 changelog
    DEPENDS ${docs}/suites.1 ${docs}/changelog
    WORKING_DIRECTORY ${docs} VERBATIM)
  add_custom_target(suites_docs ALL DEPENDS ${docs}/suites.1.gz ${docs}/changelog.gz)
  install(FILES ${docs}/suites.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME suites)
set(CPACK_PACKAGE_VENDOR "Équipe Suites")
set(CPACK_PACKAGE_CONTACT "Équipe Suites <suites@ecole.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compléter des suites numériques, niveau par niveau")
set(CPACK_PACKAGE_DESCRIPTION
  "Un exercice pour les élèves de l'école primaire : une rangée de cases montre
une suite de nombres, croissante ou décroissante, et l'élève tape les nombres
qui manquent. Les parties sont chronométrées ; une échelle de 52 niveaux mène
des suites courtes aux grands nombres. L'enseignant inscrit les élèves, suit
l'historique de leurs résultats et peut donner à un élève des paramètres
adaptés. Depuis le menu, la classe est gardée dans ~/Eleves/VORLAN/ ; un autre
dossier de la classe se choisit par l'option --classe ou par un réglage.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Équipe Suites <suites@ecole.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the binary; Liberation stands in for Times New Roman
# and Arial, which the window's fonts name. With Liberation alone, fontconfig
# would give Liberation Mono for sans-serif, Qt's face for menus and dialogs:
# DejaVu Sans is the proper one.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# Qt's own texts in French (« Annuler ») and the faces drawn for young readers
# (offered first in the font chooser); the program runs without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-sil-andika, fonts-opendyslexic")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The install test installs this build tree and runs the installed program.
if(BUILD_TESTING AND TARGET tst_installation)
  target_compile_definitions(tst_installation PRIVATE
    SUITES_CONSTRUCTION="${CMAKE_BINARY_DIR}" SUITES_CMAKE="${CMAKE_COMMAND}"
    SUITES_VERSION="${PROJECT_VERSION}")
  add_dependencies(tst_installation suites)
  if(TARGET suites_docs)
    add_dependencies(tst_installation suites_docs)
  endif()
endif()
