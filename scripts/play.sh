#!/usr/bin/env bash
# The player's path: installs only what building and running the game needs, builds only the
# game (and the font maker it needs at build time) in build-play/, and starts it.
# --build-only stops before starting it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$root/build-play
"$root/scripts/install-deps.sh" play
configure "$build" -DTOLV_TESTS=OFF -DTOLV_BENCH=OFF
build_targets "$build" tolvarenk
[ "${1:-}" = --build-only ] && exit 0
exec "$build/apps/tolvarenk/tolvarenk"
