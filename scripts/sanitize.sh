#!/usr/bin/env bash
# Builds everything with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer
# in build-sanitize/ and runs the whole test suite under them, the pixel tests included.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$root/build-sanitize

# The build runs the font maker, so the settings hold for the build too.
use_sanitizer_settings
configure "$build" -DTOLV_SANITIZE=ON
build_targets "$build"
ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
