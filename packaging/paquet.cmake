# Installation, as the Debian package (debian/) and any other install lay it
# out: the program, its menu entry, its AppStream metainfo, its icon in every
# size a desktop asks for, the handbook and the manual pages. The copyright
# file and the changelog are debian/'s. Included at the end of the top-level
# CMakeLists.txt; the Windows build takes packaging/windows/windows.cmake
# instead.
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
# The handbook the program shows by F1, to read in a browser too: its pages
# and the screens they show, in the same places relative to each other.
install(FILES ${SUITES_MANUEL} DESTINATION ${CMAKE_INSTALL_DOCDIR}/manuel)
install(FILES ${SUITES_MANUEL_ECRANS} DESTINATION ${CMAKE_INSTALL_DOCDIR}/ecrans)

# The manual pages, English and French, with the project's version; the
# packaging compresses them.
if(UNIX)
  set(docs ${CMAKE_CURRENT_BINARY_DIR}/docs-paquet)
  configure_file(${paquet}/suites.1 ${docs}/suites.1 @ONLY)
  configure_file(${paquet}/suites.fr.1 ${docs}/fr/suites.1 @ONLY)
  install(FILES ${docs}/suites.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${docs}/fr/suites.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
endif()

# The install test installs this build tree and runs the installed program.
if(BUILD_TESTING AND TARGET tst_installation)
  target_compile_definitions(tst_installation PRIVATE
    SUITES_CONSTRUCTION="${CMAKE_BINARY_DIR}" SUITES_CMAKE="${CMAKE_COMMAND}"
    SUITES_VERSION="${PROJECT_VERSION}")
  add_dependencies(tst_installation suites)
endif()
