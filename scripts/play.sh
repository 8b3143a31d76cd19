#!/usr/bin/env bash
# The player's path: installs only what building and running the game needs, builds only the
# game (and the font maker it needs at build time) in build-play/, and starts it with the
# arguments given (`./scripts/play.sh --seed 7`). --build-only stops before starting it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$root/build-play
"$root/scripts/install-deps.sh" play
configure "$build" -DTOLV_TESTS=OFF -DTOLV_BENCH=OFF
# The build's progress on standard error: standard output is the game's own.
build_targets "$build" tolvarenk >&2
[ "${1:-}" = --build-only ] && exit 0
exec "$build/apps/tolvarenk/tolvarenk" "$@"
