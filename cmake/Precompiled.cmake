# Most of a source's compile time goes into the standard headers it includes: each library and
# the tests parse them once, into a precompiled header. Only standard and GoogleTest headers go
# in, so what a file may include from the game is still checked by its own includes.
set(US_PRECOMPILED_STD
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <utility> <variant> <vector>)
option(US_PRECOMPILE "Precompile the standard headers for each library and the tests" ON)

function(us_precompile target)
  if(US_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE ${US_PRECOMPILED_STD} ${ARGN})
  endif()
endfunction()
