#!/usr/bin/env bash
# Records the corpus again with the windowed game itself: each input/NAME.script replayed by
# `tolvarenk --replay` (on SDL's offscreen driver, at the game's own pace) and kept by its
# `--record` as NAME.script here. The generated inputs are written first by the script
# generator. Needed only when the frames version changes (tests/sim/golden/frames.txt);
# commit the new corpus with that change.
# Usage: record.sh [BUILD]   (BUILD: the native build, build/ by default)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
game=$build/apps/tolvarenk/tolvarenk
scriptgen=$build/tools/script_gen/tolvarenk-scriptgen

# name generator-seed frames: a generated session, its seed line the generator's seed.
while read -r name seed frames; do
  {
    echo "# A generated session (tolvarenk-scriptgen --seed $seed --frames $frames): splits,"
    echo "# removals, pauses by key and wheel, clicks in gaps and restarts; Escape at its end."
    echo "seed $seed"
    "$scriptgen" --seed "$seed" --frames "$frames"
    echo "$frames key 27"
  } >"$here/input/$name.script"
done <<'LIST'
generated 4 4000
removals 2 3000
LIST

for input in "$here"/input/*.script; do
  name=$(basename "$input" .script)
  rm -f "$here/$name.script"
  summary=$(SDL_VIDEODRIVER=offscreen "$game" --replay "$input" --record "$here/$name.script" \
    2>/dev/null)
  echo "$name: $summary"
done
