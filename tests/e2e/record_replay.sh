#!/usr/bin/env bash
# A session played in a real X server (Xvfb) with --record, then played again three ways:
# by the headless runner, by the game's own --replay, and drawn by tolvarenk-render, whose
# still must equal the window's picture pixel for pixel; and a replay that goes on live,
# recorded, replayed by the runner to the game's own end.
# Usage: record_replay.sh GAME RUNNER RENDERER
set -euo pipefail

game=$1
runner=$2
renderer=$3
source "$(dirname "$0")/game_in_x.sh"
start_x 1280x1024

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
press_escape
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

# -- a replay that goes on live: the script's split, then the player's own split once its
# events are used up; the recording of both replays to the game's own end
printf 'seed 21\n2 left 512 384\n' >"$work/opening.script"
start_game onward --replay "$work/opening.script" --record "$work/onward.script"
sleep 1.5
click 256 384 1
sleep 1
press_escape
wait_game onward 10
onward=$(cat "$work/onward.out")
[[ $onward =~ ^frames\ [0-9]+\ vessels\ 3\ score ]] ||
  fail "onward: the player's split after the replay did not count: '$onward'"
sim=$("$runner" --frames 100000000 --script "$work/onward.script" 2>"$work/sim.err") ||
  fail "runner refused the onward recording"
[ "$sim" = "$onward" ] || fail "onward: the runner says '$sim', the game said '$onward'"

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
# Once paused the picture stands still: wait for two screenshots alike, however slowly the
# machine runs the frames.
shoot() {
  import -window root "$work/root.png"
  convert "$work/root.png" -crop "1024x768+$left+$top" +repage -alpha off "$work/$1.png"
}
shoot window
still=
for _ in $(seq 60); do
  sleep 0.5
  shoot window.next
  if [ "$(compare -metric AE "$work/window.png" "$work/window.next.png" null: 2>&1 || true)" = 0 ]
  then
    still=yes
    break
  fi
  mv "$work/window.next.png" "$work/window.png"
done
[ -n "$still" ] || fail "the replayed game never came to its pause"
"$renderer" --frames 200 --script "$work/still.script" --png "$work/drawn.png" >/dev/null ||
  fail "the renderer failed"
convert "$work/drawn.png" -alpha off "$work/drawn.rgb.png"
differ=$(compare -metric AE "$work/window.png" "$work/drawn.rgb.png" null: 2>&1 || true)
[ "$differ" = 0 ] || fail "the rendered still differs from the window in $differ pixels"

press_escape
wait_game still 10
echo "recorded, replayed and drawn alike"
