#!/usr/bin/env bash
# The runner starts up and ends as the game does: a script that quits before its first
# frame, played by the game in a window and by the runner, leaves the very same log (the
# slots' size lines, the records' six, the opening position's rocks, their removal), but
# for the game's first line, which way its window presents.
# Usage: same_start_up_log.sh GAME RUNNER
set -euo pipefail
game=$1
runner=$2
source "$(dirname "$0")/game_in_x.sh"
start_x 1024x768

printf 'seed 1\n0 key 27\n' >"$work/quit.script"
"$game" --replay "$work/quit.script" --log "$work/game.log" >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
wait_game game 20
"$runner" --frames 1 --script "$work/quit.script" --log "$work/runner.log" >/dev/null
[ "$(grep -c ' size : ' "$work/game.log")" -ge 7 ] || fail "the game's log has no start-up lines"
# Logged while the window opened, before the log's file was taken.
head -n1 "$work/game.log" | grep -q '^present: SDL.s [a-z0-9]* renderer' ||
  fail "the game's log does not begin with the way it presents: $(head -n1 "$work/game.log")"
tail -n +2 "$work/game.log" >"$work/game.rest.log"
cmp "$work/game.rest.log" "$work/runner.log" >&2 ||
  fail "the logs differ: $(diff "$work/game.rest.log" "$work/runner.log" | head -5)"
echo "the game and the runner log alike"
