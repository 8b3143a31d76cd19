# Sourced: runs Windows programs under wine in a fresh prefix of their own that never asks
# anything (no Mono, no Gecko), kept in a temporary folder and removed at the end.
#   start_wine           makes the prefix and starts its server
#   win PROGRAM ARGS...  runs one program; its exit code passes through
#   stop_wine            ends the server and removes the prefix

wine_loader=/usr/lib/wine/wine64
[ -x "$wine_loader" ] || wine_loader=$(command -v wine)

start_wine() {
  WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tolvarenk-wine.XXXXXX")
  export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  # The server and its helpers outlive the programs; with their output kept away from our
  # pipes, reading a program's output never waits for them.
  wineserver -p </dev/null >/dev/null 2>&1
  "$wine_loader" wineboot --init </dev/null >/dev/null 2>&1
  # Without a window manager a managed window takes seconds to close.
  "$wine_loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
}

win() {
  "$wine_loader" "$@"
}

stop_wine() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  wineserver -k </dev/null >/dev/null 2>&1 || true
  wineserver -w </dev/null >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
  WINEPREFIX=
}
