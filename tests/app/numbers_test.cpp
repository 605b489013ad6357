/*
 * Pins how a double becomes text and how a word becomes a double, each as a table run against one
 * function.
 */
#include <gtest/gtest.h>

#include "app/Numbers.h"

namespace app {
namespace {

TEST(Numbers, MessagesAndTheTraceWriteNumbersShortAndWhole) {
  struct Case {
    double v;
    const char* text;
  };
  // Up to four decimals are written: 0.1 + 0.2 is slightly above 0.3 and comes out as 0.3.
  // Negative zero loses its sign.
  const Case cases[] = {
      {0, "0"},         {-0.0, "0"},          {12, "12"},       {-3.5, "-3.5"},
      {0.1 + 0.2, "0.3"}, {33.33333, "33.3333"}, {2147483647, "2147483647"},
      // Too large for four decimals to be exact: the shortest form that reads back.
      {1e15, "1e+15"},  {-1e300, "-1e+300"},   {1.5e308, "1.5e+308"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatNumber(c.v), c.text) << c.text;
}

TEST(Numbers, OnlyWholeWordsThatAreFiniteNumbersParse) {
  struct Case {
    const char* word;
    std::optional<double> v;
  };
  // 1e309 overflows a double, so it is refused rather than read as infinity.
  const Case cases[] = {
      {"12", 12},       {"+3", 3},          {"-3.5", -3.5},        {"1e3", 1000},
      {"1e308", 1e308}, {"1e309", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
      {"", std::nullopt}, {"12ms", std::nullopt}, {"0x10", std::nullopt}, {"++1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseNumber(c.word), c.v) << c.word;
}

}  // namespace
}  // namespace app
