# The browser build: emscripten, with the libraries built for WebAssembly as static archives
# under US_WEB_DEPS ({include,lib}); threads for the sound makers (the page must be
# cross-origin isolated); fetch() instead of libcurl; no tests or benchmarks.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "US_WEB needs emscripten: configure with emcmake cmake")
endif()
set(US_WEB_DEPS "" CACHE PATH "Prefix of the libraries built for the browser")
set(US_BENCH OFF CACHE BOOL "Build the benchmarks" FORCE)
option(US_WEB_PROFILING "Keep function names in the page's module, for profiling it in the browser" OFF)
set(US_NET_LIB "")
set(US_PLATFORM_EXCLUDE "/Curl[^/]*\\.cpp$")  # the browser fetches; libcurl is not there

# Exceptions and threads on every compile and link.
add_compile_options(-fexceptions -pthread)
add_link_options(-fexceptions -pthread)
# -O2, as the desktop build: -O3 painted the first activity no faster, and its link (binaryen
# at -O3) took twice as long for a larger module.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Imported target -> archives (in link order) and include folders under the prefix.
set(us_web_libs
    "CAIRO|cairo pixman-1 freetype png16 z|cairo pixman-1 freetype2 libpng16"
    "PNG|png16 z|libpng16"
    "SDL|SDL2_mixer SDL2|SDL2"
    "PUGIXML|pugixml|")
foreach(row ${us_web_libs})
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 name)
  list(GET row 1 archives)
  list(GET row 2 folders)
  separate_arguments(archives)
  separate_arguments(folders)
  set(paths "")
  foreach(a ${archives})
    set(p ${US_WEB_DEPS}/lib/lib${a}.a)
    if(NOT EXISTS ${p})
      message(FATAL_ERROR "US_WEB_DEPS (${US_WEB_DEPS}) has no ${p}: build the browser's libraries first")
    endif()
    list(APPEND paths ${p})
  endforeach()
  set(includes ${US_WEB_DEPS}/include)
  foreach(f ${folders})
    list(APPEND includes ${US_WEB_DEPS}/include/${f})
  endforeach()
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                        INTERFACE_LINK_LIBRARIES "${paths}")
endforeach()
add_library(Threads::Threads INTERFACE IMPORTED)
# The picture decoder is header only: the prefix's copy, else the system's.
find_path(STB_INCLUDE_DIRS stb_image.h PATHS ${US_WEB_DEPS}/include/stb /usr/include/stb NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# JavaScript exceptions make every call that may throw, from a function with something to
# clean up, go through a JavaScript trampoline (invoke_*). Only the engine (the painters'
# threads that cannot start) and the ad code catch; every other library is compiled with
# no landing pads, so its calls are plain calls. A throw still passes through them, to a
# catch that none of them has. A `catch` in such a library would be compiled away, so the
# configure step refuses one.
set(US_WEB_CATCHING engine engine_sdl promo)
function(us_web_ignore_exceptions)
  get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY" OR t IN_LIST US_WEB_CATCHING)
      continue()
    endif()
    get_target_property(sources ${t} SOURCES)
    foreach(src ${sources})
      if(src MATCHES "\\.(cpp|h)$" AND EXISTS ${src})
        file(STRINGS ${src} catches REGEX "catch *\\(")
        if(catches)
          message(FATAL_ERROR "${src} catches an exception, which library ${t} is compiled without: "
                              "add ${t} to US_WEB_CATCHING in cmake/Web.cmake")
        endif()
      endif()
    endforeach()
    target_compile_options(${t} PRIVATE -fignore-exceptions)
  endforeach()
endfunction()

# Every worker of the pool loads the module before the game's main() runs, so a small machine
# gets a smaller pool: eight from four cores up, twice the cores below that, never under
# four. (Loading them while main() runs instead brought the first frame no sooner on two
# cores: the art library's thread then waits for its worker.) On two cores the game asks for one sound maker, the picture loader and the photo's
# thread, and paints on the browser's thread alone; on more, painters and bands take what is
# left and paint on fewer threads when the pool is spent.
set(US_WEB_POOL "Math.max(4,Math.min(8,2*(navigator.hardwareConcurrency||2)))")

# The page: our shell, WebGL for SDL's renderer, Web Audio for SDL's audio (resumed at the
# first touch), a pool of workers for the sound makers, the picture decoder, the photo and
# the bands of a big picture. A thread beyond the pool fails at once (the picture is then
# drawn by fewer) instead of waiting for a worker that the browser's thread, blocked in a
# join, could never start.
function(us_web_page target)
  file(GLOB page_src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp)
  add_executable(${target} ${page_src})
  target_link_libraries(${target} PRIVATE app)
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  us_web_ignore_exceptions()
  set(shell ${CMAKE_SOURCE_DIR}/web/shell.html)
  # SDL's audio needs the two functions; the pool's size is a JavaScript expression. A
  # response file keeps their '$', brackets and commas away from the shell.
  set(rsp ${CMAKE_BINARY_DIR}/page-link.rsp)
  file(WRITE ${rsp} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[$autoResumeAudioContext,$dynCall]\n"
                    "-sPTHREAD_POOL_SIZE=${US_WEB_POOL}\n")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell} ${rsp})
  target_link_options(${target} PRIVATE
    --shell-file ${shell} -sMINIFY_HTML=0
    -sPTHREAD_POOL_SIZE_STRICT=2 -sINITIAL_MEMORY=384MB
    -sMAX_WEBGL_VERSION=2 -lGL @${rsp})
  # US_WEB_PROFILING keeps the functions' names in the module for the browser's profiler.
  if(US_WEB_PROFILING)
    target_link_options(${target} PRIVATE --profiling-funcs)
  endif()
  # The optimising link runs emscripten's JavaScript tools, which look for Debian's node modules.
  set_property(TARGET ${target} PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
endfunction()
