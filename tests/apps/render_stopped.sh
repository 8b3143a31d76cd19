#!/usr/bin/env bash
# The renderer stopped by an interrupt and by a terminate signal in the middle of a long run,
# with a picture and an animation already at its outputs: it must end within a second, as
# stopped by that signal, and leave both files byte for byte as they were, with nothing
# half written beside them.
# Usage: render_stopped.sh RENDERER
set -u
# Job control, so that the programs started in the background do not inherit the interrupt
# and quit signals ignored, as a script's background jobs otherwise do.
set -m
renderer=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0

printf 'kept picture\n' >a.png
printf 'kept animation\n' >b.webp
listing() { ls -l --time-style=+ . | grep -v ' err.txt$\|^total' && md5sum a.png b.webp; }
before=$(listing)
for signal in INT TERM; do
  "$renderer" --seed 2 --frames 1000000 --png a.png --webp b.webp >out.txt 2>err.txt &
  pid=$!
  sleep 2
  kill -s "$signal" "$pid"
  sent=$(date +%s%N)
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
  took=$((($(date +%s%N) - sent) / 1000000))
  code=0
  kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; code=killed; }
  wait "$pid" 2>/dev/null || code=${code/#0/$?}
  want=$((128 + $(kill -l "$signal")))
  rm out.txt
  after=$(listing)
  if [ "$code" != "$want" ] || [ "$took" -ge 1000 ] || [ "$before" != "$after" ]; then
    echo "FAIL SIG$signal: exit $code (expected $want) $took ms after the signal; $(cat err.txt)" >&2
    diff <(echo "$before") <(echo "$after") >&2
    failed=$((failed + 1))
  else
    echo "ok   SIG$signal: stopped $took ms after the signal, exit $code: $(tail -n1 err.txt)"
  fi
  rm err.txt
done
[ "$failed" -eq 0 ]
