#!/usr/bin/env bash
# Runs the Windows package under wine, unpacked where a player would put it, and checks it
# against the Linux build: the runner's answers and its traces byte for byte, the renderer's
# pictures byte for byte, and the game in a real X server (Xvfb) through screenshots.
# Usage: under_wine.sh ZIP HOST_BUILD [PICTURE_HASH_EXE]
#   HOST_BUILD: the native runner, renderer and tools; PICTURE_HASH_EXE: the Windows build of
#   tolvarenk-picturehash, whose hashes of the golden games' pictures must be the native one's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib.sh"
zip=$1
host=$2
picture_hash_exe=${3:-}
sim=$host/apps/tolvarenk-sim/tolvarenk-sim
renderer=$host/apps/tolvarenk-render/tolvarenk-render
scriptgen=$host/tools/script_gen/tolvarenk-scriptgen
golden=$root/tests/sim/golden

work=$(mktemp -d)
xvfb_pids=()
game_pid=
. "$here/wine_session.sh"
. "$root/tests/e2e/x_server.sh"
. "$root/tests/e2e/x_screen.sh"
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  stop_wine
  for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # TOLV_KEEP_SHOTS=DIR keeps the screenshots for a look.
  [ -n "${TOLV_KEEP_SHOTS:-}" ] && cp "$work"/*.png "$TOLV_KEEP_SHOTS"/ 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A folder with a name no code page holds, as a player's might be.
unpacked="$work/spiel ünï 日本"
mkdir -p "$unpacked"
unzip -q "$zip" -d "$unpacked"
package=$(echo "$unpacked"/tolvarenk-*-windows-x86_64)
sim_exe=$package/tolvarenk-sim.exe
render_exe=$package/tolvarenk-render.exe
game_exe=$package/tolvarenk.exe

passed=0
failed=0
check() {
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok   $name"
  else
    failed=$((failed + 1))
    echo "FAIL $name" >&2
  fi
}

# -- the command lines of both programs, and the runner's traces

# The game's answer on its command line: exit code and standard output.
game_answers() {
  local want_code=$1 want_out=$2 code=0
  shift 2
  win "$game_exe" "$@" >"$work/out" 2>"$work/err" </dev/null || code=$?
  [ "$code" -eq "$want_code" ] && [ "$(tr -d '\r' <"$work/out")" = "$want_out" ] || {
    echo "  tolvarenk.exe $*: exit $code, stdout '$(head -c 200 "$work/out")'" >&2
    return 1
  }
}

# Exit code, then the expected standard output and a pattern for standard error (empty:
# nothing may be written there).
runner_answers() {
  local want_code=$1 want_out=$2 want_err=$3
  shift 3
  local code=0 err_ok
  win "$sim_exe" "$@" >"$work/out" 2>"$work/err" </dev/null || code=$?
  if [ -z "$want_err" ]; then [ ! -s "$work/err" ]; else grep -q -- "$want_err" "$work/err"; fi &&
    err_ok=1 || err_ok=0
  [ "$code" -eq "$want_code" ] && [ "$(cat "$work/out")" = "$want_out" ] && [ $err_ok = 1 ] || {
    echo "  tolvarenk-sim.exe $*: exit $code, stdout '$(head -c 200 "$work/out")'," \
      "stderr '$(head -c 200 "$work/err")'" >&2
    return 1
  }
}

# The same run from both runners, compared byte for byte.
same_trace() {
  local name=$1
  shift
  "$sim" "$@" >"$work/$name.linux" || return 1
  win "$sim_exe" "$@" >"$work/$name.windows" </dev/null || return 1
  cmp "$work/$name.linux" "$work/$name.windows" >&2
}

# The X server first: wine's desktop process, started with the prefix, keeps its display.
start_x 1280x1024
start_wine

version=${package##*/tolvarenk-}
check "game --version" game_answers 0 "tolvarenk ${version%-windows-x86_64}" --version

usage=$("$sim" --help)
check "runner --help" runner_answers 0 "$usage" "" --help
check "runner refuses an unknown option" runner_answers 2 "" "unknown option '--fast'" \
  --seed 1 --frames 5 --fast
check "runner reports a missing script" runner_answers 2 "" "cannot read script" \
  --seed 1 --frames 5 --script "$work/absent.script"

# A folder and files whose names are not ASCII.
odd="$work/päth ünïcødé 日本"
mkdir -p "$odd"
cp "$golden/start.script" "$odd/sçript.script"
check "runner reads and writes non-ASCII paths" runner_answers 0 \
  "$("$sim" --seed 11 --frames 60 --script "$golden/start.script")" "" \
  --seed 11 --frames 60 --script "$odd/sçript.script" --log "$odd/lög.txt"
check "runner's log under a non-ASCII name" grep -q '^vessel size : ' "$odd/lög.txt"

while read -r name seed frames; do
  check "trace of golden $name" same_trace "$name" --seed "$seed" --frames "$frames" \
    --script "$golden/$name.script" --trace --check
done < <(grep '^[a-z]' "$golden/traces.txt")

"$scriptgen" --seed 17 --frames 6000 >"$work/long.script"
check "trace of a generated 6,000-frame session" same_trace long --seed 17 --frames 6000 \
  --script "$work/long.script" --trace --check

# -- the renderer: the pictures of a golden game (its pause among them) and of a full row
# drawn by both renderers, compared byte for byte

same_pictures() {
  local name=$1
  shift
  "$renderer" "$@" --png "$work/$name.linux.png" --webp "$work/$name.linux.webp" \
    >/dev/null 2>&1 || return 1
  win "$render_exe" "$@" --png "$work/$name.windows.png" --webp "$work/$name.windows.webp" \
    >/dev/null 2>&1 </dev/null || return 1
  cmp "$work/$name.linux.png" "$work/$name.windows.png" >&2 &&
    cmp "$work/$name.linux.webp" "$work/$name.windows.webp" >&2
}
check "renderer: golden pause, PNG and WebP" same_pictures pause --seed 3333 --frames 300 \
  --script "$golden/pause.script" --every 10
check "renderer: the README's full row, PNG and WebP" same_pictures full_row --frames 480 \
  --script "$root/docs/split_to_full_row.script" --every 8 --scale 0.25

# The hashes of the golden games' pictures at the frames every machine must draw alike.
same_picture_hashes() {
  local name=$1 seed=$2
  shift 2
  # (The tool reads its files by their names in the system's code page: plain ones here.)
  cp "$package/font.tga" "$package/banner.tga" "$work/"
  local args=("$work/font.tga" "$work/banner.tga" "$seed" "$golden/$name.script" "$@")
  "$host/tools/picture_hash/tolvarenk-picturehash" "${args[@]}" >"$work/$name.hashes.linux" &&
    win "$picture_hash_exe" "${args[@]}" </dev/null | tr -d '\r' >"$work/$name.hashes.windows" &&
    [ "$(wc -l <"$work/$name.hashes.linux")" -eq $# ] &&
    cmp "$work/$name.hashes.linux" "$work/$name.hashes.windows" >&2
}
if [ -n "$picture_hash_exe" ]; then
  while read -r name frames; do
    seed=$(awk -v n="$name" '$1 == n { print $2 }' "$golden/traces.txt")
    # shellcheck disable=SC2086
    check "picture hashes of golden $name at frames $frames" same_picture_hashes "$name" "$seed" \
      $frames
  done < <(grep '^[a-z]' "$golden/pictures.txt")
fi

# -- the game

# Starts the game; sets window, and left and top: the corner of its picture on the screen.
# Wine draws the window's frame itself inside the X window: borders of one width left, right
# and below the 1,024 x 768 picture, the title bar and a border above it.
start_game() {
  win "$game_exe" "$@" >"$work/game.out" 2>"$work/game.log" </dev/null &
  game_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^tolvarenk$' | head -n1)
  [ -n "$window" ] || { tail -n 5 "$work/game.log" >&2; return 1; }
  local geometry width height border
  geometry=$(xwininfo -id "$window")
  width=$(awk '/^ *Width:/ { print $2 }' <<<"$geometry")
  height=$(awk '/^ *Height:/ { print $2 }' <<<"$geometry")
  border=$(((width - 1024) / 2))
  left=$(($(awk '/Absolute upper-left X:/ { print $4 }' <<<"$geometry") + border))
  top=$(($(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$geometry") + height - 768 - border))
  sleep 1
}

title_screen() {
  shot title &&
    is_green_panel title 270 140 && is_black title 20 150 && is_black title 1000 150 &&
    above "$(lit title 144 16 440 352)" 0.10 && above 0.6 "$(lit title 144 16 440 352)" &&
    above "$(lit title 144 16 440 680)" 0.05
}

click_splits() {
  xdotool mousemove --sync $((left + 512)) $((top + 384)) click 1
  sleep 1.5
  shot split &&
    is_green_panel split 20 150 && is_green_panel split 1000 150 && ! is_green_panel split 511 384 &&
    above 0.08 "$(lit split 144 16 440 352)"
}

pause_shows_banner() {
  xdotool key --window "$window" space
  sleep 0.5
  shot paused &&
    above "$(brightness paused 1024 200 0 280)" "$(($(brightness split 1024 200 0 280) + 3))"
}

escape_ends_with_0() {
  # The press alone: the game ends on it, and a release could find its window gone.
  xdotool keydown --window "$window" Escape
  local code=0
  timeout 20 tail --pid="$game_pid" -f /dev/null || return 1
  wait "$game_pid" || code=$?
  game_pid=
  [ "$code" -eq 0 ] || { echo "  exit code $code" >&2; return 1; }
}

check "game opens its window" start_game --record "$odd/récord.script"
[ -n "${window:-}" ] || fail "no window to check the game in"
check "title screen: one green panel, the title in the font, the score line" title_screen
check "a click splits the vessel" click_splits
check "the pause shows the banner" pause_shows_banner
check "Escape ends the game with exit code 0" escape_ends_with_0

replays() {
  [ -s "$odd/récord.script" ] && win "$sim_exe" --script "$odd/récord.script" --frames 60 \
    --check >/dev/null 2>&1 </dev/null
}
check "the game's recording under a non-ASCII name plays in the runner" replays

echo "windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
