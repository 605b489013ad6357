# cmake -DEXE=PROGRAM -DOUT=FILE [-DENV=VAR=VALUE;...] -P SuiteTestsList.cmake: writes FILE,
# the ctest lines of one test per GoogleTest suite of PROGRAM (see SuiteTests.cmake).
execute_process(COMMAND ${EXE} --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${rc}):\n${listing}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  # A suite's line is its name and a dot (a typed suite adds "  # TypeParam = ..."); its
  # tests follow, indented.
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.( .*)?$")
    set(suite ${CMAKE_MATCH_1})
    string(APPEND script "add_test([==[${suite}]==] [==[${EXE}]==] [==[--gtest_filter=${suite}.*]==])\n")
    # A filter that picked no test would pass: that fails instead.
    string(APPEND script "set_tests_properties([==[${suite}]==] PROPERTIES FAIL_REGULAR_EXPRESSION [==[Running 0 tests]==]")
    if(ENV)
      string(APPEND script " ENVIRONMENT [==[${ENV}]==]")
    endif()
    string(APPEND script ")\n")
  endif()
endforeach()
if(script STREQUAL "")
  message(FATAL_ERROR "${EXE} lists no tests")
endif()
file(WRITE ${OUT} "${script}")
