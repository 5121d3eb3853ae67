# vt_program(Name SOURCES a.cpp ... LIBS lib ...)
# One executable per program, named exactly as the program, into build/bin.
function(vt_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS} vt_platform)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VT_BIN_DIR})
  set_property(GLOBAL APPEND PROPERTY VT_PROGRAMS ${name})
endfunction()

# vt_test(name SOURCES a.cpp ... LIBS lib ... [LABELS label ...])
# A GoogleTest executable (kept out of build/bin) registered with CTest. Tests run
# with build/bin as their working directory and with the headless backend, so a
# program test can start the programs by name as the menu does. LABELS gives
# every test of the executable these CTest labels (ctest -L label).
function(vt_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/test-bin)
  target_compile_definitions(${name} PRIVATE VT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VT_BIN_DIR="${VT_BIN_DIR}")
  set(labels)
  if(T_LABELS)
    set(labels LABELS "${T_LABELS}")
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${VT_BIN_DIR}
    PROPERTIES ENVIRONMENT "VT_BACKEND=headless" ${labels}
    DISCOVERY_TIMEOUT 60)
endfunction()

# vt_bench(name SOURCES a.cpp ... LIBS lib ...)
function(vt_bench name)
  if(NOT VT_BUILD_BENCH)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench-bin)
  target_compile_definitions(${name} PRIVATE VT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VT_BIN_DIR="${VT_BIN_DIR}")
endfunction()
