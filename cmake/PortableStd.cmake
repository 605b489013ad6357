# Checks that the game's sources keep to what both of its standard libraries offer: the
# desktop's libstdc++ and the browser build's libc++ 13, which lacks the forms below. Their
# stand-ins live in src/engine/core/Compat.h, the one file allowed to name them.
# cmake -DUS_SRC=DIR -P PortableStd.cmake: fails naming each file and line that uses one.
set(us_missing_in_libcxx
    "std::jthread" "std::stop_token" "std::ranges::" "std::views::" "std::format\\(" "std::bit_cast"
    "std::source_location" "#include <coroutine>" "#include <format>" "#include <source_location>")
file(GLOB_RECURSE us_files "${US_SRC}/*.cpp" "${US_SRC}/*.h")
set(us_found "")
foreach(f ${us_files})
  if(f MATCHES "/engine/core/Compat\\.h$")
    continue()
  endif()
  file(STRINGS "${f}" us_lines)
  set(n 0)
  foreach(line IN LISTS us_lines)
    math(EXPR n "${n} + 1")
    foreach(form ${us_missing_in_libcxx})
      if(line MATCHES "${form}")
        string(APPEND us_found "\n  ${f}:${n}: ${form} (use the form in engine/core/Compat.h)")
      endif()
    endforeach()
  endforeach()
endforeach()
if(us_found)
  message(FATAL_ERROR "Not in the browser build's standard library:${us_found}")
endif()
