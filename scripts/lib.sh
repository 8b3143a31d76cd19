# Sourced by every script of the project: where the tree is, how many jobs to run, how a
# build folder is configured and built, and the sanitizers' settings.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# TOLV_JOBS bounds every build and every parallel run; all cores by default.
jobs=${TOLV_JOBS:-$(nproc)}

# configure [--through WRAPPER] BUILD [CMAKE_ARGUMENT...]: configures the tree into BUILD with
# Ninja, RelWithDebInfo unless an argument says otherwise; WRAPPER runs cmake (emcmake).
configure() {
  local through=()
  if [ "$1" = --through ]; then
    through=("$2")
    shift 2
  fi
  local build=$1
  shift
  "${through[@]}" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" \
    >/dev/null
}

# build_targets BUILD [TARGET...]: builds those targets of BUILD, or all of them.
build_targets() {
  local build=$1
  shift
  if [ $# -eq 0 ]; then
    cmake --build "$build" --parallel "$jobs"
  else
    cmake --build "$build" --parallel "$jobs" --target "$@"
  fi
}

# What a run under the address, leak and undefined-behaviour checks reports and stops on:
# leaks are errors except those inside the system libraries listed in the suppression file.
use_sanitizer_settings() {
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$root/scripts/lsan-system-libraries.supp:print_suppressions=0
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
}
