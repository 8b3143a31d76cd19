#!/usr/bin/env bash
# Installs what the browser version needs, builds it into build-web/ and serves it on this
# machine only, at the address printed. Stop it with Ctrl-C.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
port=${TOLV_WEB_PORT:-8000}

# The native font and banner makers need the game's own packages.
"$root/scripts/install-deps.sh" play web
"$root/scripts/web-build.sh" "$root/build-web"

echo "tolvarenk in the browser: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build-web"
