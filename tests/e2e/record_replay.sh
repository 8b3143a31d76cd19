#!/usr/bin/env bash
# A session played in a real X server (Xvfb) with --record, then played again three ways:
# by the headless runner, by the game's own --replay, and drawn by tolvarenk-render, whose
# still must equal the window's picture pixel for pixel.
# Usage: record_replay.sh GAME RUNNER RENDERER
set -euo pipefail

game=$1
runner=$2
renderer=$3
work=$(mktemp -d)
xvfb_pids=()
game_pid=

cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for f in "$work"/*.err "$work"/*.script; do
    [ -f "$f" ] && { echo "--- $f" >&2; tail -20 "$f" >&2; }
  done
  exit 1
}

source "$(dirname "$0")/x_server.sh"
start_x 1280x1024

# Starts the game with the given arguments, its output in $work/NAME.out and .err; sets
# window, left and top.
start_game() {
  local name=$1
  shift
  "$game" "$@" >"$work/$name.out" 2>"$work/$name.err" &
  game_pid=$!
  window=$(timeout 15 xdotool search --sync --onlyvisible --name '^tolvarenk$' | head -n1) ||
    fail "$name: no window appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  left=$X
  top=$Y
}

# Waits up to $2 seconds for the game to end by itself; sets code.
wait_game() {
  local name=$1 seconds=$2
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "$name: still running"
  code=0
  wait "$game_pid" || code=$?
  game_pid=
  [ "$code" -eq 0 ] || fail "$name: exit code $code"
}

click() {
  xdotool mousemove $((left + $1)) $((top + $2)) sleep 0.1 click "$3"
}

# -- a live session, recorded: start, split, remove, pause and go on, then Escape
record="$work/live.script"
start_game live --seed 77 --record "$record"
grep -qx 'seed 77' "$work/live.err" || fail "live: the seed was not told"
click 512 384 1
sleep 0.8
click 260 384 1
sleep 0.8
click 900 384 3
sleep 0.8
xdotool key --window "$window" space
sleep 0.5
xdotool key --window "$window" space
sleep 0.5
xdotool key --window "$window" Escape
wait_game live 10
live=$(cat "$work/live.out")
[[ $live =~ ^frames\ [0-9]+\ vessels\ [0-9]+\ score\ [0-9]+\ over\ [01]$ ]] ||
  fail "live: no summary on standard output: '$live'"
[ "$(head -n1 "$record")" = "seed 77" ] || fail "recording: no seed line first"
[ "$(tail -n1 "$record")" = "# $live" ] || fail "recording: the summary is not its last line"
frames=${live#frames }
frames=${frames%% *}
[ "$(tail -n2 "$record" | head -n1)" = "$frames key 27" ] || fail "recording: no Escape at frame $frames"
grep -q ' left ' "$record" && grep -q ' right ' "$record" && grep -q ' key 32$' "$record" ||
  fail "recording: the clicks and the pause are not all in it"

# -- the runner plays the recording to the same end
sim=$("$runner" --frames 100000000 --script "$record" 2>"$work/sim.err") || fail "runner refused it"
[ "$sim" = "$live" ] || fail "runner: '$sim', the game said '$live'"

# -- the game replays it to its Escape, ignoring the player
start_game replay --replay "$record"
click 512 384 3
wait_game replay $((frames * 16 / 1000 + 15))
[ "$(cat "$work/replay.out")" = "$live" ] || fail "replay: '$(cat "$work/replay.out")', expected '$live'"

# -- the renderer's still equals the window's picture at the same frame of a script that
# pauses (so the window holds the picture still for the screenshot)
cat >"$work/still.script" <<'SCRIPT'
seed 5
2 left 512 384
40 left 200 384
90 right 800 384
130 key 32
SCRIPT
start_game still --replay "$work/still.script"
sleep 5
import -window root "$work/root.png"
convert "$work/root.png" -crop "1024x768+$left+$top" +repage -alpha off "$work/window.png"
"$renderer" --frames 200 --script "$work/still.script" --png "$work/drawn.png" >/dev/null ||
  fail "the renderer failed"
convert "$work/drawn.png" -alpha off "$work/drawn.rgb.png"
differ=$(compare -metric AE "$work/window.png" "$work/drawn.rgb.png" null: 2>&1 || true)
[ "$differ" = 0 ] || fail "the rendered still differs from the window in $differ pixels"

xdotool key --window "$window" Escape
wait_game still 10
echo "recorded, replayed and drawn alike"
