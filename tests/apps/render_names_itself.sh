#!/usr/bin/env bash
# tolvarenk-render speaks in its own name: a copy of it with no font beside it still draws
# (glyphs as squares) and says which program is missing its font.
# Usage: render_names_itself.sh RENDERER
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$1" "$work/tolvarenk-render"
"$work/tolvarenk-render" --seed 1 --frames 2 --png "$work/still.png" >/dev/null 2>"$work/err" || {
  cat "$work/err" >&2
  echo "FAIL: the renderer failed without its font" >&2
  exit 1
}
grep -q '^tolvarenk-render: font.tga: missing' "$work/err" || {
  echo "FAIL: the missing font was not told in the renderer's name:" >&2
  cat "$work/err" >&2
  exit 1
}
echo "the renderer names itself"
