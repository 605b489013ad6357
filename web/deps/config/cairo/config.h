/* cairo's configuration for WebAssembly with threads (little-endian, 32-bit), as its
   configure script finds it under emscripten with our FreeType; checked in instead of
   configuring, which takes a minute of emcc checks. Only what the library's sources read. */
#define ATOMIC_OP_NEEDS_MEMORY_BARRIER 1
#define CAIRO_HAS_PTHREAD 1
#define CAIRO_HAS_REAL_PTHREAD 1
#define HAS_PIXMAN_GLYPHS 1
#define HAVE_BYTESWAP_H 1
#define HAVE_CLOCK_GETTIME 1
#define HAVE_CTIME_R 1
#define HAVE_CXX11_ATOMIC_PRIMITIVES 1
#define HAVE_FT_DONE_MM_VAR 1
#define HAVE_FT_GET_VAR_DESIGN_COORDINATES 1
#define HAVE_FT_GET_X11_FONT_FORMAT 1
#define HAVE_FT_GLYPHSLOT_EMBOLDEN 1
#define HAVE_FT_GLYPHSLOT_OBLIQUE 1
#define HAVE_FT_LIBRARY_SETLCDFILTER 1
#define HAVE_FT_LOAD_SFNT_TABLE 1
#define HAVE_GMTIME_R 1
#define HAVE_INTTYPES_H 1
#define HAVE_LOCALTIME_R 1
#define HAVE_NEWLOCALE 1
#define HAVE_STDINT_H 1
#define HAVE_STRTOD_L 1
#define HAVE_UINT64_T 1
#define HAVE_UNISTD_H 1
#define HAVE_XLOCALE_H 1
#define HAVE___UINT128_T 1
#define SIZEOF_INT 4
#define SIZEOF_LONG 4
#define SIZEOF_LONG_LONG 8
#define SIZEOF_VOID_P 4
#define WARN_UNUSED_RESULT __attribute__((__warn_unused_result__))
#ifndef _GNU_SOURCE
# define _GNU_SOURCE 1 /* strtod_l, newlocale */
#endif
