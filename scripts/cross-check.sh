#!/usr/bin/env bash
# The same frames on other machines: runs the drawing's pixel tests in a build with no window
# backend, builds the headless runner with nothing but CMake and a C++ compiler (no
# GoogleTest, SDL, GL or fontconfig), cross-builds it statically for
# aarch64, and requires the same bits from the x86-64 build, the same build on glibc's plain
# x86-64 paths (no FMA, no AVX2) and the aarch64 build under qemu-aarch64-static: a hash of
# the world's sine, cosine and arc tangent (also in WebAssembly, under node), the traces of
# the golden games, a full row of sixteen vessels and a generated session of thousands of
# frames, and the hashes of the golden games' pictures at chosen frames (also in
# WebAssembly), drawn with the font and banner made on this machine, which must also be the
# hashes of the native renderer's own pictures of those frames.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
host=$root/build-headless
arm=$root/build-aarch64
work=$host/cross-check
frames=${TOLV_CROSS_FRAMES:-6000}
headless=(-DTOLV_RENDER=OFF -DTOLV_TESTS=OFF -DTOLV_BENCH=OFF)

configure "$host" "${headless[@]}"
build_targets "$host" tolvarenk-sim tolvarenk-scriptgen tolvarenk-mathhash tolvarenk-picturehash
# The headless configure must not have looked for anything beyond the compiler.
if grep -Eiq '^(GTest|SDL2|PkgConfig|benchmark|OpenGL|Fontconfig|box2d)[A-Za-z_]*(_DIR|_FOUND|_EXECUTABLE):' \
    "$host/CMakeCache.txt"; then
  echo "cross-check: the headless configure looked for a library:" >&2
  grep -Ei '^(GTest|SDL2|PkgConfig|benchmark|OpenGL|Fontconfig|box2d)' "$host/CMakeCache.txt" >&2
  exit 1
fi
# The drawing's pixel tests in a build with no window backend: the drawing needs no SDL, GL
# or fontconfig (the font and banner are given to it as pictures).
configure "$host-tests" -DTOLV_RENDER=OFF -DTOLV_TESTS=ON -DTOLV_BENCH=OFF
build_targets "$host-tests" render_tests render_allocation_tests
if ldd "$host-tests/tests/render/render_tests" | grep -Eqi 'sdl|libgl|egl|fontconfig'; then
  echo "cross-check: the drawing's tests link a window or GL library" >&2
  exit 1
fi
"$host-tests/tests/render/render_tests" --gtest_brief=1
"$host-tests/tests/render/render_allocation_tests" --gtest_brief=1
echo "cross-check: the drawing's pixel tests pass in the build without a window backend"

configure "$arm" "${headless[@]}" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake"
build_targets "$arm" tolvarenk-sim tolvarenk-mathhash tolvarenk-picturehash
if ! readelf -h "$arm/apps/tolvarenk-sim/tolvarenk-sim" | grep -q 'Machine:.*AArch64' ||
    readelf -l "$arm/apps/tolvarenk-sim/tolvarenk-sim" | grep -q INTERP; then
  echo "cross-check: the aarch64 runner is not a static aarch64 program" >&2
  exit 1
fi

# The functions themselves, over 2^24 arguments of every exponent.
hash=$host/tools/world_math/tolvarenk-mathhash
x86=$("$hash")
nofma=$(GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA "$hash")
aarch64=$(qemu-aarch64-static "$arm/tools/world_math/tolvarenk-mathhash")
# And in WebAssembly, built as the browser build builds (emscripten's clang and libc).
wasm=$host/mathhash-wasm
mkdir -p "$wasm"
NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3 em++ -std=c++20 -O2 -ffp-contract=off \
  -include "$root/cmake/emscripten_std_compat.h" -I "$root" -sSINGLE_FILE=1 -o "$wasm/mathhash.js" \
  "$root/tools/world_math/hash_main.cpp" "$root"/shape/world_math_*.cpp
webassembly=$(node --no-experimental-fetch "$wasm/mathhash.js")
if [ "$x86" != "$nofma" ] || [ "$x86" != "$aarch64" ] || [ "$x86" != "$webassembly" ]; then
  printf 'cross-check: the world maths differ:\n  x86-64   %s\n  no FMA   %s\n  aarch64  %s\n  wasm32   %s\n' \
    "$x86" "$nofma" "$aarch64" "$webassembly" >&2
  exit 1
fi
echo "cross-check: world maths on x86-64, x86-64 without FMA and AVX2, aarch64 and wasm32: $x86"

sim=$host/apps/tolvarenk-sim/tolvarenk-sim
armsim=$arm/apps/tolvarenk-sim/tolvarenk-sim
rm -rf "$work"
mkdir -p "$work"

# A full row: the first panel split on every frame a glide allows, up to sixteen vessels,
# which then play on.
{
  echo "0 left 512 384"
  for f in $(seq 15 15 210); do echo "$f left 30 384"; done
} >"$work/full_row.script"
"$host/tools/script_gen/tolvarenk-scriptgen" --seed 2026 --frames "$frames" >"$work/generated.script"

# name seed frames script [golden trace]
cases=("full_row 5 $frames $work/full_row.script" "generated 2026 $frames $work/generated.script")
while read -r name seed n; do
  [ -n "$name" ] || continue
  cases+=("golden_$name $seed $n $root/tests/sim/golden/$name.script $root/tests/sim/golden/$name.jsonl")
done < <(grep -v '^#' "$root/tests/sim/golden/traces.txt")

run_case() {
  local name=$1 seed=$2 n=$3 script=$4 golden=${5:-}
  local args=(--seed "$seed" --frames "$n" --script "$script" --trace --check)
  "$sim" "${args[@]}" >"$work/$name.x86-64.jsonl"
  GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA "$sim" "${args[@]}" >"$work/$name.no-fma.jsonl"
  qemu-aarch64-static "$armsim" "${args[@]}" >"$work/$name.aarch64.jsonl"
  local status=0
  for other in no-fma aarch64; do
    if ! cmp "$work/$name.x86-64.jsonl" "$work/$name.$other.jsonl"; then
      echo "cross-check: $name: the $other trace parts from the x86-64 one" >&2
      status=1
    fi
  done
  if [ -n "$golden" ] && ! cmp "$golden" "$work/$name.x86-64.jsonl"; then
    echo "cross-check: $name: the headless runner parts from the golden trace" >&2
    status=1
  fi
  [ "$status" -eq 0 ] && echo "cross-check: $name, $(wc -l <"$work/$name.x86-64.jsonl") frames:" \
    "x86-64, x86-64 without FMA and AVX2, and aarch64 traces identical"
  return "$status"
}
export -f run_case
export sim armsim work

printf '%s\n' "${cases[@]}" | xargs -P "$jobs" -L 1 bash -c 'run_case "$@"' _

# The full row must really be one: sixteen vessels for most of its frames.
full=$(grep -c '"count":16,' "$work/full_row.x86-64.jsonl" || true)
if [ "$full" -lt 5000 ]; then
  echo "cross-check: the full-row session had sixteen vessels for only $full frames" >&2
  exit 1
fi
rm -f "$work"/*.jsonl  # the same traces three times over, hundreds of megabytes

# -- the pictures. The font and the banner are the plain build's, made from this machine's
# faces: the inputs every other machine gets as files.
plain=$root/build
renderer=$plain/apps/tolvarenk-render/tolvarenk-render
font=$plain/apps/tolvarenk/font.tga
banner=$plain/tools/make_banner/banner.tga
for needed in "$renderer" "$font" "$banner"; do
  [ -e "$needed" ] || { echo "cross-check: $needed is missing; run scripts/build.sh first" >&2; exit 1; }
done
# The same program in WebAssembly, built from the layers' sources as the browser build
# builds them (each file on its own, side by side), reading its files from the host's disk
# under node.
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$plain/CMakeCache.txt")
em_flags=(-std=c++20 -O2 -ffp-contract=off -include "$root/cmake/emscripten_std_compat.h" -I "$root"
  "-DTOLV_VERSION=\"$version\"")
mkdir -p "$wasm/objects"
sources=("$root/tools/picture_hash/main.cpp" "$root/platform/tga_image.cpp")
for layer in shape physics game session render; do sources+=("$root/$layer"/*.cpp); done
printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -I {} sh -c \
  'em++ "$@" -c "{}" -o "$0/$(echo "{}" | tr / _).o"' "$wasm/objects" "${em_flags[@]}"
em++ -sSINGLE_FILE=1 -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 \
  -o "$wasm/picturehash.js" "$wasm/objects"/*.o

# The FNV-1a hash the picture program prints, of a PNG's red, green and blue bytes.
png_hash() {
  PYTHONDONTWRITEBYTECODE=1 python3 - "$1" "$root/tests/web" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
import webdriver
with open(sys.argv[1], "rb") as f:
    picture = webdriver.decode_png(f.read())
h = 0xcbf29ce484222325
for y in range(picture.height):
    for x in range(picture.width):
        for byte in picture.pixel(x, y):
            h = ((h ^ byte) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
print("%016x" % h)
PY
}

picture_case() {
  local name=$1 seed=$2
  shift 2
  local args=("$font" "$banner" "$seed" "$root/tests/sim/golden/$name.script" "$@")
  "$host/tools/picture_hash/tolvarenk-picturehash" "${args[@]}" >"$work/$name.x86-64.hashes"
  GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA "$host/tools/picture_hash/tolvarenk-picturehash" \
    "${args[@]}" >"$work/$name.no-fma.hashes"
  qemu-aarch64-static "$arm/tools/picture_hash/tolvarenk-picturehash" "${args[@]}" \
    >"$work/$name.aarch64.hashes"
  node --no-experimental-fetch "$wasm/picturehash.js" "${args[@]}" >"$work/$name.wasm32.hashes"
  : >"$work/$name.renderer.hashes"
  for frame in "$@"; do
    "$renderer" --seed "$seed" --frames $((frame + 1)) --script "$root/tests/sim/golden/$name.script" \
      --png "$work/$name.$frame.png" >/dev/null 2>&1
    echo "$frame $(png_hash "$work/$name.$frame.png")" >>"$work/$name.renderer.hashes"
  done
  local status=0
  if [ "$(wc -l <"$work/$name.x86-64.hashes")" -ne $# ]; then
    echo "cross-check: $name: the picture program gave no hash for some of frames $*" >&2
    status=1
  fi
  for other in no-fma aarch64 wasm32 renderer; do
    if ! cmp -s "$work/$name.x86-64.hashes" "$work/$name.$other.hashes"; then
      echo "cross-check: $name: the $other picture hashes part from the x86-64 ones:" >&2
      paste "$work/$name.x86-64.hashes" "$work/$name.$other.hashes" >&2
      status=1
    fi
  done
  [ "$status" -eq 0 ] && echo "cross-check: golden $name, pictures of frames $*: x86-64, x86-64" \
    "without FMA and AVX2, aarch64, wasm32 and the renderer's PNG alike"
  return "$status"
}
export -f picture_case png_hash
export host arm wasm root font banner renderer

while read -r name frames; do
  [ -n "$name" ] || continue
  seed=$(awk -v n="$name" '$1 == n { print $2 }' "$root/tests/sim/golden/traces.txt")
  echo "$name $seed $frames"
done < <(grep -v '^#' "$root/tests/sim/golden/pictures.txt") |
  xargs -P "$jobs" -L 1 bash -c 'picture_case "$@"' _
