#!/usr/bin/env bash
# Desktop full screen under a window manager (openbox in Xvfb): F11 fills the screen and
# gives the window back, --fullscreen starts in it, and a click on the letterboxed picture
# lands where the picture shows it.
# Usage: full_screen.sh GAME
set -euo pipefail

game=$1
source "$(dirname "$0")/game_in_x.sh"
start_x 1280x1024
openbox --sm-disable >"$work/wm.out" 2>&1 &
wm_pid=$!
sleep 1

size_is() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ]
}

quit_game() {
  press_escape
  wait_game "$1" 10
}

start_game toggle --seed 3 --record "$work/toggle.script"
sleep 1
size_is 1024 768 || fail "the window did not open at 1024 x 768"
xdotool key --window "$window" F11
sleep 1
size_is 1280 1024 || fail "F11: the window is ${WIDTH}x$HEIGHT, not the screen"
# The picture is scaled by 1.25 to 1280 x 960, 32 rows down: the screen's middle is the
# drawing area's (512, 384), in the title screen's single panel.
xdotool mousemove 640 512 sleep 0.1 click 1
sleep 0.5
xdotool key --window "$window" F11
sleep 1
size_is 1024 768 || fail "F11 again: the window is ${WIDTH}x$HEIGHT"
quit_game toggle
grep -Eq '^[0-9]+ left 512 384$' "$work/toggle.script" ||
  fail "the click in full screen did not land on the picture's middle"

start_game start --fullscreen
sleep 1
size_is 1280 1024 || fail "--fullscreen: the window is ${WIDTH}x$HEIGHT"
quit_game start
echo "full screen on and off"
