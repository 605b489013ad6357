# us_suite_tests(TARGET [ENVIRONMENT VAR=VALUE...]): one ctest test per GoogleTest suite of
# TARGET, found by listing the built program's tests after each link. A suite runs its tests
# in one process, as GoogleTest itself runs them: under the sanitizers a process's start and
# its leak check at exit cost more than most of the tests they would hold alone.
# `ctest -R Suite` runs a suite; the program's own --gtest_filter picks one test.
function(us_suite_tests target)
  cmake_parse_arguments(arg "" "" "ENVIRONMENT" ${ARGN})
  set(listed ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  set(guard ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${target}> -DOUT=${listed} "-DENV=${arg_ENVIRONMENT}"
            -P ${CMAKE_SOURCE_DIR}/cmake/SuiteTestsList.cmake
    BYPRODUCTS ${listed} VERBATIM)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/SuiteTestsList.cmake)
  # Before the first build there is no list: ctest then reports the program as not built.
  file(WRITE ${guard} "if(EXISTS \"${listed}\")\n  include(\"${listed}\")\nelse()\n"
       "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${guard})
endfunction()
