#!/usr/bin/env bash
# The Windows build and its checks: cross-builds the programs and the zip (scripts/windows.sh),
# and the picture hash program, then unpacks the zip and runs it under wine in Xvfb against
# the Linux build (tests/windows/under_wine.sh).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$root/build-windows

started=$SECONDS
"$root/scripts/windows.sh" "$build"
build_targets "$build" tolvarenk-picturehash
build_targets "$build/host-tools" tolvarenk-picturehash
built=$SECONDS
zip=$(ls "$build"/tolvarenk-*-windows-x86_64.zip)
"$root/tests/windows/under_wine.sh" "$zip" "$build/host-tools" \
  "$build/tools/picture_hash/tolvarenk-picturehash.exe"
echo "windows: built in $((built - started)) s, checked in $((SECONDS - built)) s"
