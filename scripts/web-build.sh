#!/usr/bin/env bash
# Builds the browser version into build-web/ (or the folder given): the native font, banner
# and icon makers and the renderer whose pictures the page must show first (in DIR/native),
# then the page with emscripten (in DIR/wasm). The page is the four files left at the top of
# DIR: index.html, tolvarenk.js, tolvarenk.wasm, favicon.ico.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
out=${1:-$root/build-web}

# Debian's emscripten runs its tools with the system's python3 and node, which must find
# Debian's own node modules.
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs

configure "$out/native" -DCMAKE_BUILD_TYPE=Release -DTOLV_BENCH=OFF -DTOLV_TESTS=OFF
build_targets "$out/native" tolvarenk_font tolvarenk_banner tolvarenk_ico tolvarenk-render

configure --through emcmake "$out/wasm" -DCMAKE_BUILD_TYPE=Release \
  -DTOLV_FONT_PICTURE="$out/native/apps/tolvarenk/font.tga" \
  -DTOLV_BANNER_PICTURE="$out/native/tools/make_banner/banner.tga" \
  -DTOLV_ICON_FILE="$out/native/tools/make_icon/tolvarenk.ico" \
  -DTOLV_WEB_PAGE_DIR="$out"
build_targets "$out/wasm"
