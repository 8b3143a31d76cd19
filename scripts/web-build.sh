#!/usr/bin/env bash
# Builds the browser version into build-web/ (or the folder given): the native font and
# banner makers first (in DIR/native), then the page with emscripten (in DIR/wasm). The
# page is the three files left at the top of DIR: index.html, tolvarenk.js, tolvarenk.wasm.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build-web}
jobs=${TOLV_JOBS:-$(nproc)}

# Debian's emscripten runs its tools with the system's python3 and node, which must find
# Debian's own node modules.
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs

cmake -S "$root" -B "$out/native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLV_BENCH=OFF -DTOLV_TESTS=OFF >/dev/null
cmake --build "$out/native" --parallel "$jobs" --target tolvarenk_font tolvarenk_banner

emcmake cmake -S "$root" -B "$out/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTOLV_FONT_PICTURE="$out/native/apps/tolvarenk/font.tga" \
  -DTOLV_BANNER_PICTURE="$out/native/tools/make_banner/banner.tga" \
  -DTOLV_WEB_PAGE_DIR="$out" >/dev/null
cmake --build "$out/wasm" --parallel "$jobs"
