# Sourced by the tests that play the game in a real X server. Needs $work (the test's
# scratch folder), fail() and an array xvfb_pids that the test's cleanup kills.

# Starts an X server (Xvfb) of screen size WIDTHxHEIGHT on a free display and points
# DISPLAY at it; further arguments go to Xvfb.
start_x() {
  local size=$1
  shift
  local fd_file="$work/display.${#xvfb_pids[@]}"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$fd_file" \
    >"$work/xvfb.${#xvfb_pids[@]}.out" 2>&1 &
  xvfb_pids+=($!)
  for _ in $(seq 100); do
    [ -s "$fd_file" ] && break
    sleep 0.05
  done
  [ -s "$fd_file" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$fd_file")"
}
