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
