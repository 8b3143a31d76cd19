#!/usr/bin/env bash
# Records the golden traces again with the given runner (default: build/). Run it only when
# the game's behaviour has changed on purpose, and commit the new traces with that change.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runner=${1:-$here/../../build/apps/tolvarenk-sim/tolvarenk-sim}
grep -v '^#' "$here/golden/traces.txt" | while read -r name seed frames; do
  [ -n "$name" ] || continue
  "$runner" --seed "$seed" --frames "$frames" --script "$here/golden/$name.script" --trace \
    --check >"$here/golden/$name.jsonl"
  echo "recorded $name: $(wc -l <"$here/golden/$name.jsonl") frames"
done
