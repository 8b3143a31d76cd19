#!/usr/bin/env bash
# Fuzzes the world and the runner's script parser with libFuzzer (clang) in build-fuzz/:
# each target for a bounded time (TOLV_FUZZ_SECONDS, 60 by default), both at once when
# there are two cores, starting from the committed seed corpus in fuzz/corpus/. The whole
# build carries coverage and the address and undefined-behaviour checks.
# An input that breaks something is left in build-fuzz/findings/<target>/; it belongs in
# tests/fuzz_regressions/<target>/, where the normal build replays it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$root/build-fuzz
seconds=${TOLV_FUZZ_SECONDS:-60}
targets=(world script)

configure "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DTOLV_FUZZ=ON -DTOLV_SANITIZE=ON -DTOLV_RENDER=OFF -DTOLV_BENCH=OFF
build_targets "$build" "${targets[@]/#/fuzz-}"

use_sanitizer_settings

# Two jobs run both targets side by side; one runs them in turn.
parallel=$(( jobs >= 2 ? 1 : 0 ))
status=0
pids=()
for target in "${targets[@]}"; do
  work=$build/corpus/$target
  findings=$build/findings/$target
  mkdir -p "$work" "$findings"
  run=("$build/fuzz/fuzz-$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048
       -max_len=2048 -print_final_stats=1 -artifact_prefix="$findings/" "$work" "$root/fuzz/corpus/$target")
  if [ "$parallel" -eq 1 ]; then
    "${run[@]}" >"$build/fuzz-$target.log" 2>&1 &
    pids+=($!)
  else
    "${run[@]}" >"$build/fuzz-$target.log" 2>&1 || status=1
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

for target in "${targets[@]}"; do
  log=$build/fuzz-$target.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)
  corpus=$(find "$build/corpus/$target" "$root/fuzz/corpus/$target" -type f | wc -l)
  echo "fuzz-$target: ${seconds} s, ${runs:-?} inputs, ${coverage:-cov: ?}, corpus $corpus files"
  if ls "$build/findings/$target"/* >/dev/null 2>&1; then
    echo "fuzz-$target found inputs that break it:" >&2
    ls "$build/findings/$target"/* >&2
    tail -n 40 "$log" >&2
    status=1
  fi
done
exit "$status"
