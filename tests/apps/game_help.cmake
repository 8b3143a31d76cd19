# --help prints the usage, every option and the controls on standard output, and exits 0.
execute_process(COMMAND ${GAME} --help RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "tolvarenk --help: exit ${code}, stderr: ${err}")
endif()
foreach(expected "^usage: tolvarenk " "--seed S" "--record FILE" "--replay FILE" "--fullscreen"
                 "--log FILE" "--version" "controls:" "left click" "right click" "F11" "Escape")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "tolvarenk --help does not tell '${expected}':\n${out}")
  endif()
endforeach()
