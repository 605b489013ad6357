/*
 * Converts game times and doubles to text and words back to numbers. The two double formats differ
 * in purpose: one is rounded for reading, the other keeps the exact value.
 */
#include "app/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Compat.h"

namespace app {

std::string formatMs(eng::Micros t) {
  const bool neg = t < 0;
  const eng::Micros a = neg ? -t : t;
  std::string out = (neg ? "-" : "") + std::to_string(a / 1000);
  if (const eng::Micros frac = a % 1000) {
    char buf[8];
    // Padding to three digits keeps the place value: 1005 microseconds give "1" and ".005". The
    // fraction is not zero here, so trimming zeros stops at a digit.
    std::snprintf(buf, sizeof buf, ".%03lld", static_cast<long long>(frac));
    std::string f = buf;
    while (f.back() == '0') f.pop_back();
    out += f;
  }
  return out;
}

std::string formatNumber(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
  // Beyond what four decimals show exactly: the shortest form that reads back ("1e+300").
  if (std::fabs(v) >= 1e15) return formatExact(v);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  // The point stops the trimming above, so 100 goes from "100.0000" to "100." and then "100".
  if (s.back() == '.') s.pop_back();
  // A tiny negative such as -0.00001 rounds to "-0.0000" and is trimmed to "-0".
  if (s == "-0") s = "0";
  return s;
}

std::string formatExact(double v) {
  char buf[64];
  auto r = eng::compat::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::optional<double> parseNumber(std::string_view word) {
  if (word.empty()) return std::nullopt;
  if (word.front() == '+') word.remove_prefix(1);
  double v = 0;
  auto r = eng::compat::from_chars(word.data(), word.data() + word.size(), v);
  // A word read only in part, such as "12ms", is refused, and so is a value that is not finite.
  if (r.ec != std::errc() || r.ptr != word.data() + word.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace app
