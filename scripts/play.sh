#!/usr/bin/env bash
# The player's path: installs only what building and running the game needs, builds only the
# game (and the font maker it needs at build time) in build-play/, and starts it with the
# arguments given (`./scripts/play.sh --seed 7`). --build-only stops before starting it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-play
"$root/scripts/install-deps.sh" play
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOLV_TESTS=OFF -DTOLV_BENCH=OFF >/dev/null
# The build's progress on standard error: standard output is the game's own.
cmake --build "$build" --parallel "$(nproc)" --target tolvarenk >&2
[ "${1:-}" = --build-only ] && exit 0
exec "$build/apps/tolvarenk/tolvarenk" "$@"
