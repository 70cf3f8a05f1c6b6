# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the posix thread
# model, which Qt's threads need). Used for Qt itself and for the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(SUITES_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${SUITES_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SUITES_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${SUITES_MINGW}-windres)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${SUITES_MINGW})
# Programs (moc, rcc…) are the build machine's; libraries and headers are Windows'.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
