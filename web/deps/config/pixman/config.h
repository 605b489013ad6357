/* pixman's configuration for WebAssembly with threads, as its meson build finds it under
   emscripten; checked in instead of configuring. No SIMD paths: WebAssembly has none of
   the ones pixman knows. */
#pragma once
#define HAVE_ALARM 1
#define HAVE_BUILTIN_CLZ 1
#define HAVE_FENV_H 1
#define HAVE_FLOAT128 1
#define HAVE_GCC_VECTOR_EXTENSIONS 1
#define HAVE_GETPAGESIZE 1
#define HAVE_GETTIMEOFDAY 1
#define HAVE_MMAP 1
#define HAVE_MPROTECT 1
#define HAVE_POSIX_MEMALIGN 1
#define HAVE_PTHREADS 1
#define HAVE_SIGACTION 1
#define HAVE_SYS_MMAN_H 1
#define HAVE_UNISTD_H 1
#define PACKAGE "pixman" /* what pixman-private.h checks for */
#define SIZEOF_LONG 4
#define TLS __thread
#define TOOLCHAIN_SUPPORTS_ATTRIBUTE_CONSTRUCTOR 1
