# The runner starts up as the game does: its log begins with the very lines the game writes
# to standard error before its window opens (the slots' size lines, then the records'
# six). The game is run where it can have no window, so it stops right after them.
#   cmake -DGAME=... -DRUNNER=... -DLOG=... -P same_start_up_log.cmake
set(ENV{SDL_VIDEODRIVER} "no-such-driver")
execute_process(COMMAND ${GAME} --log - RESULT_VARIABLE game_exit ERROR_VARIABLE game_log
                OUTPUT_QUIET)
if(game_exit EQUAL 0)
  message(FATAL_ERROR "the game started without a video system")
endif()
string(REGEX REPLACE "tolvarenk: cannot start the video system[^\n]*\n$" "" game_log
       "${game_log}")
string(REGEX MATCHALL "\n" game_lines "${game_log}")
list(LENGTH game_lines count)
if(count LESS 7)
  message(FATAL_ERROR "the game wrote only ${count} start-up lines:\n${game_log}")
endif()

file(REMOVE ${LOG})
execute_process(COMMAND ${RUNNER} --seed 1 --frames 0 --log ${LOG} RESULT_VARIABLE runner_exit
                OUTPUT_QUIET)
if(NOT runner_exit EQUAL 0)
  message(FATAL_ERROR "the runner failed with ${runner_exit}")
endif()
file(READ ${LOG} runner_log)
string(LENGTH "${game_log}" length)
string(SUBSTRING "${runner_log}" 0 ${length} runner_start)
if(NOT runner_start STREQUAL game_log)
  message(FATAL_ERROR "the runner's log starts\n${runner_start}\nthe game's start-up is\n${game_log}")
endif()
