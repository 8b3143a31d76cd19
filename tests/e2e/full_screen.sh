#!/usr/bin/env bash
# Desktop full screen in Xvfb, on a bare X server and under a window manager (openbox):
# F11 fills the screen with the whole picture and gives the window back, --fullscreen
# starts in it, and a click on the letterboxed picture lands where the picture shows it;
# on a screen twice the picture's size the picture is drawn sharp.
# Usage: full_screen.sh GAME
set -euo pipefail

game=$1
source "$(dirname "$0")/game_in_x.sh"
source "$(dirname "$0")/x_screen.sh"
start_x 1280x1024

size_is() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ]
}

# The picture is scaled by 1.25 to 1280 x 960, 32 rows down. The title screen's panel
# covers the drawing area's (256..768, 128..640): on the screen (320..960, 192..832), the
# bars above and below it black. A window left at its own size or place shows other
# pixels there.
whole_picture_shown() {
  local name=$1
  left=0
  top=0
  shot "$name" 1280 1024
  for at in "330 200" "950 820" "640 512"; do
    # shellcheck disable=SC2086
    is_green_panel "$name" $at || fail "$name: the screen at ($at) is $(rgb "$name" $at), not the panel"
  done
  is_black "$name" 640 10 && is_black "$name" 640 1010 || fail "$name: no black bars above and below"
}

# Under the window manager the game has the focus, and xdotool presses its keys on the
# server itself: released only once the game is gone, Escape would still be held down when
# the next game takes the focus, and end it at once.
quit_game() {
  press_escape
  wait_game "$1" 10
  xdotool keyup Escape
}

for manager in none openbox; do
  if [ "$manager" = openbox ]; then
    openbox --sm-disable >"$work/wm.out" 2>&1 &
    wm_pid=$!
    sleep 1
  fi
  start_game "toggle.$manager" --seed 3 --record "$work/toggle.$manager.script"
  sleep 1
  size_is 1024 768 || fail "$manager: the window did not open at 1024 x 768"
  xdotool key --window "$window" F11
  sleep 1
  size_is 1280 1024 || fail "$manager: F11: the window is ${WIDTH}x$HEIGHT, not the screen"
  whole_picture_shown "f11.$manager"
  # The screen's middle is the drawing area's (512, 384), in the title screen's panel.
  xdotool mousemove 640 512 sleep 0.1 click 1
  sleep 0.5
  xdotool key --window "$window" F11
  sleep 1
  size_is 1024 768 || fail "$manager: F11 again: the window is ${WIDTH}x$HEIGHT"
  quit_game "toggle.$manager"
  grep -Eq '^[0-9]+ left 512 384$' "$work/toggle.$manager.script" ||
    fail "$manager: the click in full screen did not land on the picture's middle"

  start_game "start.$manager" --fullscreen
  sleep 1
  size_is 1280 1024 || fail "$manager: --fullscreen: the window is ${WIDTH}x$HEIGHT"
  whole_picture_shown "started.$manager"
  quit_game "start.$manager"
  echo "full screen on and off, window manager: $manager"
done

# On a screen twice the picture's size each of its pixels is a square of 2 x 2 screen pixels
# of one colour: sampled down to every other pixel and back up, the screen is the same.
start_x 2048x1536
start_game sharp --fullscreen
sleep 1
size_is 2048 1536 || fail "twice the size: the window is ${WIDTH}x$HEIGHT, not the screen"
left=0
top=0
shot sharp 2048 1536
is_green_panel sharp 1024 800 || fail "twice the size: no panel in the screen's middle"
convert "$work/sharp.png" -sample 50% -sample 200% "$work/sharp.squares.png"
[ "$(changed sharp sharp.squares)" = 0 ] ||
  fail "twice the size: $(changed sharp sharp.squares) pixels are not in squares of one colour"
quit_game sharp
echo "sharp at twice the size"
