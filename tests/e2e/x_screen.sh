# Sourced by the tests that play the game in a real X server: what its screenshots show.
# Needs $work (the test's scratch folder) and $left/$top, the picture's corner on the screen.

# Screenshot of the whole screen, cut to the window: $work/NAME.png.
shot() {
  import -window root "$work/$1.root.png"
  convert "$work/$1.root.png" -crop "${2:-1024}x${3:-768}+$left+$top" +repage "$work/$1.png"
}

# "r,g,b" of one pixel of a screenshot.
rgb() {
  convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Fraction (0..1) of bright pixels in a rectangle: W H X Y.
lit() {
  convert "$work/$1.png" -crop "$2x$3+$4+$5" +repage -colorspace gray -threshold 50% \
    -format '%[fx:mean]' info:
}

# Mean brightness (0..255) of a rectangle: W H X Y.
brightness() {
  convert "$work/$1.png" -crop "$2x$3+$4+$5" +repage -colorspace gray -format '%[fx:int(255*mean)]' info:
}

# Number of pixels that differ between two screenshots.
changed() {
  compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true
}

is_green_panel() { [ "$(rgb "$1" "$2" "$3")" = "0,47,0" ]; }
is_black() { [ "$(rgb "$1" "$2" "$3")" = "0,0,0" ]; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# True when one of the icons a window holds (_NET_WM_ICON: width, height, then as many
# 0xAARRGGBB words, for each icon in turn) is a PNG's picture, pixel for pixel.
has_window_icon() {
  local window=$1 png=$2
  xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*=//' |
    tr -d ' ' | tr ',' '\n' >"$work/icon.words"
  { identify -format '%w\n%h\n' "$png"; convert "$png" -depth 8 bgra:- | od -An -v -tu4 -w4 |
    tr -d ' '; } >"$work/icon.wanted"
  awk 'NR == FNR { want[++n] = $1; next }
       { word[++m] = $1 }
       END {
         for (at = 1; at + 1 <= m; at += 2 + word[at] * word[at + 1]) {
           same = word[at] * word[at + 1] + 2 == n
           for (i = 0; same && i < n; i++) same = word[at + i] == want[i + 1]
           if (same) exit 0
         }
         exit 1
       }' "$work/icon.wanted" "$work/icon.words"
}
