# Run by ctest (see ZyTestSuites.cmake): adds one test per suite that
# ${program} lists, named <program>.<suite> (two programs may have a suite of
# the same name), running that suite's tests, with ${properties} set and the
# timeout that ${suite_timeouts} (suite, seconds, ...) gives the suite.
get_filename_component(name "${program}" NAME)
if(NOT EXISTS "${program}")
  add_test("${name}_NOT_BUILT" "${name}_NOT_BUILT")
  return()
endif()
execute_process(COMMAND "${program}" --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${program} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # Suite lines end in a dot (a typed or parameterised suite adds a comment);
  # the tests under them are indented.
  if(line MATCHES "^([^ #]+)\\.( +#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    add_test("${name}.${suite}" "${program}" "--gtest_filter=${suite}.*")
    if(properties)
      set_tests_properties("${name}.${suite}" PROPERTIES ${properties})
    endif()
    list(FIND suite_timeouts "${suite}" at)
    if(at GREATER_EQUAL 0)
      math(EXPR at "${at} + 1")
      list(GET suite_timeouts ${at} seconds)
      set_tests_properties("${name}.${suite}" PROPERTIES TIMEOUT ${seconds})
    endif()
  endif()
endforeach()
