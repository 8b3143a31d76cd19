#!/usr/bin/env bash
# Builds the browser version into build-web/ and checks it in a headless Chromium: the
# title screen, a split, the pause banner, Escape, a wider window, the debug log, bad
# parameters and replays, a replay going on live, the native renderer's picture shown pixel
# for pixel, the table of sessions every program plays alike, the corpus of recordings
# replayed from links to their ends, the replay viewer, a session's recording offered as a
# file and a link that the native runner and window (build/) replay too, and each golden
# script replayed to the runner's own trace line.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

"$root/scripts/web-build.sh" "$root/build-web"
[ -f "$root/build/CMakeCache.txt" ] || configure "$root/build"
build_targets "$root/build" tolvarenk-sim tolvarenk
python3 "$root/tests/web/check_page.py" "$root/build-web" \
  --golden "$root/tests/sim/golden" --cases "$root/tests/sim/cases" \
  --sessions "$root/tests/session/loop_cases" --traces \
  --renderer "$root/build-web/native/apps/tolvarenk-render/tolvarenk-render" \
  --replays "$root/tests/replays" --runner "$root/build/apps/tolvarenk-sim/tolvarenk-sim" \
  --game "$root/build/apps/tolvarenk/tolvarenk"
