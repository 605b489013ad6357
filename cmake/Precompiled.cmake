# Most of a source's compile time goes into the standard headers it includes: they are parsed
# once, into a precompiled header. Only standard and GoogleTest headers go in, so what a file
# may include from the game is still checked by its own includes.
set(US_PRECOMPILED_STD
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <utility> <variant> <vector>)
option(US_PRECOMPILE "Precompile the standard headers for the libraries and the tests" ON)

# us_precompile(TARGET [HEADER...]): TARGET compiles with the standard headers precompiled.
# A precompiled header serves only sources compiled with the same flags, and the libraries
# differ only in SDL's definitions (those on SDL): the first library of each kind makes the
# header and the others reuse it. A target that adds HEADERs (the tests) makes its own. The
# page's libraries differ in their exceptions too, so each makes its own there.
function(us_precompile target)
  if(NOT US_PRECOMPILE)
    return()
  endif()
  if(ARGN OR US_WEB)
    target_precompile_headers(${target} PRIVATE ${US_PRECOMPILED_STD} ${ARGN})
    return()
  endif()
  get_target_property(libs ${target} LINK_LIBRARIES)
  set(kind us_pch)
  if(PkgConfig::SDL IN_LIST libs OR engine_sdl IN_LIST libs)
    string(APPEND kind _sdl)
  endif()
  get_property(maker GLOBAL PROPERTY ${kind})
  if(maker)
    target_precompile_headers(${target} REUSE_FROM ${maker})
  else()
    target_precompile_headers(${target} PRIVATE ${US_PRECOMPILED_STD})
    set_property(GLOBAL PROPERTY ${kind} ${target})
  endif()
endfunction()
