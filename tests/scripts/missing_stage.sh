#!/usr/bin/env bash
# scripts/test.sh refuses to run when one of its stages has no runnable script, before it
# installs or builds anything: a stage that lost its file or its run bit must not pass
# unseen.
# Usage: missing_stage.sh SOURCE_TREE
set -euo pipefail
tree=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts"
cp "$tree/scripts/test.sh" "$tree/scripts/lib.sh" "$work/scripts/"
# Every stage present and runnable, and an installer that must never be reached.
for stage in $(sed -n '/^stages=(/,/^)/p' "$tree/scripts/test.sh" | grep -v '[()]'); do
  printf '#!/bin/sh\nexit 0\n' >"$work/scripts/$stage.sh"
  chmod +x "$work/scripts/$stage.sh"
done
printf '#!/bin/sh\necho installer reached >&2\nexit 9\n' >"$work/scripts/install-deps.sh"
chmod +x "$work/scripts/install-deps.sh"

check() {
  local what=$1 stage=$2
  local code=0
  bash "$work/scripts/test.sh" >"$work/out" 2>&1 || code=$?
  if [ "$code" -ne 1 ] || ! grep -q "stage $stage has no runnable scripts/$stage.sh" "$work/out"; then
    echo "FAIL: a stage $what: exit $code, said: $(cat "$work/out")" >&2
    exit 1
  fi
}
chmod -x "$work/scripts/fuzz.sh"
check "without its run bit" fuzz
chmod +x "$work/scripts/fuzz.sh"
rm "$work/scripts/soak.sh"
check "without its script" soak
echo "a missing or unrunnable stage stops the run"
