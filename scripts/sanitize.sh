#!/usr/bin/env bash
# Builds the game, its tools and its tests with AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer in build-sanitize/ and runs the test suite under them, the pixel tests
# included. The checks labelled `once` (whole games drawn by the rasterizer and by its
# reference, ten million samples of the world's maths) are the same arithmetic at length:
# they run in the plain build alone. The benchmarks are not built here.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$root/build-sanitize

# The build runs the font maker, so the settings hold for the build too.
use_sanitizer_settings
configure "$build" -DTOLV_SANITIZE=ON -DTOLV_BENCH=OFF
build_targets "$build"
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --label-exclude once
