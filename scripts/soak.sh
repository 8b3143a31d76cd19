#!/usr/bin/env bash
# Long sessions under the sanitizers: the runner from build-sanitize/ plays generated
# scripts (starts, splits up to sixteen vessels, removals, restarts, pauses, stray clicks)
# and checks the world after every frame. Fixed total work, spread over all cores:
# TOLV_SOAK_SESSIONS sessions of TOLV_SOAK_FRAMES frames (16 x 25,000 by default).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$root/build-sanitize
sessions=${TOLV_SOAK_SESSIONS:-16}
frames=${TOLV_SOAK_FRAMES:-25000}
minimum=2000000  # vessel-frames the soak must reach

configure "$build" -DTOLV_SANITIZE=ON -DTOLV_BENCH=OFF
build_targets "$build" tolvarenk-sim tolvarenk-scriptgen

work=$build/soak
rm -rf "$work"
mkdir -p "$work"
use_sanitizer_settings
export SIM=$build/apps/tolvarenk-sim/tolvarenk-sim GEN=$build/tools/script_gen/tolvarenk-scriptgen
export WORK=$work FRAMES=$frames COUNT_FRAMES=$root/scripts/soak_count.awk

# One session: its script, then the checked run. The trace's per-frame vessel count and
# pause flag give the vessel-frames actually simulated. Writes session-N.result:
#   exit-code frames vessel-frames paused-frames largest-row
session() {
  local n=$1 seed=$((1000 + $1))
  local script=$WORK/session-$n.script
  "$GEN" --seed "$seed" --frames "$FRAMES" >"$script"
  set +e
  "$SIM" --seed $((seed % 32768)) --frames "$FRAMES" --script "$script" --check --trace \
      2>"$WORK/session-$n.err" |
    awk -f "$COUNT_FRAMES" >"$WORK/session-$n.counts"
  local code=${PIPESTATUS[0]} counted=${PIPESTATUS[1]}
  set -e
  [ "$counted" -eq 0 ] || code=$counted
  echo "$code $(cat "$WORK/session-$n.counts")" >"$WORK/session-$n.result"
}
export -f session

start=$(date +%s)
seq 1 "$sessions" | xargs -P "$jobs" -I{} bash -c 'session {}'
elapsed=$(( $(date +%s) - start ))

status=0
total_frames=0 total_vf=0 total_paused=0
for n in $(seq 1 "$sessions"); do
  read -r code f vf paused top <"$work/session-$n.result"
  total_frames=$((total_frames + f)) total_vf=$((total_vf + vf))
  total_paused=$((total_paused + paused))
  if [ "$code" -ne 0 ] || [ "$f" -ne "$frames" ]; then
    echo "session $n (script $work/session-$n.script) failed, exit $code after $f frames:" >&2
    cat "$work/session-$n.err" >&2
    status=1
  fi
done
echo "soak: $sessions sessions, $total_frames frames, $total_vf vessel-frames simulated," \
  "$total_paused paused frames, ${elapsed} s on $jobs jobs"
if [ "$total_vf" -lt "$minimum" ]; then
  echo "soak: fewer than $minimum vessel-frames" >&2
  status=1
fi
exit "$status"
