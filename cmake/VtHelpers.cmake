# vt_program(Name SOURCES a.cpp ... LIBS lib ...)
# One executable per program, named exactly as the program, into build/bin.
function(vt_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS} vt_platform)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VT_BIN_DIR})
  set_property(GLOBAL APPEND PROPERTY VT_PROGRAMS ${name})
endfunction()

# vt_test(name SOURCES a.cpp ... LIBS lib ... [LABELS label ...] [SERIAL])
# A GoogleTest executable (kept out of build/bin) registered with CTest. Tests run
# with build/bin as their working directory and with the headless backend, so a
# program test can start the programs by name as the menu does. LABELS gives
# every test of the executable these CTest labels (ctest -L label); SERIAL runs
# each of its tests alone (one that types into the windows that have the
# keyboard, say).
function(vt_test name)
  cmake_parse_arguments(T "SERIAL" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/test-bin)
  target_compile_definitions(${name} PRIVATE VT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VT_BIN_DIR="${VT_BIN_DIR}")
  set(properties)
  if(T_LABELS)
    list(APPEND properties LABELS "${T_LABELS}")
  endif()
  if(T_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${VT_BIN_DIR}
    PROPERTIES ENVIRONMENT "VT_BACKEND=headless" ${properties}
    DISCOVERY_TIMEOUT 60)
endfunction()

# vt_bench(name SOURCES a.cpp ... LIBS lib ... [HEADLESS])
# A Google Benchmark executable, into build/bench-bin. HEADLESS gives it the
# benchmarks' main for the headless backend (bench/headless_main.cpp: run from
# build/bin, never a window) and bench/benchkit.h.
function(vt_bench name)
  if(NOT VT_BUILD_BENCH)
    return()
  endif()
  cmake_parse_arguments(B "HEADLESS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  if(B_HEADLESS)
    target_link_libraries(${name} PRIVATE vt_bench_headless_main)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench-bin)
  target_compile_definitions(${name} PRIVATE VT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VT_BIN_DIR="${VT_BIN_DIR}")
endfunction()
