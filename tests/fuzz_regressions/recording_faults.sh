#!/usr/bin/env bash
# A recording through every way a game can end badly: the disk full with one page left, the
# file-size limit, standard output a closed pipe, the hang-up, terminate, interrupt and quit
# signals, the X server gone, the connection killed by another client, the window destroyed
# by another client, a second game recording to the same file, and a recording that cannot
# take even its seed line. Each recording
# must parse in the runner; where the game could finish it, it must end with the Escape
# line and the game's summary, which the runner must reach too.
# Usage: recording_faults.sh GAME RUNNER CLOSE_WINDOW
set -euo pipefail
# Job control, so that the games started in the background do not inherit the interrupt
# and quit signals ignored, as a script's background jobs otherwise do.
set -m
game=$1
runner=$2
close_window=$3
source "$(dirname "$0")/../e2e/game_in_x.sh"
start_x 1280x1024
display=$DISPLAY

# Input on every frame, so that a recording grows by about 25 bytes a frame: a key that is
# no pause and a wheel turn forward, which only ever goes on.
for frame in $(seq 0 5999); do printf '%d key 65\n%d wheel 120\n' "$frame" "$frame"; done \
  >"$work/busy.script"
sed -i '1i seed 6' "$work/busy.script"

# launch NAME WRAPPER... -- ARGUMENTS...: the game under WRAPPER (or none), recording to
# $work/NAME.script, its output in $work/NAME.out and .err; sets game_pid and window.
launch() {
  local name=$1
  shift
  local wrapper=()
  while [ "$1" != -- ]; do wrapper+=("$1"); shift; done
  shift
  "${wrapper[@]}" "$game" "$@" >"$work/$name.out" 2>"$work/$name.err" &
  game_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^tolvarenk$' | head -n1) ||
    fail "$name: no window appeared"
  sleep 1
}

# ends NAME CODE: the game must end by itself within 10 s with exit code CODE.
ends() {
  local name=$1 want=$2 code=0
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "$name: still running 10 s after the fault"
  wait "$game_pid" || code=$?
  game_pid=
  [ "$code" -eq "$want" ] || fail "$name: exit code $code, expected $want"
}

# whole NAME: the recording is complete: its Escape, its summary, and the runner's answer
# is that summary.
whole() {
  local name=$1 record=$work/$1.script summary
  summary=$("$runner" --frames 100000000 --script "$record" 2>"$work/$name.sim.err") ||
    fail "$name: the runner refuses the recording: $(cat "$work/$name.sim.err")"
  [ "$(tail -n1 "$record")" = "# $summary" ] ||
    fail "$name: the recording does not end with the summary '$summary'"
  local frames=${summary#frames }
  [ "$(tail -n2 "$record" | head -n1)" = "${frames%% *} key 27" ] ||
    fail "$name: no Escape line before the summary"
  echo "ok   $name: the recording ends with '$summary'"
}

# cut NAME: the recording stopped early: every line whole, and the runner plays it.
cut() {
  local name=$1 record=$work/$1.script
  grep -q "cannot write recording .*; the game goes on without it" "$work/$name.err" ||
    fail "$name: the loss was not told: $(cat "$work/$name.err")"
  [ "$(tail -c1 "$record" | od -An -c | tr -d ' ')" = '\n' ] || fail "$name: the last line is cut"
  "$runner" --frames 3000 --script "$record" >/dev/null 2>"$work/$name.sim.err" ||
    fail "$name: the runner refuses the recording: $(cat "$work/$name.sim.err")"
  echo "ok   $name: $(wc -c <"$record") bytes kept, each line whole, and the runner plays them"
}

# -- the file-size limit: the write fails instead of the game being killed
launch size_limit bash -c 'ulimit -f 4; exec "$0" "$@"' -- --replay "$work/busy.script" \
  --record "$work/size_limit.script"
sleep 5
xdotool key --window "$window" Escape
ends size_limit 0
cut size_limit

# -- the disk full, with one page left; the file system exists only in the game's namespace,
# so the recording is copied out when the game has ended
full=$work/full
mkdir "$full"
if unshare -rm true 2>/dev/null; then
  launch disk_full unshare -rm bash -c 'mount -t tmpfs -o size=64k tolvarenk "$0" &&
    head -c 61440 /dev/zero >"$0/fill" && "$@"; code=$?; cp "$0/disk_full.script" "$0.script"
    exit $code' "$full" -- --replay "$work/busy.script" --record "$full/disk_full.script"
  sleep 5
  xdotool key --window "$window" Escape
  ends disk_full 0
  mv "$full.script" "$work/disk_full.script"
  cut disk_full
else
  echo "SKIPPED disk_full: no user namespace here to mount a small file system in" >&2
  skipped=yes
fi

# -- standard output a pipe no one reads: the recording is finished before the summary fails
mkfifo "$work/pipe"
"$game" --seed 8 --record "$work/broken_output.script" >"$work/pipe" 2>"$work/broken_output.err" &
game_pid=$!
exec 4<"$work/pipe"
exec 4<&-
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^tolvarenk$' | head -n1) ||
  fail "broken_output: no window appeared"
sleep 1
xdotool key --window "$window" Escape
ends broken_output 1
grep -q "cannot write the output" "$work/broken_output.err" || fail "broken_output: not told"
whole broken_output

# -- a second game recording to the file the first writes: refused before its window, and
# the first's recording whole
launch shared -- --seed 8 --record "$work/shared.script"
code=0
timeout 15 "$game" --seed 9 --record "$work/shared.script" >"$work/second.out" 2>"$work/second.err" \
  </dev/null || code=$?
[ "$code" -eq 2 ] || fail "second: exit code $code, expected 2"
grep -q "the recording $work/shared.script is busy" "$work/second.err" ||
  fail "second: $(cat "$work/second.err")"
xdotool key --window "$window" Escape
ends shared 0
whole shared

# -- each signal to stop: the session ends as by Escape
for signal in HUP TERM INT QUIT; do
  name=signal_$signal
  launch "$name" -- --seed 8 --record "$work/$name.script"
  kill -s "$signal" "$game_pid"
  ends "$name" 0
  whole "$name"
  [ "# $(cat "$work/$name.out")" = "$(tail -n1 "$work/$name.script")" ] ||
    fail "$name: the summary printed differs from the recording's"
done

# -- the window destroyed by another client, the connection killed, the server gone
launch window_destroyed -- --seed 8 --record "$work/window_destroyed.script"
"$close_window" --destroy "$window"
ends window_destroyed 0
whole window_destroyed

launch connection_killed -- --seed 8 --record "$work/connection_killed.script"
xdotool windowkill "$window"
ends connection_killed 0
whole connection_killed

start_x 1024x768
launch display_gone -- --seed 8 --record "$work/display_gone.script"
kill "${xvfb_pids[-1]}"
ends display_gone 0
whole display_gone
export DISPLAY=$display

# -- not even the seed line fits: the game stops before its session, saying why
"$game" --record /dev/full >"$work/full_device.out" 2>"$work/full_device.err" &
game_pid=$!
ends full_device 2
grep -q "cannot write recording /dev/full: No space left on device" "$work/full_device.err" ||
  fail "full_device: $(cat "$work/full_device.err")"
echo "ok   full_device: refused"

[ -z "${skipped:-}" ] || exit 77
