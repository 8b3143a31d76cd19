#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" all
"$root/scripts/build.sh" "$root/build"
exec "$root/build/apps/tolvarenk/tolvarenk"
