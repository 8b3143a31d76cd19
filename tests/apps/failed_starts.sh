#!/usr/bin/env bash
# Every program that fails before its session really starts, with a file the player keeps
# already at each of its outputs: no display, the dummy video driver (no OpenGL), a bad
# script, no frame to draw. The program must fail, and every file must stay byte for byte
# as it was, with none added.
# Usage: failed_starts.sh game|runner|renderer PROGRAM BAD_SCRIPT
set -u
kind=$1
program=$2
bad_script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

listing() { (cd "$work/run" && find . -printf '%p %y\n' | sort && find . -type f -exec md5sum {} + | sort); }

# start NAME ENVIRONMENT... -- ARGUMENTS...: with kept files at every output named in the
# arguments (those ending in .kept), the program must exit non-zero and change nothing.
start() {
  local name=$1
  shift
  local environment=()
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  rm -rf "$work/run"
  mkdir "$work/run"
  cd "$work/run" || exit 1
  cp "$bad_script" bad.script
  printf 'seed 4\n2 left 512 384\n' >good.script
  printf 'seed 4\n0 key 27\n' >quits.script
  local arg
  for arg in "$@"; do
    [[ $arg == *.kept ]] && printf 'seed 9\n5 left 512 384\n# kept by the player\n' >"$arg"
  done
  local before after code
  before=$(listing)
  env "${environment[@]}" "$program" "$@" >"$work/out.txt" 2>"$work/err.txt" </dev/null
  code=$?
  after=$(listing)
  cd "$work" || exit 1
  if [ "$code" -eq 0 ] || [ "$before" != "$after" ]; then
    echo "FAIL $kind $name: exit $code, '$(cat "$work/err.txt")'" >&2
    diff <(echo "$before") <(echo "$after") >&2
    failed=$((failed + 1))
  else
    echo "ok   $kind $name: exit $code, $(head -n1 "$work/err.txt")"
  fi
}

case $kind in
  game)
    for output in "--record rec.kept" "--log log.kept" "--record rec.kept --log log.kept" \
      "--record new.script --log new.log"; do
      # shellcheck disable=SC2086
      {
        start "no display, $output" -u DISPLAY -- --seed 3 $output
        start "a display no server holds, $output" DISPLAY=:93 -- --seed 3 $output
        start "dummy driver, $output" SDL_VIDEODRIVER=dummy -- --seed 3 $output
        start "bad script, $output" -u DISPLAY -- --replay bad.script $output
      }
    done
    ;;
  runner)
    start "bad script" -- --frames 5 --script bad.script --log log.kept
    start "unreadable script" -- --frames 5 --script absent.script --log log.kept
    ;;
  renderer)
    for output in "--png a.kept" "--webp b.kept" "--png a.kept --webp b.kept --log c.kept" \
      "--png new.png --webp new.webp --log new.log"; do
      # shellcheck disable=SC2086
      {
        start "bad script, $output" -- --frames 5 --script bad.script $output
        start "0 frames, $output" -- --frames 0 --script good.script $output
      }
    done
    # The script quits before frame 0: nothing is drawn, so no picture is written.
    start "no frame run, pictures" -- --frames 5 --script quits.script --png a.kept --webp b.kept
    ;;
  *) echo "no such program kind: $kind" >&2; exit 2 ;;
esac
[ "$failed" -eq 0 ]
