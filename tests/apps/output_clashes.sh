#!/usr/bin/env bash
# Every output of a program named after its script or after another of its outputs, by the
# same name, by ./name, through a hard link and through a symbolic link, and two outputs
# named after one new file: each must be refused with exit code 2 before anything is
# written, every file in the folder as it was and no file added.
# Usage: output_clashes.sh game|runner|renderer PROGRAM
set -u
kind=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
# The program's input option, its outputs, and what else a run needs. The game is run with
# no display: were a clash let through, it would stop at the window, with another code.
case $kind in
  game) input=--replay outputs=(--record --log) extra=() launch=(env -u DISPLAY "$program") ;;
  runner) input=--script outputs=(--log) extra=(--frames 20) launch=("$program") ;;
  renderer) input=--script outputs=(--png --webp --log) extra=(--frames 20) launch=("$program") ;;
  *) echo "no such program kind: $kind" >&2; exit 2 ;;
esac

listing() { (cd "$work/run" && find . -printf '%p %y %l\n' | sort && find . -type f -exec md5sum {} + | sort); }

# clash OUTPUT TARGET WAY: OUTPUT names TARGET (the script, another output's file, or a
# file no one has made yet) the WAY given.
clash() {
  local output=$1 target=$2 way=$3
  rm -rf "$work/run"
  mkdir "$work/run"
  cd "$work/run" || exit 1
  printf 'seed 4\n2 left 512 384\n' >s.script
  local args=("$input" s.script) file
  for other in "${outputs[@]}"; do
    [ "$other" = "$output" ] && continue
    file=${other#--}.out
    if [ "$other" = "$target" ] || [ "$target" = new ]; then
      [ "$target" = new ] && file=fresh.out || printf 'kept by the player\n' >"$file"
      args+=("$other" "$file")
    fi
  done
  local name
  case $target in
    script) name=s.script ;;
    new) name=fresh.out ;;
    *) name=${target#--}.out ;;
  esac
  case $way in
    name) ;;
    dot) name=./$name ;;
    hard) ln "$name" hard.link; name=hard.link ;;
    symbolic) ln -s "$name" symbolic.link; name=symbolic.link ;;
  esac
  # The renderer needs a picture to draw: a new one, which the refusal must not leave behind.
  if [ "$kind" = renderer ] && [[ " ${args[*]} $output " != *" --png "* ]] &&
    [[ " ${args[*]} $output " != *" --webp "* ]]; then
    args+=(--png drawn.png)
  fi
  local before
  before=$(listing)
  "${launch[@]}" "${args[@]}" "${extra[@]}" "$output" "$name" >out.txt 2>err.txt </dev/null
  local code=$?
  local err
  err=$(cat err.txt)
  rm out.txt err.txt
  local after
  after=$(listing)
  cd "$work" || exit 1
  if [ "$code" -ne 2 ] || [[ $err != *refused* ]] || [ "$before" != "$after" ]; then
    echo "FAIL $kind $output onto $target by $way: exit $code, '$err'" >&2
    diff <(echo "$before") <(echo "$after") >&2
    failed=$((failed + 1))
  else
    echo "ok   $kind $output onto $target by $way: $err"
  fi
}

for output in "${outputs[@]}"; do
  for target in script "${outputs[@]}"; do
    [ "$target" = "$output" ] && continue
    for way in name dot hard symbolic; do clash "$output" "$target" "$way"; done
  done
  [ "${#outputs[@]}" -gt 1 ] && clash "$output" new name
done
[ "$failed" -eq 0 ]
