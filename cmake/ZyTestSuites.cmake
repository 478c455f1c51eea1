# zy_discover_test_suites(<target> [PROPERTIES <name> <value>...]
#                         [SUITE_TIMEOUTS <suite> <seconds>...]): one test
# per GoogleTest suite of <target>, listed from the built program when ctest
# starts; a suite named in SUITE_TIMEOUTS gets that timeout. Each test process pays the sanitizers' start-up and exit scan, which
# cost more than most tests themselves; a suite's tests share one process.
set(ZY_LIST_TEST_SUITES ${CMAKE_CURRENT_LIST_DIR}/ZyListTestSuites.cmake)

function(zy_discover_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES;SUITE_TIMEOUTS")
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(program [==[$<TARGET_FILE:${target}>]==])
set(properties [==[${arg_PROPERTIES}]==])
set(suite_timeouts [==[${arg_SUITE_TIMEOUTS}]==])
include([==[${ZY_LIST_TEST_SUITES}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
