# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers, the
# POSIX thread model (the default win32 model has no std::mutex), and the
# programs run under wine for their tests.
#
#   cmake -S . -B build-windows/core -DCMAKE_TOOLCHAIN_FILE=cmake/windows-x64.cmake
#
# PELUNDRA_QT_WINDOWS (a Qt for Windows, installed) is searched too when set.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(DEFINED ENV{PELUNDRA_QT_WINDOWS})
  list(APPEND CMAKE_FIND_ROOT_PATH "$ENV{PELUNDRA_QT_WINDOWS}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own runtime (libstdc++, libgcc, winpthread) is in DLLs, as
# Qt's DLLs use it: a program ships them beside it, and wine finds them on
# WINEPATH (scripts/windows sets it).
# Tests, and GoogleTest's discovery of them, run under wine.
find_program(PELUNDRA_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${PELUNDRA_WINE}")
