#!/usr/bin/env bash
# Runs the Windows package under wine, unpacked where a player would put it, and checks it
# against the Linux build: the game's resources, the runner's answers and its traces byte
# for byte, the renderer's pictures byte for byte, and the game, alone in a folder, in a real
# X server (Xvfb) through screenshots.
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
# The game needs no file beside it: it is played from a folder that holds it alone.
alone="$work/nur das spiel"
mkdir -p "$alone"
cp "$package/tolvarenk.exe" "$alone/"
game_exe=$alone/tolvarenk.exe
render_exe=$package/tolvarenk-render.exe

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

# -- the package's files

# The programs and what a player reads, and nothing else.
package_holds_its_files() {
  local want got
  want=$(printf '%s\n' LICENSE.txt README.txt font-licence.txt tolvarenk-render.exe \
    tolvarenk-sim.exe tolvarenk.exe)
  got=$(cd "$package" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
  [ "$got" = "$want" ] || { echo "  the package holds: $(echo $got)" >&2; return 1; }
}
check "the package holds the programs, README.txt and the licences, and nothing else" \
  package_holds_its_files

# -- the game's resources, read back from its program file: the icon the Linux package
# draws, the project's version, a manifest declaring per-monitor DPI awareness

version=${package##*/tolvarenk-}
version=${version%-windows-x86_64}
"$host/tools/make_icon/make_icon" "$work/theme"
x86_64-w64-mingw32-windres -i "$package/tolvarenk.exe" -O rc -o "$work/resources.rc"

# Every side of the program's icon is the theme's picture of that side.
icon_is_the_games() {
  wrestool -x --type=group_icon --name=1 "$package/tolvarenk.exe" >"$work/program.ico" &&
    icotool -x -o "$work" "$work/program.ico" || return 1
  local sides=(16 24 32 48 64 256) side picture differ
  for side in "${sides[@]}"; do
    picture=$(ls "$work"/program_*_"${side}x${side}"x32.png 2>/dev/null | head -n1)
    [ -n "$picture" ] || { echo "  no ${side}x${side} icon" >&2; return 1; }
    differ=$(compare -metric AE "$picture" "$work/theme/${side}x${side}/apps/tolvarenk.png" null: 2>&1) ||
      true
    [ "$differ" = 0 ] || { echo "  the ${side}x${side} icon differs in $differ pixels" >&2; return 1; }
  done
  [ "$(icotool -l "$work/program.ico" | wc -l)" -eq ${#sides[@]} ]
}

version_is_the_projects() {
  local IFS=.
  read -r major minor patch <<<"$version"
  grep -q "^ *FILEVERSION $major, $minor, $patch, 0$" "$work/resources.rc" &&
    grep -q "^ *PRODUCTVERSION $major, $minor, $patch, 0$" "$work/resources.rc" &&
    grep -q "VALUE \"FileVersion\", \"$version\"" "$work/resources.rc" &&
    grep -q "VALUE \"ProductVersion\", \"$version\"" "$work/resources.rc" &&
    grep -q 'VALUE "ProductName", "tolvarenk"' "$work/resources.rc" &&
    grep -q 'VALUE "OriginalFilename", "tolvarenk.exe"' "$work/resources.rc"
}

# The manifest (type 24, id 1, the one Windows reads at start) as its own text.
manifest_declares_per_monitor_dpi() {
  wrestool -x --raw --type=24 --name=1 "$package/tolvarenk.exe" >"$work/manifest.xml" &&
    grep -q '<dpiAwareness [^>]*>PerMonitorV2, PerMonitor</dpiAwareness>' "$work/manifest.xml" &&
    grep -q '<dpiAware [^>]*>true/pm</dpiAware>' "$work/manifest.xml" &&
    grep -q "version=\"$version.0\"" "$work/manifest.xml"
}

check "the program's icon is the game's, at every side" icon_is_the_games
check "the version resource tells $version" version_is_the_projects
check "the manifest declares per-monitor DPI awareness" manifest_declares_per_monitor_dpi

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

check "game --version" game_answers 0 "tolvarenk $version" --version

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

# An output named after the script in another case, or after the other output: refused
# before anything is written (the file system takes either case for one file).
printf 'seed 4\n2 left 512 384\n' >"$work/s.script"
cp "$work/s.script" "$work/s.keep"
refused_untouched() {
  local exe=$1 code=0
  shift
  win "$exe" "$@" >"$work/out" 2>"$work/err" </dev/null || code=$?
  [ "$code" -eq 2 ] && grep -q refused "$work/err" && cmp -s "$work/s.script" "$work/s.keep" &&
    [ ! -e "$work/r.script" ] || {
    echo "  $*: exit $code, stderr '$(head -c 200 "$work/err")'" >&2
    return 1
  }
}
check "runner refuses a log that is the script in another case" refused_untouched "$sim_exe" \
  --script "$work/s.script" --frames 5 --log "$work/S.SCRIPT"

while read -r name seed frames; do
  check "trace of golden $name" same_trace "$name" --seed "$seed" --frames "$frames" \
    --script "$golden/$name.script" --trace --check
done < <(grep '^[a-z]' "$golden/traces.txt")

# The corpus of recordings made by the Linux window, each verified to its end.
for recording in "$root"/tests/replays/*.script; do
  frames=$(tail -n1 "$recording" | awk '{ print $3 }')
  check "corpus $(basename "$recording" .script) verified" runner_answers 0 \
    "verified $frames frames" "" --verify "$recording"
done

"$scriptgen" --seed 17 --frames 6000 >"$work/long.script"
check "trace of a generated 6,000-frame session" same_trace long --seed 17 --frames 6000 \
  --script "$work/long.script" --trace --check

# -- the game's start-up failures: nobody sees a windowed program's standard error

# The game shows the failure in a message box titled "tolvarenk cannot start" and waits
# for it; once its OK is pressed, it exits with 2, the reason on standard error too.
fails_in_a_box() {
  local want_err=$1 code=0 box
  shift
  win "$game_exe" "$@" >"$work/box.out" 2>"$work/box.err" </dev/null &
  game_pid=$!
  box=$(timeout 30 xdotool search --sync --onlyvisible --name '^tolvarenk cannot start$' |
    head -n1)
  [ -n "$box" ] && kill -0 "$game_pid" 2>/dev/null ||
    { echo "  tolvarenk.exe $*: no message box; stderr '$(head -c 200 "$work/box.err")'" >&2; return 1; }
  # A click on OK, at the middle of the box's foot, once the box takes clicks, which may be a
  # moment after it shows. (A key sent to the box can reach the next program's box too.)
  local tries X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$box")"
  for tries in $(seq 40); do
    xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT - 18)) click 1
    sleep 0.5
    kill -0 "$game_pid" 2>/dev/null || break
  done
  kill -0 "$game_pid" 2>/dev/null && { echo "  the box did not close" >&2; return 1; }
  wait "$game_pid" || code=$?
  game_pid=
  [ "$code" -eq 2 ] && grep -q -- "$want_err" "$work/box.err" || {
    echo "  tolvarenk.exe $*: exit $code, stderr '$(head -c 200 "$work/box.err")'" >&2
    return 1
  }
}

check "an unknown option shows in a box" fails_in_a_box "unknown option '--bogus'" --bogus
check "a seed out of range shows in a box" fails_in_a_box \
  "--seed must be a whole number from 0 to 32767, not '99999'" --seed 99999
check "a missing script to replay shows in a box" fails_in_a_box "cannot read script" \
  --replay "$work/missing.script"
check "a recording into a missing folder shows in a box" fails_in_a_box "cannot write recording" \
  --record "$work/absent/game.script"

# The same clashes in the game, which tells them in its box, every file left as it was.
refused_in_a_box_untouched() {
  fails_in_a_box refused "$@" && cmp -s "$work/s.script" "$work/s.keep" &&
    [ ! -e "$work/r.script" ] || {
    echo "  tolvarenk.exe $*: a file was written" >&2
    return 1
  }
}
check "game refuses a log that is the replayed script in another case" \
  refused_in_a_box_untouched --replay "$work/s.script" --log "$work/S.Script"
check "game refuses a log that is its recording in another case" refused_in_a_box_untouched \
  --seed 1 --record "$work/r.script" --log "$work/R.SCRIPT"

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
  # The pictures the programs have compiled in, as the host's tools made them. (The tool
  # reads its files by their names in the system's code page: plain ones here.)
  cp "$host/apps/tolvarenk/font.tga" "$host/tools/make_banner/banner.tga" "$work/"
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

# The title and the score line are letters of the font compiled in, not the solid squares
# drawn without a font.
title_screen() {
  shot title &&
    is_green_panel title 270 140 && is_black title 20 150 && is_black title 1000 150 &&
    above "$(lit title 144 16 440 352)" 0.10 && above 0.6 "$(lit title 144 16 440 352)" &&
    above "$(lit title 80 16 440 680)" 0.05 && above 0.5 "$(lit title 80 16 440 680)"
}

# Windows gives the window the program's icon: wine hands its 32 x 32 side to the X server.
window_has_the_icon() {
  has_window_icon "$window" "$work/theme/32x32/apps/tolvarenk.png"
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
check "title screen: one green panel, the title and the score line in the font" title_screen
check "the window has the game's icon" window_has_the_icon
check "a click splits the vessel" click_splits
check "the pause shows the banner" pause_shows_banner
check "Escape ends the game with exit code 0" escape_ends_with_0

# A recording of the corpus in the window, as fast as its viewer goes, to the summary the
# Linux window printed when it made it.
replay_in_window() {
  local recording=$1 want code=0
  want=$(tail -n1 "$recording")
  want=${want#\# }
  # The window of the game before may still be going away: the search must not find it.
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^tolvarenk$' >/dev/null || break
    sleep 0.1
  done
  start_game --replay "$recording" || return 1
  xdotool key --window "$window" Up Up Up Up Up
  timeout 120 tail --pid="$game_pid" -f /dev/null || return 1
  wait "$game_pid" || code=$?
  game_pid=
  [ "$code" -eq 0 ] && [ "$(tr -d '\r' <"$work/game.out")" = "$want" ] || {
    echo "  exit code $code, '$(head -c 200 "$work/game.out")'" >&2
    return 1
  }
}
check "the window replays the corpus's row of sixteen to its end" replay_in_window \
  "$root/tests/replays/sixteen.script"

replays() {
  [ -s "$odd/récord.script" ] && win "$sim_exe" --script "$odd/récord.script" --frames 60 \
    --check >/dev/null 2>&1 </dev/null
}
check "the game's recording under a non-ASCII name plays in the runner" replays

echo "windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
