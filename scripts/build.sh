#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as the first argument); further
# arguments go to cmake.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=${1:-$root/build}
shift || true
configure "$build" "$@"
build_targets "$build"
