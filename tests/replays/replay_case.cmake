# Plays a recording of the corpus, as it is or altered, through one program and checks the
# exit code, standard error and standard output.
#   PROGRAM     the program; ARGS its arguments before the recording's name, |-separated
#               (the recording's name is put where ARGS says @)
#   RECORDING   the corpus recording
#   ALTER       none; check (the second check line's last digit changed); frames (the maker
#               names the frames version after this one); cut (cut off after the third check)
#   COPY        where the altered copy goes
#   EXIT        the expected exit code
#   STDERR      the exact standard error expected ("" for none); @ stands for the copy's name
#   STDOUT      the standard output expected without its line end: SUMMARY for the recording's
#               summary comment, VERIFIED for "verified N frames" of that summary's N, or as is
#   ABSENT      if set, a file the run must not leave (a picture of a replay that parted)
cmake_minimum_required(VERSION 3.25)
file(READ ${RECORDING} text)
string(REGEX MATCH "# (frames ([0-9]+) [^\n]*)\n$" summaryLine "${text}")
set(summary ${CMAKE_MATCH_1})
set(framesRun ${CMAKE_MATCH_2})

if(ALTER STREQUAL "check")
  string(REGEX MATCHALL "[0-9]+ check [0-9a-f]+\n" checks "${text}")
  list(GET checks 1 check)
  string(REGEX MATCH "(.)\n$" last "${check}")
  if(CMAKE_MATCH_1 STREQUAL "0")
    string(REGEX REPLACE ".\n$" "1\n" changed "${check}")
  else()
    string(REGEX REPLACE ".\n$" "0\n" changed "${check}")
  endif()
  string(REPLACE "${check}" "${changed}" text "${text}")
elseif(ALTER STREQUAL "frames")
  string(REGEX MATCH "maker [^\n]* frames ([0-9]+)\n" maker "${text}")
  math(EXPR other "${CMAKE_MATCH_1} + 1")
  string(REGEX REPLACE "(maker [^\n]*) frames [0-9]+\n" "\\1 frames ${other}\n" text "${text}")
elseif(ALTER STREQUAL "cut")
  string(REGEX MATCHALL "[0-9]+ check [0-9a-f]+\n" checks "${text}")
  list(GET checks 2 check)
  string(FIND "${text}" "${check}" at)
  string(LENGTH "${check}" length)
  math(EXPR end "${at} + ${length}")
  string(SUBSTRING "${text}" 0 ${end} text)
endif()
file(WRITE ${COPY} "${text}")

if(DEFINED ABSENT)
  file(REMOVE ${ABSENT})
endif()
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "@" "${COPY}" args "${args}")
execute_process(COMMAND ${PROGRAM} ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
string(REGEX REPLACE "\n$" "" out "${out}")
# A long run of the renderer tells its progress; that is not what is checked.
string(REGEX REPLACE "tolvarenk-render: frame [0-9]+ of [0-9]+, [0-9]+ frames/s\n" "" err "${err}")
string(REGEX REPLACE "\n$" "" err "${err}")
string(REPLACE "@" "${COPY}" STDERR "${STDERR}")
if(STDOUT STREQUAL "SUMMARY")
  set(STDOUT "${summary}")
elseif(STDOUT STREQUAL "VERIFIED")
  set(STDOUT "verified ${framesRun} frames")
endif()
set(report "${PROGRAM} ${args}\n exit ${code}\n stdout: ${out}\n stderr: ${err}")
if(NOT code STREQUAL EXIT)
  message(FATAL_ERROR "expected exit code ${EXIT}\n${report}")
endif()
if(NOT err STREQUAL STDERR)
  message(FATAL_ERROR "expected on standard error: '${STDERR}'\n${report}")
endif()
if(NOT out STREQUAL STDOUT)
  message(FATAL_ERROR "expected on standard output: '${STDOUT}'\n${report}")
endif()
if(DEFINED ABSENT AND EXISTS ${ABSENT})
  message(FATAL_ERROR "${ABSENT} was written\n${report}")
endif()
