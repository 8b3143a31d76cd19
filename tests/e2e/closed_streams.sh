#!/usr/bin/env bash
# Every program started with standard input, output or error closed, or all three: each
# must run as usual within a time limit, and nothing meant for a closed stream may land in
# a file it opened (its log) or in the display connection.
# Usage: closed_streams.sh GAME RUNNER RENDERER
set -euo pipefail
game=$1
runner=$2
renderer=$3
source "$(dirname "$0")/game_in_x.sh"
start_x 1280x1024

# close_and_run CLOSED NAME COMMAND...: runs the command with the streams CLOSED names
# (0, 1, 2 or all) closed, in the background; sets game_pid.
close_and_run() {
  local closed=$1 name=$2
  shift 2
  case $closed in
    0) "$@" 0<&- >"$work/$name.out" 2>"$work/$name.err" & ;;
    1) "$@" 1>&- 2>"$work/$name.err" </dev/null & ;;
    2) "$@" 2>&- >"$work/$name.out" </dev/null & ;;
    all) "$@" 0<&- 1>&- 2>&- & ;;
  esac
  game_pid=$!
}

# The log holds the start-up's lines and nothing that was meant for standard output or error.
clean_log() {
  local name=$1 log=$2
  grep -q '^vessel size : ' "$log" || fail "$name: no start-up lines in the log"
  ! grep -aqE '(frames [0-9]+ vessels|seed [0-9])' "$log" ||
    fail "$name: the log holds $(grep -aE '(frames|seed)' "$log")"
}

for closed in 0 1 2 all; do
  name=runner.$closed
  close_and_run "$closed" "$name" "$runner" --seed 3 --frames 30 --log "$work/$name.log"
  wait_game "$name" 10
  clean_log "$name" "$work/$name.log"

  name=render.$closed
  close_and_run "$closed" "$name" "$renderer" --seed 3 --frames 5 --png "$work/$name.png" \
    --log "$work/$name.log"
  wait_game "$name" 20
  clean_log "$name" "$work/$name.log"
  [ "$(head -c 4 "$work/$name.png" | od -An -c | tr -d ' ')" = '211PNG' ] || fail "$name: no PNG written"
  ! grep -aq 'frames 5 vessels' "$work/$name.png" || fail "$name: the summary is in the picture"

  # Before its window the game writes its seed to standard error, and at its end the
  # summary to standard output: neither may reach the recording or the display connection.
  name=game.$closed
  close_and_run "$closed" "$name" "$game" --seed 3 --record "$work/$name.script"
  window=$(timeout 15 xdotool search --sync --onlyvisible --name '^tolvarenk$' | head -n1) ||
    fail "$name: no window appeared within 15 s"
  press_escape
  wait_game "$name" 10
  [ "$(head -n1 "$work/$name.script")" = "seed 3" ] || fail "$name: the recording does not start with its seed"
  summary=$("$runner" --frames 100000000 --script "$work/$name.script") ||
    fail "$name: the runner refuses the recording"
  [ "$(tail -n1 "$work/$name.script")" = "# $summary" ] ||
    fail "$name: the recording does not end with its summary"
  # Its seed, its maker, its Escape and summary, and check lines of the state.
  [ "$(grep -v ' check ' "$work/$name.script" | grep -c .)" -eq 4 ] &&
    [ "$(sed -n 2p "$work/$name.script" | cut -d' ' -f1-2)" = "maker tolvarenk" ] ||
    fail "$name: stray lines in the recording"
  echo "ok: standard stream $closed closed"
done
