#!/usr/bin/env bash
# Every program plays a script through the same session step, so each of the table's
# scripts (tests/session/loop_cases: an Escape with events after it, an Escape while the
# panels glide, a session that ends paused) must end alike everywhere: the runner on the
# summary and last trace line kept beside the script, the renderer and the windowed game
# (on SDL's offscreen driver) on the same summary, and the game's recording of its replay
# replayed by the runner to that summary again. The page plays the same table in its check.
# Usage: same_session_everywhere.sh CASES RUNNER RENDERER GAME
set -euo pipefail
cases=$1 runner=$2 renderer=$3 game=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for script in "$cases"/*.script; do
  name=$(basename "$script" .script)
  summary=$(sed -n 1p "$cases/$name.expect")
  trace=$(sed -n 2p "$cases/$name.expect")

  got=$("$runner" --frames 100000000 --script "$script" 2>/dev/null)
  [ "$got" = "$summary" ] || fail "$name: the runner says '$got', not '$summary'"
  got=$("$runner" --frames 100000000 --script "$script" --trace 2>/dev/null | tail -n1)
  [ "$got" = "$trace" ] || fail "$name: the runner's last trace line differs"

  got=$("$renderer" --frames 100000000 --script "$script" --png "$work/$name.png" 2>/dev/null)
  [ "$got" = "$summary" ] || fail "$name: the renderer says '$got', not '$summary'"

  got=$(SDL_VIDEODRIVER=offscreen timeout 60 "$game" --replay "$script" \
    --record "$work/$name.recorded" 2>"$work/$name.err") ||
    fail "$name: the game failed: $(cat "$work/$name.err")"
  [ "$got" = "$summary" ] || fail "$name: the game says '$got', not '$summary'"
  got=$("$runner" --frames 100000000 --script "$work/$name.recorded" 2>/dev/null)
  [ "$got" = "$summary" ] || fail "$name: the game's recording replays to '$got', not '$summary'"
  echo "$name: $summary everywhere"
done
[ "$failures" -eq 0 ]
