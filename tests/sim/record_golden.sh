#!/usr/bin/env bash
# Records the golden traces again with the given runner (default: build/). Run it only when
# the game's behaviour has changed on purpose, with the frames version raised
# (session/maker.h), and commit the new traces with that change.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runner=${1:-$here/../../build/apps/tolvarenk-sim/tolvarenk-sim}
grep -v '^#' "$here/golden/traces.txt" | while read -r name seed frames; do
  [ -n "$name" ] || continue
  "$runner" --seed "$seed" --frames "$frames" --script "$here/golden/$name.script" --trace \
    --check >"$here/golden/$name.jsonl"
  echo "recorded $name: $(wc -l <"$here/golden/$name.jsonl") frames"
done

# The frames version goes with the traces (frames_version.cmake): a version new to
# golden/frames.txt gets its line there; the same version with other traces fails in CTest.
pair=$(cmake -DSOURCE="$here/../.." -DPRINT=1 -P "$here/frames_version.cmake" 2>&1)
version=${pair%% *}
if ! grep -q "^$version " "$here/golden/frames.txt"; then
  echo "$pair" >>"$here/golden/frames.txt"
  echo "frames $version noted in golden/frames.txt; record the replay corpus again:" \
    "tests/replays/record.sh"
fi
