#!/usr/bin/env bash
# Builds everything with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer
# in build-sanitize/ and runs the whole test suite under them, the GL pixel tests included.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-sanitize
jobs=$(nproc)

# Leaks are errors, except those made inside the system libraries listed in the
# suppression file (the build runs the font maker, so this holds for the build too).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan-system-libraries.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# Every test program starts through keep-gl-driver.sh, which keeps Mesa's driver loaded
# to the end; scripts that start the game themselves use TOLV_GL_LAUNCHER for it.
launcher=$root/scripts/keep-gl-driver.sh
export TOLV_GL_LAUNCHER=$launcher
"$root/scripts/build.sh" "$build" -DTOLV_SANITIZE=ON -DCMAKE_CROSSCOMPILING_EMULATOR="$launcher"
ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
