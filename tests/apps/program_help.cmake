# --help prints the usage, then a line for every option the usage names, and whatever else
# the program must tell (EXPECTED, separated by |), on standard output, and exits 0.
#   cmake -DPROGRAM=path -DNAME=tolvarenk "-DEXPECTED=controls:|F11" -P program_help.cmake
execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "${NAME} --help: exit ${code}, stderr: ${err}")
endif()
if(NOT out MATCHES "^usage: ${NAME} ")
  message(FATAL_ERROR "${NAME} --help does not start with its usage:\n${out}")
endif()
# The usage is everything before the first blank line.
string(FIND "${out}" "\n\n" usage_end)
string(SUBSTRING "${out}" 0 ${usage_end} usage)
string(REGEX MATCHALL "--[a-z][a-z-]*" options "${usage}")
list(REMOVE_DUPLICATES options)
foreach(option ${options})
  if(NOT out MATCHES "\n  ${option}[ \n]")
    message(FATAL_ERROR "${NAME} --help does not explain ${option}:\n${out}")
  endif()
endforeach()
string(REPLACE "|" ";" expected "${EXPECTED}")
foreach(text ${expected})
  string(FIND "${out}" "${text}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${NAME} --help does not tell '${text}':\n${out}")
  endif()
endforeach()
