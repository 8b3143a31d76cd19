cmake_minimum_required(VERSION 3.25)
# The frames version changes exactly when the golden traces do. golden/frames.txt pairs each
# frames version with the hash of the golden traces it gives; the one in session/maker.h
# must be its last line, with the traces' hash of today.
#   SOURCE   the source tree
#   PRINT    if set, prints "VERSION HASH" of the tree as it stands instead of checking
set(golden ${SOURCE}/tests/sim/golden)

file(STRINGS ${SOURCE}/session/maker.h line REGEX "kFramesVersion = [0-9]+")
string(REGEX MATCH "kFramesVersion = [0-9]+" line "${line}")
string(REGEX MATCH "[0-9]+$" version "${line}")
if(version STREQUAL "")
  message(FATAL_ERROR "no kFramesVersion in session/maker.h")
endif()

# The traces in their list's order, each by its name and its SHA-256, then all of that.
file(STRINGS ${golden}/traces.txt entries REGEX "^[a-z]")
set(listing "")
foreach(entry ${entries})
  string(REGEX REPLACE " .*" "" name "${entry}")
  file(SHA256 ${golden}/${name}.jsonl hash)
  string(APPEND listing "${name} ${hash}\n")
endforeach()
string(SHA256 traces "${listing}")

if(DEFINED PRINT)
  message("${version} ${traces}")
  return()
endif()

file(STRINGS ${golden}/frames.txt pairs REGEX "^[0-9]")
set(last "")
set(seen "")
foreach(pair ${pairs})
  string(REPLACE " " ";" fields "${pair}")
  list(GET fields 0 pairVersion)
  list(GET fields 1 pairHash)
  if(pairHash IN_LIST seen)
    message(FATAL_ERROR "frames version ${pairVersion} gives the traces of an earlier version: "
                        "a frames version is raised only when the frames change")
  endif()
  list(APPEND seen ${pairHash})
  set(last ${pairVersion})
  set(lastHash ${pairHash})
endforeach()
if(NOT last STREQUAL version)
  message(FATAL_ERROR "kFramesVersion is ${version} but golden/frames.txt ends with version "
                      "'${last}': tests/sim/record_golden.sh records the traces of a new one")
endif()
if(NOT lastHash STREQUAL traces)
  message(FATAL_ERROR "the golden traces changed while the frames version stayed ${version}: "
                      "recordings of frames ${version} would no longer replay. Raise "
                      "kFramesVersion in session/maker.h and run tests/sim/record_golden.sh, "
                      "or undo the change to the frames")
endif()
message("frames ${version}: the golden traces are that version's")
