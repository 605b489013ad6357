# The checked builds. US_SANITIZE: AddressSanitizer (with LeakSanitizer) and
# UndefinedBehaviorSanitizer over everything, GCC or clang. US_FUZZ (clang only) is that build
# with the fuzz targets as libFuzzer programs too: what they read is instrumented for coverage
# (us_fuzzed), so one build runs the sanitizer tests and links the fuzzers. Only what they
# read: the coverage counts every branch and comparison, which would slow the tests that run
# the rest of the engine by half.
if(US_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "US_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  set(US_SANITIZE ON)  # for this configuration, whatever the cache holds
endif()

if(US_SANITIZE)
  # float-cast-overflow is not part of "undefined" in GCC: a double too large for the integer
  # it becomes (a frame number, a time) must stop the tests too.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  # -Og runs the game's code in the tests faster than -O0 for about the same compile time, and
  # keeps every check.
  # Position-dependent executables start quicker: the checks' static data need no relocation,
  # which every one of the many test processes would otherwise pay for.
  add_compile_options(-Og)
  add_link_options(-no-pie)
endif()

# us_fuzzed(TARGET [SOURCE...]): the code of TARGET, or only its SOURCEs (relative to the top),
# is what a fuzz target reads; libFuzzer follows its coverage.
function(us_fuzzed target)
  if(NOT US_FUZZ)
    return()
  endif()
  if(NOT ARGN)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    return()
  endif()
  list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/)
  # Such a source compiles alone, outside the library's batches and its precompiled header.
  set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES
                              COMPILE_OPTIONS -fsanitize=fuzzer-no-link SKIP_PRECOMPILE_HEADERS ON)
endfunction()
