#!/usr/bin/env bash
# Builds the libraries the Windows programs link, SDL2 and SDL2_image (TGA only) for the game,
# zlib and libwebp for the renderer's pictures, as static libraries for x86_64-w64-mingw32
# from Debian's own source packages (the versions Linux builds link, so the pictures' bytes
# are the same). They are built once and
# kept outside the clone, in a folder named after the source versions and this recipe, so a
# second run (or the next CI run on the same machine) reuses them. Prints that folder.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

# The source packages, pinned: a new version is a new folder, never a silent rebuild.
sdl2=libsdl2=2.26.5+dfsg-1
sdl2_image=libsdl2-image=2.6.3+dfsg-1
zlib=zlib=1:1.2.13.dfsg-1
webp=libwebp=1.2.4-0.2+deb12u1
recipe=$(cat "$0" "$root/cmake/x86_64-w64-mingw32.cmake" | sha256sum | cut -c1-10)
cache=${TOLV_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tolvarenk}
prefix=$cache/windows-sdl2-2.26.5-image-2.6.3-zlib-1.2.13-webp-1.2.4-$recipe

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/windows-libs.lock"
flock 9
if [ -f "$prefix/.complete" ]; then  # built by a run we waited for
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d "$cache/windows-libs-build.XXXXXX")
# A failed build leaves no half-made prefix behind, only its log.
trap 'status=$?; [ $status -eq 0 ] || { rm -rf "$prefix"; tail -n 30 "$log" >&2; }; rm -rf "$work"' EXIT
log=$work/build.log
echo "windows-libs: building SDL2, SDL2_image, zlib and libwebp for Windows into $prefix (log: $log)" >&2

# A source list of our own: the system's apt configuration is left as it is.
# The sources come from the mirror this machine's apt already uses.
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list 2>/dev/null)
[ -n "$mirror" ] || { echo "windows-libs: no Debian mirror in this machine's apt sources" >&2; exit 1; }
mkdir -p "$work/apt/lists/partial" "$work/src"
echo "deb-src $mirror bookworm main" >"$work/apt/sources.list"
apt_opts=(-q -o "Dir::Etc::SourceList=$work/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$work/apt/lists" -o APT::Sandbox::User=root)
apt-get "${apt_opts[@]}" update >>"$log" 2>&1
(cd "$work/src" && apt-get "${apt_opts[@]}" source "$sdl2" "$sdl2_image" "$zlib" "$webp") \
  >>"$log" 2>&1

rm -rf "$prefix"
cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/x86_64-w64-mingw32.cmake"
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DTOLV_WINDOWS_LIBS="$prefix")

cmake -S "$work/src/libsdl2-2.26.5+dfsg" -B "$work/sdl2" "${cross[@]}" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >>"$log" 2>&1
cmake --build "$work/sdl2" --parallel "$jobs" --target install >>"$log" 2>&1

# The game reads only its font image, a TGA: every other format and codec stays out.
image_formats=()
for format in AVIF BMP GIF JPG JXL LBM PCX PNG PNM QOI SVG TIF WEBP XCF XPM XV; do
  image_formats+=("-DSDL2IMAGE_$format=OFF")
done
cmake -S "$work/src/libsdl2-image-2.6.3+dfsg" -B "$work/sdl2_image" "${cross[@]}" \
  -DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_TGA=ON "${image_formats[@]}" >>"$log" 2>&1
cmake --build "$work/sdl2_image" --parallel "$jobs" --target install >>"$log" 2>&1

# zlib's library alone, compiled as its sources stand (Debian's source leaves out the
# Windows makefiles): the renderer's PNG writer deflates with it.
mkdir -p "$work/zlib" "$prefix/lib" "$prefix/include"
(
  cd "$work/zlib"
  src=$work/src/zlib-1.2.13.dfsg
  for unit in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
      inflate inftrees trees uncompr zutil; do
    x86_64-w64-mingw32-gcc-posix -O2 -c "$src/$unit.c" -o "$unit.o"
  done
  x86_64-w64-mingw32-gcc-ar-posix rcs "$prefix/lib/libz.a" ./*.o
  cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
) >>"$log" 2>&1

# libwebp's encoder and muxer, without its tools.
webp_off=()
for part in ANIM_UTILS CWEBP DWEBP GIF2WEBP IMG2WEBP VWEBP WEBPINFO WEBPMUX EXTRAS; do
  webp_off+=("-DWEBP_BUILD_$part=OFF")
done
cmake -S "$work/src/libwebp-1.2.4" -B "$work/webp" "${cross[@]}" -DBUILD_SHARED_LIBS=OFF \
  -DWEBP_BUILD_LIBWEBPMUX=ON "${webp_off[@]}" >>"$log" 2>&1
cmake --build "$work/webp" --parallel "$jobs" --target install >>"$log" 2>&1

touch "$prefix/.complete"
echo "$prefix"
