# The decoding and contract code shared by the fuzz targets and by the replay tests of
# their findings (built in every build, fuzzing or not). Included from both folders.
if(NOT TARGET fuzz_drivers AND TARGET game AND TARGET session_script)
  add_library(fuzz_drivers STATIC
    ${PROJECT_SOURCE_DIR}/fuzz/world_ops.cpp
    ${PROJECT_SOURCE_DIR}/fuzz/script_check.cpp)
  target_include_directories(fuzz_drivers PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(fuzz_drivers PUBLIC game session_script)
endif()
