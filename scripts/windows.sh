#!/usr/bin/env bash
# Cross-builds the Windows programs into build-windows/ (or the folder given first) and
# packages them with their assets as tolvarenk-VERSION-windows-x86_64.zip in that folder.
# SDL2, zlib and libwebp for Windows are built once from Debian's source packages and kept
# outside the clone.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=${1:-$root/build-windows}

"$root/scripts/install-deps.sh" windows play
libs=$("$root/scripts/windows-libs.sh")

# The assets are made at build time by the native tools, as on Linux; the native renderer
# draws the pictures the Windows one is checked against.
host=$build/host-tools
configure "$host" -DCMAKE_BUILD_TYPE=Release -DTOLV_TESTS=OFF -DTOLV_BENCH=OFF
build_targets "$host" make_font make_banner tolvarenk-sim tolvarenk-scriptgen tolvarenk-render

configure "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/x86_64-w64-mingw32.cmake" \
  -DTOLV_WINDOWS_LIBS="$libs" -DTOLV_TESTS=OFF -DTOLV_BENCH=OFF
build_targets "$build" tolvarenk tolvarenk-sim tolvarenk-render

# The package: the programs, stripped, the assets beside them, and a short README.txt.
version=$(sed -n 's/^project(tolvarenk VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
version=${version:-0.0.0}
name=tolvarenk-$version-windows-x86_64
stage=$build/package/$name
rm -rf "$build/package" "$build"/tolvarenk-*-windows-x86_64.zip
mkdir -p "$stage"
for program in "$build"/apps/*/*.exe; do
  [ -f "$program" ] && x86_64-w64-mingw32-strip -o "$stage/$(basename "$program")" "$program"
done
"$host/tools/make_font/make_font" "$stage/font.tga"
"$host/tools/make_banner/make_banner" "$stage/banner.tga"
sed "s/@VERSION@/$version/" "$root/dist/windows/README.txt" | sed 's/$/\r/' >"$stage/README.txt"
(cd "$build/package" && zip -q -X -r "../$name.zip" "$name")
echo "windows: $build/$name.zip ($(du -k "$build/$name.zip" | cut -f1) KiB)"
