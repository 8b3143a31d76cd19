#!/usr/bin/env bash
# Installs the game into a temporary prefix and plays it in a real X server: the title
# screen and the window's icon, a split by a left click, the pause, a resized window, Escape; then the fault
# paths: a window resized far past any screen, a missing or broken font, no font faces at
# all, no usable OpenGL, and no display at all.
# Usage: play_in_x.sh BUILD_DIR [PREFIX]: PREFIX is a tree installed already (an unpacked
# package, say) to play instead of installing the build.
set -euo pipefail

build=$1
source "$(dirname "$0")/game_in_x.sh"
source "$(dirname "$0")/x_screen.sh"

# Starts the installed game with its log in $work/NAME.log; sets window, left, top.
start_game() {
  local name=$1 program=$2
  shift 2
  env "$@" "$program" --log - 2>"$work/$name.log" &
  game_pid=$!
  window=$(timeout 15 xdotool search --sync --onlyvisible --name '^tolvarenk$' | head -n1) ||
    fail "$name: no window appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  left=$X
  top=$Y
  xdotool mousemove --sync $((left + 2)) $((top + 2))
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 1
}

# Waits for the game to end; sets code to its exit code.
wait_game() {
  local name=$1
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "$name: still running after Escape"
  code=0
  wait "$game_pid" || code=$?
  game_pid=
}

quit_game() {
  xdotool key --window "$window" Escape 2>/dev/null || xdotool key Escape
  wait_game "$1"
  [ "$code" -eq 0 ] || fail "$1: exit code $code after Escape"
}

# -- the installed layout
if [ $# -ge 2 ]; then
  prefix=$2
else
  prefix="$work/prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null
fi
programs=$(sed -n 's/^CMAKE_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
game="$prefix/$programs/tolvarenk"
[ -x "$game" ] || fail "no program installed in $programs/"
font="share/tolvarenk/font.tga"
[ -s "$prefix/$font" ] || fail "no font in $font"
[ ! -e "$prefix/$programs/font.tga" ] || fail "a font installed among the programs"
grep -q '^Exec=tolvarenk' "$prefix/share/applications/tolvarenk.desktop" || fail "no desktop entry"

start_x 1700x1000

# -- title screen, a split, the pause, Escape
start_game play "$game"
shot title
is_green_panel title 270 140 || fail "title: no panel background at the single panel's corner"
is_black title 20 150 || fail "title: something drawn left of the single panel"
is_black title 1000 150 || fail "title: something drawn right of the single panel"
above "$(lit title 144 16 440 352)" 0.10 || fail "title: no title text"
above 0.6 "$(lit title 144 16 440 352)" || fail "title: the letters are squares: the font was not found"
above "$(lit title 144 16 440 680)" 0.05 || fail "title: no score line"
has_window_icon "$window" "$prefix/share/icons/hicolor/64x64/apps/tolvarenk.png" ||
  fail "title: the window does not have the game's icon"

xdotool mousemove --sync $((left + 512)) $((top + 384)) click 1
sleep 1.5
shot split
is_green_panel split 20 150 || fail "split: no left panel"
is_green_panel split 1000 150 || fail "split: no right panel"
is_black split 511 384 || fail "split: no gap between the two panels"
above 0.08 "$(lit split 144 16 440 352)" || fail "split: the title is still shown"
above "$(lit split 16 16 1004 111)" 0.02 || fail "split: no score above the right panel"
sleep 0.5
shot split.later
[ "$(changed split split.later)" -gt 0 ] || fail "split: the vessels do not move"

xdotool key --window "$window" space
sleep 0.5
shot paused.1
sleep 0.5
shot paused.2
[ "$(changed paused.1 paused.2)" -eq 0 ] || fail "paused: the vessels still move"
above "$(brightness paused.2 1024 200 0 280)" "$(($(brightness split 1024 200 0 280) + 3))" ||
  fail "paused: no banner"
quit_game play
log="$work/play.log"
[ "$(grep -c '^vessel size : ' "$log")" -eq 17 ] || fail "play: expected 17 vessel size lines"
grep -q '^grain size : [0-9]* \* 1 = [0-9]*$' "$log" || fail "play: no grain size line"
grep -q '^game init' "$log" || fail "play: no game init line"
grep -q 'font.tga' "$log" && fail "play: a message about the font"
grep -qi 'sanitizer\|runtime error' "$log" && fail "play: sanitizer report"

# -- a resized window: clicks hit the panel drawn under the pointer
start_game resized "$game"
xdotool windowsize --sync "$window" 1600 768
sleep 0.5
# The picture now sits 288 pixels in from the left: drawing-area x 200 is left of the panel.
xdotool mousemove --sync $((left + 288 + 200)) $((top + 384)) click 1
sleep 1
shot resized.miss 1600 768
above "$(lit resized.miss 144 16 $((288 + 440)) 352)" 0.10 || fail "resized: a click beside the panel split it"
xdotool mousemove --sync $((left + 288 + 700)) $((top + 384)) click 1
sleep 1.5
shot resized.hit 1600 768
is_green_panel resized.hit $((288 + 20)) 150 || fail "resized: a click on the panel did not split it"
is_black resized.hit 100 384 || fail "resized: no black bar beside the picture"
quit_game resized

# -- a window resized far past any screen: the game turns it back and plays on. Without a
# window manager the X server takes any size; at 32,766 x 32,766 the software renderer's
# present used to overrun the X client library's buffers and abort.
start_game huge "$game"
xdotool windowsize "$window" 32766 32766
sleep 1.5
kill -0 "$game_pid" 2>/dev/null || fail "huge: the game died at 32,766 x 32,766"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -le 8192 ] && [ "$HEIGHT" -le 8192 ] || fail "huge: the window stayed $WIDTH x $HEIGHT"
quit_game huge

# -- a missing or broken font: glyphs are solid squares
broken="$work/broken"
cp -r "$prefix" "$broken"
# A FIFO in the font's place must not hold up the start: no writer ever comes. A font in
# none of its places is told with every place looked in.
for variant in missing truncated fifo; do
  rm -f "$broken/$font"
  case $variant in
    missing)
      says="font.tga: missing (looked in $broken/$programs/font.tga, $broken/$font)"
      ;;
    truncated)
      head -c 5000 "$prefix/$font" >"$broken/$font"
      says="font $broken/$font: truncated"
      ;;
    fifo)
      mkfifo "$broken/$font"
      says="font $broken/$font: not a regular file"
      ;;
  esac
  start_game "font.$variant" "$broken/$programs/tolvarenk"
  shot "font.$variant"
  above "$(lit "font.$variant" 80 16 440 680)" 0.9 || fail "font $variant: SCORE is not solid squares"
  quit_game "font.$variant"
  grep -qF "tolvarenk: $says" "$work/font.$variant.log" &&
    grep -q "^tolvarenk: .*; glyphs are drawn as squares$" "$work/font.$variant.log" ||
    fail "font $variant: no line saying what is wrong with the font"
done

# -- no font faces at all: no banner, the game goes on
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/no-fonts.conf"
start_game no-face "$game" FONTCONFIG_FILE="$work/no-fonts.conf"
xdotool key --window "$window" space
sleep 0.5
shot no-face
above "$(lit no-face 144 16 440 352)" 0.10 || fail "no face: the title is gone"
quit_game no-face

# -- no usable OpenGL: exit code 1 with a message saying what failed
for variant in old-gl no-glx; do
  if [ $variant = no-glx ]; then
    start_x 1700x1000 -extension GLX
    settings=()
  else
    settings=(MESA_GL_VERSION_OVERRIDE=3.0)
  fi
  # Where the X server can show it, the message box waits for its button: press it.
  env "${settings[@]}" "$game" 2>"$work/$variant.log" &
  game_pid=$!
  for _ in $(seq 200); do
    kill -0 "$game_pid" 2>/dev/null || break
    box=$(xdotool search --onlyvisible --name '^tolvarenk cannot start$' 2>/dev/null | head -n1 || true)
    [ -n "$box" ] && xdotool key --window "$box" Return 2>/dev/null
    sleep 0.1
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    kill -9 "$game_pid"
    fail "$variant: still running 20 s after failing to start"
  fi
  code=0
  wait "$game_pid" || code=$?
  game_pid=
  [ "$code" -eq 1 ] || fail "$variant: exit code $code, expected 1"
  grep -q '^tolvarenk: cannot .*' "$work/$variant.log" || fail "$variant: no message"
done

# -- no display: said at once with exit code 1, not played unseen by SDL's offscreen driver
no_server=1000
while [ -e "/tmp/.X11-unix/X$no_server" ] || [ -e "/tmp/.X$no_server-lock" ]; do
  no_server=$((no_server + 1))
done
for variant in unset no-server; do
  if [ $variant = unset ]; then display=(-u DISPLAY); else display=("DISPLAY=:$no_server"); fi
  code=0
  timeout 5 env -u SDL_VIDEODRIVER "${display[@]}" "$game" 2>"$work/display.$variant.log" || code=$?
  [ "$code" -eq 1 ] || fail "display $variant: exit code $code, expected 1 within 5 s"
  grep -q '^tolvarenk: cannot open a display: ' "$work/display.$variant.log" ||
    fail "display $variant: no message"
done
# Asked for by name, the offscreen driver plays (and ends cleanly on SIGTERM); the dummy
# driver has no OpenGL, which is what it must say.
code=0
timeout --preserve-status -s TERM 3 env -u DISPLAY SDL_VIDEODRIVER=offscreen "$game" --log - \
  2>"$work/display.offscreen.log" || code=$?
[ "$code" -eq 0 ] || fail "offscreen by name: exit code $code"
grep -q '^game init' "$work/display.offscreen.log" || fail "offscreen by name: the game did not start"
code=0
timeout 5 env -u DISPLAY SDL_VIDEODRIVER=dummy "$game" 2>"$work/display.dummy.log" || code=$?
[ "$code" -eq 1 ] || fail "dummy by name: exit code $code"
grep -q '^tolvarenk: cannot open a display' "$work/display.dummy.log" &&
  fail "dummy by name: refused as no display"
grep -q '^tolvarenk: cannot ' "$work/display.dummy.log" || fail "dummy by name: no message"

echo "all end-to-end checks passed"
