# Each library and the test program compile as a few large sources (unity batches): the
# game's, cairo's and GoogleTest's headers are parsed once a batch instead of once a file,
# which on a small machine is most of a build. Names local to a file are kept distinct
# within its library, so any batching compiles; a file that cannot share a batch is listed
# where its target is made, with the reason.
option(US_UNITY "Compile each library and the tests in batches of sources" ON)
set(US_UNITY_BATCH 16 CACHE STRING "Sources in one batch")
set(CMAKE_UNITY_BUILD ${US_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${US_UNITY_BATCH})

# us_unity_alone(FILE...): FILEs compile on their own, outside any batch.
function(us_unity_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
