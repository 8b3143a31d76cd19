# Runs the runner once and checks its exit code, standard error and standard output.
#   RUNNER   the program
#   ARGS     its arguments, separated by |
#   EXIT     the expected exit code
#   STDERR   a regular expression standard error must match (empty: must be empty)
#   STDOUT   the exact standard output expected, without its last line end
#   STDOUT_FILE  if set, standard output goes to this file instead and is not compared
string(REPLACE "|" ";" args "${ARGS}")
if(DEFINED STDOUT_FILE)
  execute_process(COMMAND ${RUNNER} ${args}
                  RESULT_VARIABLE code OUTPUT_FILE ${STDOUT_FILE} ERROR_VARIABLE err)
  set(out "")
else()
  execute_process(COMMAND ${RUNNER} ${args}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "\n$" "" out "${out}")
endif()
set(report "tolvarenk-sim ${args}\n exit ${code}\n stdout: ${out}\n stderr: ${err}")
if(NOT code STREQUAL EXIT)
  message(FATAL_ERROR "expected exit code ${EXIT}\n${report}")
endif()
if(STDERR STREQUAL "")
  if(NOT err STREQUAL "")
    message(FATAL_ERROR "expected nothing on standard error\n${report}")
  endif()
elseif(NOT err MATCHES "${STDERR}")
  message(FATAL_ERROR "standard error does not match '${STDERR}'\n${report}")
endif()
if(NOT out STREQUAL STDOUT)
  message(FATAL_ERROR "expected standard output '${STDOUT}'\n${report}")
endif()
