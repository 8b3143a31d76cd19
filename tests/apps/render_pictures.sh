#!/usr/bin/env bash
# Draws a short scripted game with tolvarenk-render and reads its pictures back with other
# tools: the animation's frame count, size and timing by webpinfo, the still's by identify.
# Usage: render_pictures.sh RENDERER SCRIPT
set -euo pipefail
renderer=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# 45 frames of a started game, every 4th kept: frames 0, 4, ..., 44 are 12 frames. Nothing
# pauses, so no two frames are alike and the encoder keeps every one.
summary=$("$renderer" --seed 9 --frames 45 --script "$script" --webp "$work/a.webp" --every 4 \
  --scale 0.25 --png "$work/last.png")
[ "$summary" = "frames 45 vessels 2 score 0 over 0" ] || fail "summary: $summary"

info=$(webpinfo -summary "$work/a.webp") || fail "webpinfo refused the animation: $info"
grep -q "Canvas size 256 x 192" <<<"$info" || fail "animation size: $info"
grep -q "Number of frames: 12" <<<"$info" || fail "frame count: $info"
durations=$(webpinfo "$work/a.webp" | awk '/Duration:/ { print $2 }' | sort -u)
[ "$durations" = 64 ] || fail "each frame should show for 4 x 16 ms, not: $durations"

[ "$(identify -format '%w x %h' "$work/last.png")" = "1024 x 768" ] || fail "PNG size"
# The default animation: every 2nd frame at half size.
"$renderer" --seed 9 --frames 10 --webp "$work/b.webp" >/dev/null
info=$(webpinfo -summary "$work/b.webp")
grep -q "Canvas size 512 x 384" <<<"$info" || fail "default size: $info"
grep -q "Number of frames: 5" <<<"$info" || fail "default frame count: $info"

# A clip from frame 30: frames 30, 34, 38 and 42, the first of them the still of frame 30
# (the frames before it drawn too, for the history strip), not the start's.
"$renderer" --seed 9 --frames 45 --script "$script" --webp "$work/clip.webp" --from 30 --every 4 \
  --scale 1 >/dev/null
info=$(webpinfo -summary "$work/clip.webp")
grep -q "Number of frames: 4" <<<"$info" || fail "clip frame count: $info"
webpmux -get frame 1 "$work/clip.webp" -o "$work/first.webp" >/dev/null 2>&1
dwebp -quiet "$work/first.webp" -o "$work/first.png"
"$renderer" --seed 9 --frames 31 --script "$script" --png "$work/at30.png" >/dev/null
"$renderer" --seed 9 --frames 1 --script "$script" --png "$work/at0.png" >/dev/null
# The animation is lossless: its first frame is the still of frame 30, pixel for pixel.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
near=$(differing "$work/first.png" "$work/at30.png")
far=$(differing "$work/first.png" "$work/at0.png")
[ "$near" = 0 ] && [ "$far" != 0 ] ||
  fail "the clip's first frame is not frame 30: $near pixels differ from it, $far from frame 0"
echo "pictures read back as drawn"
