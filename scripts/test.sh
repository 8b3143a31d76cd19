#!/usr/bin/env bash
# Installs what the project needs, builds it, and runs every test: the plain build, the
# sanitizer build, then the longer checks (soak, fuzzing, benchmark smoke run, package,
# browser, other machines, Windows).
set -euo pipefail
source "$(dirname "$0")/lib.sh"

# The longer stages, in order; each is scripts/NAME.sh. A stage that is missing or cannot
# be run fails the whole run rather than passing unseen.
stages=(
  sanitize
  soak
  fuzz
  bench-smoke
  package-check
  web-check
  cross-check
  windows-check
)
for stage in "${stages[@]}"; do
  if [ ! -x "$root/scripts/$stage.sh" ]; then
    echo "test: stage $stage has no runnable scripts/$stage.sh" >&2
    exit 1
  fi
done

"$root/scripts/install-deps.sh" all

echo "== plain build"
"$root/scripts/build.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

echo "== the player's path"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$root/build/CMakeCache.txt")
answer=$("$root/scripts/play.sh" --version)
[ "$answer" = "tolvarenk $version" ] ||
  { echo "./scripts/play.sh --version answered '$answer'" >&2; exit 1; }

for stage in "${stages[@]}"; do
  echo "== $stage"
  "$root/scripts/$stage.sh"
done
