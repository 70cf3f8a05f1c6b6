# Installation and the Debian package: the program, its menu entry, its
# AppStream metainfo, its icon in every size a desktop asks for, and the
# copyright file. Included at the end of the top-level CMakeLists.txt.
include(GNUInstallDirs)

# --version tells the project's version; only this file needs it.
set_property(SOURCE app/ligneCommande.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS SUITES_VERSION="${PROJECT_VERSION}")
