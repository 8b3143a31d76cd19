# Sourced by every test that plays the game in an X server it starts: the scratch folder,
# the cleanup of the server, the game and a window manager, the failure report, and
# starting and ending the game ($game; a test may define its own start_game instead).
# After sourcing, start the server with start_x (x_server.sh).

work=$(mktemp -d)
xvfb_pids=()
wm_pid=
game_pid=

cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Says what failed, with the end of every program's standard error and log (without the
# start-up's size lines) and of every script.
fail() {
  echo "FAIL: $*" >&2
  for f in "$work"/*.err "$work"/*.log "$work"/*.script; do
    [ -f "$f" ] && { echo "--- $f" >&2; grep -v ' size :' "$f" | tail -20 >&2; }
  done
  exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/x_server.sh"

# Starts the game with the given arguments, its output in $work/NAME.out and .err; sets
# window, left and top.
start_game() {
  local name=$1
  shift
  "$game" "$@" >"$work/$name.out" 2>"$work/$name.err" &
  game_pid=$!
  window=$(timeout 15 xdotool search --sync --onlyvisible --name '^tolvarenk$' | head -n1) ||
    fail "$name: no window appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  left=$X
  top=$Y
}

# Ends the game with Escape. Only the key's press is sent: the game ends on the press, and its
# window may be gone before a release could reach it, which X refuses as a bad window.
press_escape() {
  xdotool keydown --window "$window" Escape
}

# Waits up to $2 seconds for the game to end; it must end with exit code 0.
wait_game() {
  local name=$1 seconds=$2
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "$name: still running"
  local code=0
  wait "$game_pid" || code=$?
  game_pid=
  [ "$code" -eq 0 ] || fail "$name: exit code $code"
}
