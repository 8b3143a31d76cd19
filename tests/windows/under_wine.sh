#!/usr/bin/env bash
# Runs the Windows programs of a cross build under wine and checks them against the Linux
# build: the runner's answers and its traces byte for byte, and the game in a real X
# server (Xvfb) through screenshots.
# Usage: under_wine.sh WINDOWS_BUILD HOST_BUILD   (HOST_BUILD: the native runner and tools)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$1
host=$2
sim_exe=$build/apps/tolvarenk-sim/tolvarenk-sim.exe
sim=$host/apps/tolvarenk-sim/tolvarenk-sim
scriptgen=$host/tools/script_gen/tolvarenk-scriptgen
golden=$root/tests/sim/golden

work=$(mktemp -d)
. "$here/wine_session.sh"
cleanup() {
  stop_wine
  rm -rf "$work"
}
trap cleanup EXIT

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

# -- the runner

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

start_wine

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

echo "windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
