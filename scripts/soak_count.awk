# Reads the runner's trace, one frame a line, and prints
#   frames vessel-frames paused-frames largest-row
# taking each frame's vessel count and pause flag by their names, from the part of the line
# before the vessels. A line without them stops the count with an error: the trace changed.
function field(name,   key) {
  key = "\"" name "\":"
  if (!match(head, key "-?[0-9]+")) {
    printf "trace line %d has no %s field\n", NR, name > "/dev/stderr"
    broken = 1
    exit 3
  }
  return substr(head, RSTART + length(key), RLENGTH - length(key)) + 0
}
{
  head = $0
  sub(/"v":.*/, "", head)
  count = field("count")
  paused = field("paused")
  frames++
  if (paused == 0) vesselFrames += count; else pausedFrames++
  if (count > top) top = count
}
END {
  if (broken) exit 3
  printf "%d %d %d %d", frames, vesselFrames, pausedFrames, top
}
