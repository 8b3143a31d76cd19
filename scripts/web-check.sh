#!/usr/bin/env bash
# Builds the browser version into build-web/ and checks it in a headless Chromium: the
# page's title, icon, words and loading indicator, the title screen, a split, the pause
# banner, Escape and playing again, phones and DPR 2 screens with taps, long presses and the
# pause button, full screen, a hidden page, a lost canvas, no canvas, a page opened from a
# file, a wider window, the debug log, parameters that are not the page's, bad parameters and
# replays, a replay going on live, the native renderer's picture shown pixel for pixel (and
# 2 x 2 at DPR 2), the table of sessions every program plays alike, the corpus of recordings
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
