#!/usr/bin/env bash
# The window closed by the user at awkward moments: right after a click that starts the
# panels' glide, and while the game is paused. The game must end at once with exit code
# 0, take its vessels down in order and leave no sanitizer report.
# Usage: close_mid_glide.sh GAME CLOSE_WINDOW
set -euo pipefail
game=$1
close_window=$2
source "$(dirname "$0")/../e2e/game_in_x.sh"
start_x 1280x1024

now_ms() { date +%s%3N; }

# Starts the game, does $2 (a function that sets acted) to it, then closes its window,
# within $3 ms of the action when $3 is not 0.
close_after() {
  local name=$1 action=$2 within=$3
  "$game" --log - 2>"$work/$name.log" &
  game_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^tolvarenk$' | head -n1) ||
    fail "$name: no window appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  sleep 1
  "$action"
  local closed
  "$close_window" "$window" || fail "$name: could not ask the window to close"
  closed=$(now_ms)
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$game_pid" 2>/dev/null && fail "$name: still running 5 s after the close"
  local code=0
  wait "$game_pid" || code=$?
  game_pid=
  [ "$code" -eq 0 ] || fail "$name: exit code $code"
  grep -qi 'sanitizer\|runtime error' "$work/$name.log" && fail "$name: sanitizer report"
  # The slots are destroyed at exit, each live rock logging its removal.
  grep -q '^del(' "$work/$name.log" || fail "$name: the vessels were not taken down"
  local delay=$((closed - acted))
  [ "$within" -eq 0 ] || [ "$delay" -lt "$within" ] ||
    fail "$name: the close came $delay ms after the action, too late"
  echo "$name: closed $delay ms after the action, exit 0"
}

# A left click on the single panel: the split starts a 15-frame (240 ms) glide.
split() {
  xdotool mousemove --sync $((X + 512)) $((Y + 384)) click 1
  acted=$(now_ms)
}
close_after glide split 240
[ "$(grep -c '^game init' "$work/glide.log")" -ge 2 ] || fail "glide: the click did not split"

pause() {
  xdotool mousemove --sync $((X + 512)) $((Y + 384)) click 1
  sleep 0.5
  xdotool key --window "$window" space
  sleep 0.3
  acted=$(now_ms)
}
close_after paused pause 0
echo "window closes mid-glide and while paused: passed"
