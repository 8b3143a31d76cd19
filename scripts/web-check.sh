#!/usr/bin/env bash
# Builds the browser version into build-web/ and checks it in a headless Chromium: the
# title screen, a split, the pause banner, Escape, a wider window, the debug log, bad
# parameters and replays, a replay going on live, the native renderer's picture shown pixel
# for pixel, the table of sessions every program
# plays alike, and each golden script replayed to the runner's own trace line.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

"$root/scripts/web-build.sh" "$root/build-web"
python3 "$root/tests/web/check_page.py" "$root/build-web" \
  --golden "$root/tests/sim/golden" --cases "$root/tests/sim/cases" \
  --sessions "$root/tests/session/loop_cases" \
  --renderer "$root/build-web/native/apps/tolvarenk-render/tolvarenk-render" --traces
