#!/usr/bin/env bash
# The corpus replayed in the windowed game in a real X server (Xvfb), as fast as the viewer
# goes: each recording must end on the summary the game printed when it was made, with exit
# code 0 (a state unlike a check line would end it with 4). One of them is first held, with
# the viewer's indicator in its corner and the picture standing still, then sent forward,
# back to the start and a frame at a time with the viewer's keys, and must still end so.
# Usage: window_replays.sh GAME CORPUS
set -euo pipefail
game=$1
corpus=$2
source "$(dirname "$0")/../e2e/game_in_x.sh"
source "$(dirname "$0")/../e2e/x_screen.sh"
start_x 1280x1024

keys() {
  xdotool key --window "$window" "$@"
  sleep 0.3
}

# Held: the picture stands still and the indicator shows in the top left corner; the
# viewer's keys move the frame shown while it stays held.
view() {
  keys p
  sleep 0.5
  shot held
  sleep 0.5
  shot held.again
  [ "$(changed held held.again)" = 0 ] || fail "the held replay did not stand still"
  above "$(lit held 200 80 16 16)" 0.03 || fail "no indicator while the replay is held"
  above 0.001 "$(lit held 200 80 600 16)" || fail "something lit beside the indicator"
  keys Right Right
  shot forward
  [ "$(changed held forward)" != 0 ] || fail "seeking forward changed nothing"
  keys Home period period
  shot start
  [ "$(changed forward start)" != 0 ] || fail "going back to the start changed nothing"
  keys p
}

for recording in "$corpus"/*.script; do
  name=$(basename "$recording" .script)
  summary=$(tail -n1 "$recording")
  summary=${summary#\# }
  start_game "$name" --replay "$recording"
  [ "$name" = restart ] && view
  keys Up Up Up Up Up
  wait_game "$name" 120
  [ "$(cat "$work/$name.out")" = "$summary" ] ||
    fail "$name: the window ends on '$(cat "$work/$name.out")', the recording on '$summary'"
  echo "$name: $summary"
done
