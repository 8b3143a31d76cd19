#!/usr/bin/env bash
# What the windowed game costs a machine without a graphics card while a player watches:
# the game in Xvfb (Mesa's software GL the only GL), on the title screen and with a full row
# of sixteen vessels (bench/full_row.script replayed), its CPU use read from /proc over the
# 10 s from 20 s after its start, the X server's beside it. Given a second game program (an
# older build, say), the same for it, side by side. Prints which way the game presents.
# Usage: bench/quiet_screen.sh GAME [OTHER_GAME]   (each with its font.tga beside it)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
games=("$@")
[ ${#games[@]} -ge 1 ] || { echo "usage: $0 GAME [OTHER_GAME]" >&2; exit 2; }
settle=${TOLV_QUIET_SETTLE:-20}
window=${TOLV_QUIET_WINDOW:-10}

# The scratch folder, the cleanup of the servers and the game, fail() and start_x.
source "$here/../tests/e2e/game_in_x.sh"

ticks_per_second=$(getconf CLK_TCK)
# A process's user and system time so far, in clock ticks (its threads' included).
ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# percent GAME NAME [ARGUMENT...]: the game's and the X server's share of one core, in %,
# into $result (run in this shell, so that a failure's cleanup knows the servers).
percent() {
  local game=$1 name=$2
  shift 2
  start_x 1280x1024
  local server=${xvfb_pids[-1]}
  "$game" --log "$work/$name.log" "$@" >/dev/null 2>&1 &
  game_pid=$!
  sleep "$settle"
  kill -0 "$game_pid" 2>/dev/null || fail "$name: the game ended before $settle s"
  local g0 x0 g1 x1
  g0=$(ticks "$game_pid")
  x0=$(ticks "$server")
  sleep "$window"
  g1=$(ticks "$game_pid")
  x1=$(ticks "$server")
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=
  kill "$server"
  wait "$server" 2>/dev/null || true
  result=$(awk -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v t="$ticks_per_second" -v s="$window" \
    'BEGIN { printf "%5.1f %% (X server %4.1f %%)", 100 * g / t / s, 100 * x / t / s }')
}

printf '%-40s %-30s %s\n' "game" "title screen" "sixteen vessels"
for i in "${!games[@]}"; do
  game=${games[$i]}
  percent "$game" "title.$i"
  title=$result
  percent "$game" "row.$i" --replay "$here/full_row.script"
  row=$result
  printf '%-40s %-30s %s\n' "$game" "$title" "$row"
  path=$(grep -h '^present: ' "$work/title.$i.log" | head -n1 || true)
  echo "  ${path:-present: (the program does not say)}"
done
