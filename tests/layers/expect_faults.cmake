# Runs the include check on the small tree that breaks each rule once and fails unless the
# check fails too, naming every one of the faults.
#   cmake -DCHECK=check_includes.cmake -DROOT=<fixture tree> -P expect_faults.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -P ${CHECK}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(code EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with upward includes")
endif()
set(expected
  "shape/rock.h: includes game/vessel.h, a layer above shape/"
  "session/input.cpp: includes <SDL.h>, a window system below platform/"
  "render/screen.cpp: includes tests/session/case_name.h from tests/"
  "apps/one/main.cpp: includes apps/two/options.h, another apps/ folder's own file"
  "render/screen.cpp: includes <SDL.h>, a window system below platform/"
  "render/screen.cpp: includes <GLES3/gl3.h>, a graphics API below platform/"
  "session/frame.cpp: includes render/gfx.h, a layer above session/"
  "7 includes run up a layer")
foreach(line ${expected})
  string(FIND "${out}${err}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the check did not report: ${line}\nit said:\n${out}${err}")
  endif()
endforeach()
