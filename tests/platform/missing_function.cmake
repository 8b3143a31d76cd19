# The contract check made from the fixture's header must fail to link against a backend
# that lacks one of its functions, and say which.
#   cmake -DCXX=<compiler> -DCONTRACT=contract.cmake -DFIXTURE=<folder> -DWORK=<folder> -P ...
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -DHEADER=${FIXTURE}/platform/platform.h
                        -DINCLUDE=platform/platform.h -DOUTPUT=${WORK}/contract.cpp
                        -P ${CONTRACT}
                RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "the contract program could not be made")
endif()
execute_process(COMMAND ${CXX} -std=c++20 -I${FIXTURE} ${WORK}/contract.cpp ${FIXTURE}/backend.cpp
                        -o ${WORK}/contract
                RESULT_VARIABLE linked OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(linked EQUAL 0)
  message(FATAL_ERROR "a backend without PlatformClose passed the contract check")
endif()
if(NOT "${out}${err}" MATCHES "PlatformClose")
  message(FATAL_ERROR "the failure does not name PlatformClose:\n${out}${err}")
endif()
if("${out}${err}" MATCHES "PlatformOpen")
  message(FATAL_ERROR "the failure names PlatformOpen, which the backend has:\n${out}${err}")
endif()
