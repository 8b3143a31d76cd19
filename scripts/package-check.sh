#!/usr/bin/env bash
# Checks the installed game and its Debian package, from the normal build in build/ (builds
# nothing): the installed desktop entry and AppStream metadata validate; `cpack -G DEB`
# makes the package; lintian finds no error and no warning in it; its files lie only where
# the system expects a game's files, with nothing from the build tree; its licences and
# manual pages are whole; and the game unpacked from it starts in an X server and finds its
# font.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$root/build
fail() { echo "package-check: $*" >&2; exit 1; }
[ -f "$build/CPackConfig.cmake" ] || fail "$build is not configured; run scripts/build.sh first"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "-- installed tree"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
desktop-file-validate "$work/prefix/share/applications/tolvarenk.desktop"
appstreamcli validate --no-net --pedantic "$work/prefix"/share/metainfo/*.metainfo.xml

echo "-- package"
cpack -G DEB -B "$work/cpack" --config "$build/CPackConfig.cmake" >"$work/cpack.log" ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$work/cpack/tolvarenk_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$work/cpack")"
status=0
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "section is '$(field Section)', not games"
field Depends | grep -q 'libsdl2-2.0-0' || fail "no shared-library dependencies: $(field Depends)"

echo "-- contents"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort >"$work/files"
expected=(
  usr/games/tolvarenk
  usr/games/tolvarenk-sim
  usr/games/tolvarenk-render
  usr/share/tolvarenk/font.tga
  usr/share/tolvarenk/banner.tga
  usr/share/applications/tolvarenk.desktop
  usr/share/icons/hicolor/scalable/apps/tolvarenk.svg
  usr/share/man/man6/tolvarenk.6.gz
  usr/share/man/man6/tolvarenk-sim.6.gz
  usr/share/man/man6/tolvarenk-render.6.gz
  usr/share/doc/tolvarenk/copyright
  usr/share/doc/tolvarenk/changelog.gz
)
for side in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${side}x${side}/apps/tolvarenk.png")
done
for file in "${expected[@]}"; do
  grep -qx "$file" "$work/files" || fail "the package lacks $file"
done
grep -qx 'usr/share/metainfo/[a-z.]*tolvarenk\.metainfo\.xml' "$work/files" ||
  fail "the package lacks the AppStream metadata"
# A game's files and nothing else: programs, its data, and what desktops, software centres,
# man and the package tools read.
places='usr/games/[^/]*|usr/share/(tolvarenk|applications|metainfo|man/man6|doc/tolvarenk)/[^/]*'
places+='|usr/share/icons/hicolor/[^/]*/apps/tolvarenk\.(png|svg)'
if grep -Evx "$places" "$work/files" >"$work/stray"; then
  fail "files where a game's files do not go: $(tr '\n' ' ' <"$work/stray")"
fi
dpkg-deb -x "$deb" "$work/unpacked"
for program in "$work/unpacked"/usr/games/*; do
  if readelf -d "$program" | grep -q 'R\(UN\)\?PATH'; then
    fail "$(basename "$program") keeps a library search path into the build tree"
  fi
  if grep -qF "$build" "$program"; then fail "$(basename "$program") names the build folder"; fi
done

echo "-- licences"
# The game under the MIT licence (Debian's name for it: Expat), the font under its own,
# each with its whole text; AppStream tells the same.
copyright="$work/unpacked/usr/share/doc/tolvarenk/copyright"
grep -qx 'License: Expat' "$copyright" && grep -qx 'License: bitstream-vera' "$copyright" ||
  fail "the copyright file does not give both licences"
for text in "$root/LICENSE" "$root/dist/font-licence.txt"; do
  last=$(grep -v '^ *$' "$text" | tail -n1)
  grep -qxF " $last" "$copyright" || fail "the copyright file lacks the end of $(basename "$text")"
done
grep -q '<project_license>MIT</project_license>' "$work/unpacked"/usr/share/metainfo/*.metainfo.xml ||
  fail "the AppStream metadata does not give the MIT licence"

echo "-- programs and manual pages"
# Without a display, so that a program that took --help for a start could not open a window.
quiet() { timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY "$@" 2>&1 || true; }
for program in "$work/unpacked"/usr/games/*; do
  name=$(basename "$program")
  page="$work/unpacked/usr/share/man/man6/$name.6.gz"
  [ -f "$page" ] || fail "$name has no manual page"
  usage=$(quiet "$program" --help)
  # The page's text read once, not piped into grep -q: a grep that ends at its first match
  # leaves the writer before it failing on a closed pipe, and the whole pipe with it.
  text=$(zcat "$page")
  # Every option the program lists in its usage is in its manual page.
  for option in $(grep -o -- '--[a-z][a-z-]*' <<<"$usage" | sort -u); do
    grep -qF -- "$option" <<<"${text//\\-/-}" || fail "$name's manual page lacks $option"
  done
  if grep -q -- --version <<<"$usage"; then
    [ "$(quiet "$program" --version)" = "$name $version" ] || fail "$name --version does not say $version"
  fi
  # Each page gives the exit status and, under SEE ALSO, the pages of the other programs.
  grep -qx '\.SH EXIT STATUS' <<<"$text" || fail "$name's manual page has no EXIT STATUS"
  for other in "$work/unpacked"/usr/games/*; do
    [ "$other" = "$program" ] && continue
    grep -q "^\.BR $(basename "$other") (6)" <<<"${text#*.SH SEE ALSO}" ||
      fail "$name's manual page does not name $(basename "$other")(6) under SEE ALSO"
  done
done

echo "-- the unpacked package in an X server"
bash "$root/tests/e2e/play_in_x.sh" "$build" "$work/unpacked/usr"
echo "package-check: $(basename "$deb") passed"
