#!/usr/bin/env bash
# The runner given files that are not what they seem: a log that is the script under another
# name, a log that cannot be written, a script far over the size limit.
#   file_faults.sh RUNNER CASE
set -u
runner=$1
case=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1

fail() {
  echo "FAIL $case: $*" >&2
  exit 1
}

# run EXIT PATTERN ARGS...: the runner must exit with EXIT and say PATTERN (an extended
# regular expression; empty: say nothing) on standard error.
run() {
  local want=$1 pattern=$2
  shift 2
  "$runner" "$@" >out.txt 2>err.txt
  local code=$?
  [ "$code" -eq "$want" ] || fail "exit $code, expected $want; stderr: $(cat err.txt)"
  if [ -z "$pattern" ]; then
    [ ! -s err.txt ] || fail "expected nothing on standard error, got: $(cat err.txt)"
  else
    grep -qE -- "$pattern" err.txt || fail "standard error '$(cat err.txt)' does not say '$pattern'"
  fi
}

printf '2 left 512 384\n30 key 32\n' >play.script
cp play.script kept.script

# The script must come through byte for byte, and no log file may be left behind.
expect_script_untouched() {
  cmp -s play.script kept.script || fail "the script was written over: $(od -c play.script | head -3)"
}

refused_as_script() {
  run 2 "the log $1 is the script itself: refused" --seed 1 --frames 40 --script play.script --log "$1"
  [ ! -s out.txt ] || fail "the run went ahead: $(cat out.txt)"
  expect_script_untouched
}

case $case in
  log_is_the_script) refused_as_script play.script ;;
  log_is_the_script_by_another_path)
    mkdir sub
    refused_as_script "sub/../play.script"
    ;;
  log_is_a_hard_link_to_the_script)
    ln play.script linked.log
    refused_as_script linked.log
    ;;
  log_is_a_symbolic_link_to_the_script)
    ln -s "$dir/play.script" pointing.log
    refused_as_script pointing.log
    [ -L pointing.log ] || fail "the link was replaced"
    ;;
  log_beside_a_copy_of_the_script)
    # Same bytes, another file: written as usual, its old contents gone.
    printf 'old contents that must go\n%.0s' $(seq 100) >copy.log
    cp play.script copy.script
    run 0 "" --seed 1 --frames 40 --script copy.script --log copy.log
    expect_script_untouched
    grep -q "vessel size" copy.log || fail "the log was not written: $(head -c 200 copy.log)"
    ! grep -q "old contents" copy.log || fail "the log kept its old contents"
    ;;
  log_to_a_full_device)
    run 1 "cannot write log /dev/full: No space left on device" --seed 1 --frames 5 --log /dev/full
    [ "$(cat out.txt)" = "frames 5 vessels 1 score 0 over 0" ] || fail "stdout: $(cat out.txt)"
    ;;
  huge_sparse_script)
    truncate -s 200M huge.script
    run 2 "huge.script: script too large \(209715200 bytes, at most 4194304\)" \
      --seed 1 --frames 5 --script huge.script
    ;;
  huge_script_through_a_pipe)
    # A pipe has no size to ask for; only that it is over the limit can be said.
    run 2 "script too large \(more than 4 MiB\)" --seed 1 --frames 5 --script /dev/stdin \
      < <(head -c 5000000 /dev/zero)
    ;;
  *) fail "no such case" ;;
esac
echo "ok $case"
