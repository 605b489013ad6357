// Counts heap allocations made through operator new in this test program.
#pragma once

#include <cstdint>

namespace eng::test {

uint64_t allocationCount();

}  // namespace eng::test
