#!/usr/bin/env bash
# Runs every benchmark once, briefly, from the normal build in build/ (builds nothing):
# fails if the benchmark program fails or any benchmark reports an error.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
bench=$root/build/bench/tolvarenk-bench
if [ ! -x "$bench" ]; then
  echo "bench-smoke: $bench is missing; run scripts/build.sh first" >&2
  exit 1
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The drawing benchmarks draw into pictures in memory: no display is needed.
"$bench" --benchmark_min_time=0.01 2>&1 | tee "$log"
if grep -q 'ERROR OCCURRED' "$log"; then
  echo "bench-smoke: a benchmark reported an error" >&2
  exit 1
fi
