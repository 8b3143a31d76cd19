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

# The graphics layer keeps Mesa's driver mapped to the end of the process, so the GL
# tests and the game are leak-checked like everything else.
"$root/scripts/build.sh" "$build" -DTOLV_SANITIZE=ON
ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
