#!/usr/bin/env bash
# The README's two pictures, drawn again by the commands the README gives, are the files in
# docs/ byte for byte: the drawing, the PNG writer and the WebP encoder stay as they were.
# Usage: readme_pictures.sh RENDERER DOCS
set -euo pipefail
renderer=$1
docs=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$renderer" --frames 1800 --script "$docs/busy_row.script" --png "$work/busy_row.png" \
  >/dev/null 2>&1
"$renderer" --frames 420 --script "$docs/split_to_full_row.script" \
  --webp "$work/split_to_full_row.webp" >/dev/null 2>&1
status=0
for picture in busy_row.png split_to_full_row.webp; do
  if ! cmp -s "$work/$picture" "$docs/$picture"; then
    echo "FAIL: docs/$picture drawn again differs ($(stat -c %s "$work/$picture") bytes against" \
      "$(stat -c %s "$docs/$picture"))" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "the README's pictures come out as they are"
exit "$status"
