# Replays a recorded game and compares its trace with the recording, byte for byte.
#   RUNNER SEED FRAMES SCRIPT  what to run
#   EXPECTED                   the recorded trace
#   OUTPUT                     where this run's trace goes
execute_process(COMMAND ${RUNNER} --seed ${SEED} --frames ${FRAMES} --script ${SCRIPT} --trace --check
                RESULT_VARIABLE code OUTPUT_FILE ${OUTPUT} ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "tolvarenk-sim failed with exit code ${code}: ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  file(STRINGS ${OUTPUT} got)
  file(STRINGS ${EXPECTED} want)
  list(LENGTH got gotCount)
  list(LENGTH want wantCount)
  set(line 0)
  while(line LESS gotCount AND line LESS wantCount)
    list(GET got ${line} a)
    list(GET want ${line} b)
    if(NOT a STREQUAL b)
      break()
    endif()
    math(EXPR line "${line} + 1")
  endwhile()
  math(EXPR shown "${line} + 1")
  message(FATAL_ERROR "trace differs from ${EXPECTED} at line ${shown} "
                      "(${gotCount} lines against ${wantCount}); this run is in ${OUTPUT}")
endif()
