// A fuzz target's own checks: a broken promise aborts, so that libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void check(bool ok, const char* reader, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "%s: %s\n", reader, what);
  std::abort();
}

}  // namespace fuzz
