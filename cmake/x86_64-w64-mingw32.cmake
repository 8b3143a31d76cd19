# Cross-compiles for 64-bit Windows with Debian's mingw-w64. The posix thread model gives
# the C++ runtime its threads; the C and C++ runtimes are linked into each program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TOLV_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TOLV_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOLV_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TOLV_MINGW}-windres)
set(CMAKE_AR ${TOLV_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TOLV_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come from the target's own folders and from the prefix the Windows
# libraries were built into (TOLV_WINDOWS_LIBS); programs from the host.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TOLV_WINDOWS_LIBS)
set(CMAKE_FIND_ROOT_PATH /usr/${TOLV_MINGW} ${TOLV_WINDOWS_LIBS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# printf and friends from the mingw runtime, which formats numbers as C99 says (as glibc
# does), not from the system DLL. GCC still checks format strings against the system DLL's
# dialect (no %zu) here; the native build checks the same strings against C99's.
set(CMAKE_C_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1 -Wno-format")
set(CMAKE_CXX_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1 -Wno-format")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
