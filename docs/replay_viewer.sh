#!/usr/bin/env bash
# Takes docs/replay_viewer.png: the window replaying the corpus's row of sixteen at 4x for a
# few seconds, then held, its viewer's indicator in the top left corner. Needs Xvfb, xdotool and
# ImageMagick (scripts/deps/test.txt).
# Usage: docs/replay_viewer.sh [BUILD]   (BUILD: the native build, build/ by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build}/apps/tolvarenk/tolvarenk
source "$root/tests/e2e/game_in_x.sh"
source "$root/tests/e2e/x_screen.sh"
start_x 1280x1024
start_game viewer --replay "$root/tests/replays/sixteen.script"
xdotool key --window "$window" Up Up
sleep 5
xdotool key --window "$window" p
sleep 1
shot viewer
convert "$work/viewer.png" -strip "$root/docs/replay_viewer.png"
xdotool key --window "$window" Escape
wait_game viewer 10
echo "docs/replay_viewer.png"
