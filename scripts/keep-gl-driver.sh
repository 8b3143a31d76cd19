#!/usr/bin/env bash
# Runs one sanitizer-built test program with Mesa's GL driver loaded from the start, so
# that it stays loaded until the process ends. Unloaded at exit, the driver's memory
# would be reported as leaked from an unknown module that no suppression can name;
# loaded, it is still reachable and the leak check stays on for everything else.
# The ASan runtime must come first among preloaded libraries.
# Usage: keep-gl-driver.sh PROGRAM [ARGS...]   (sanitize.sh makes it the test launcher)
asan=$(gcc -print-file-name=libasan.so)
driver=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
if [ -f "$asan" ] && [ -f "$driver" ]; then
  export LD_PRELOAD="$asan:$driver${LD_PRELOAD:+:$LD_PRELOAD}"
fi
exec "$@"
