#!/usr/bin/env bash
# Cross-builds the Windows programs into build-windows/ (or the folder given first) and
# packages them with their assets as tolvarenk-VERSION-windows-x86_64.zip in that folder.
# SDL2 for Windows is built once from Debian's source package and kept outside the clone.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=${1:-$root/build-windows}

"$root/scripts/install-deps.sh" windows play
libs=$("$root/scripts/windows-libs.sh")

# The font, the banner and the icon are drawn at build time by the native tools, as on
# Linux, and compiled into the game.
host=$build/host-tools
configure "$host" -DCMAKE_BUILD_TYPE=Release -DTOLV_TESTS=OFF -DTOLV_BENCH=OFF
build_targets "$host" tolvarenk_font tolvarenk_banner tolvarenk_ico tolvarenk-sim tolvarenk-scriptgen

configure "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/x86_64-w64-mingw32.cmake" \
  -DTOLV_WINDOWS_LIBS="$libs" \
  -DTOLV_FONT_PICTURE="$host/apps/tolvarenk/font.tga" \
  -DTOLV_BANNER_PICTURE="$host/tools/make_banner/banner.tga" \
  -DTOLV_WINDOWS_ICON="$host/tools/make_icon/tolvarenk.ico" \
  -DTOLV_TESTS=OFF -DTOLV_BENCH=OFF
build_targets "$build" tolvarenk tolvarenk-sim

# The package: the programs, stripped, a short README.txt, the game's licence and the
# licence of the font compiled into it, with Windows' line ends.
version=$(sed -n 's/^project(tolvarenk VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
version=${version:-0.0.0}
name=tolvarenk-$version-windows-x86_64
stage=$build/package/$name
rm -rf "$build/package" "$build"/tolvarenk-*-windows-x86_64.zip
mkdir -p "$stage"
for program in "$build"/apps/*/*.exe; do
  [ -f "$program" ] && x86_64-w64-mingw32-strip -o "$stage/$(basename "$program")" "$program"
done
sed "s/@VERSION@/$version/" "$root/dist/windows/README.txt" | sed 's/$/\r/' >"$stage/README.txt"
sed 's/$/\r/' "$root/LICENSE" >"$stage/LICENSE.txt"
sed 's/$/\r/' "$root/dist/font-licence.txt" >"$stage/font-licence.txt"
(cd "$build/package" && zip -q -X -r "../$name.zip" "$name")
echo "windows: $build/$name.zip ($(du -k "$build/$name.zip" | cut -f1) KiB)"
