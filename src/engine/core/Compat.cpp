/*
 * Converts doubles to and from text, through the standard library where it handles floating point
 * and otherwise through strtod and snprintf.
 */
#include "engine/core/Compat.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace eng::compat {

#if defined(__cpp_lib_to_chars)
std::from_chars_result from_chars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
std::to_chars_result to_chars(char* first, char* last, double value) { return std::to_chars(first, last, value); }
#else
std::from_chars_result from_chars(const char* first, const char* last, double& value) {
  return own::from_chars(first, last, value);
}
std::to_chars_result to_chars(char* first, char* last, double value) { return own::to_chars(first, last, value); }
#endif

namespace own {

namespace {

bool isDigit(const char* p, const char* last) { return p < last && std::isdigit(static_cast<unsigned char>(*p)); }

// Length of `word` at `p`, in any case, or 0.
size_t wordAt(const char* p, const char* last, const char* word) {
  // Only the input is lowered, so `word` has to be given in lower case.
  const size_t n = std::strlen(word);
  if (size_t(last - p) < n) return 0;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(p[i])) != word[i]) return 0;
  return n;
}

std::to_chars_result put(char* first, char* last, const char* text) {
  const size_t n = std::strlen(text);
  // A buffer that is too small is left unwritten. On success no terminating zero is added.
  if (size_t(last - first) < n) return {last, std::errc::value_too_large};
  std::memcpy(first, text, n);
  return {first + n, std::errc()};
}

}  // namespace

std::from_chars_result from_chars(const char* first, const char* last, double& value) {
  const char* p = first;
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  // The longer word is tried first, or "infinity" would match as "inf" and leave "inity" unread.
  if (size_t n = wordAt(p, last, "infinity") ? 8 : wordAt(p, last, "inf")) {
    value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return {p + n, std::errc()};
  }
  if (wordAt(p, last, "nan")) {
    p += 3;
    if (p < last && *p == '(') {
      // The tail counts only when it is closed: "nan(12)" is consumed whole, "nan(12" ends after
      // "nan".
      const char* q = p + 1;
      while (q < last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
      if (q < last && *q == ')') p = q + 1;
    }
    value = negative ? -std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::quiet_NaN();
    return {p, std::errc()};
  }
  size_t digits = 0;
  for (; isDigit(p, last); ++p) ++digits;
  if (p < last && *p == '.') {
    ++p;
    for (; isDigit(p, last); ++p) ++digits;
  }
  // "-" and "." fail here with `value` untouched, while "5." and ".5" pass.
  if (digits == 0) return {first, std::errc::invalid_argument};
  if (p < last && (*p == 'e' || *p == 'E')) {
    // An exponent without digits is left unread: "2e+" gives 2 and ends at the "e".
    const char* e = p + 1;
    if (e < last && (*e == '+' || *e == '-')) ++e;
    if (isDigit(e, last)) {
      while (isDigit(e, last)) ++e;
      p = e;
    }
  }
  const std::string text(first, p);  // strtod needs the end marked; the C locale reads '.'
  errno = 0;
  const double v = std::strtod(text.c_str(), nullptr);
  // strtod may also set ERANGE for a subnormal result, which is still usable, so only overflow to
  // infinity or underflow to zero is refused.
  if (errno == ERANGE && (std::isinf(v) || v == 0)) return {p, std::errc::result_out_of_range};
  value = v;
  return {p, std::errc()};
}

std::to_chars_result to_chars(char* first, char* last, double value) {
  if (std::isnan(value)) return put(first, last, std::signbit(value) ? "-nan" : "nan");
  if (std::isinf(value)) return put(first, last, value < 0 ? "-inf" : "inf");
  // The fewest significant digits that read back, then fixed or scientific, whichever is
  // shorter (fixed on a tie).
  char sci[40];
  // Counts digits after the point, so 0 to 16 means 1 to 17 significant digits, and 17 are enough
  // for any double.
  int precision = 0;
  for (; precision < 17; ++precision) {
    std::snprintf(sci, sizeof sci, "%.*e", precision, value);
    if (std::strtod(sci, nullptr) == value) break;
  }
  const int exponent = std::atoi(std::strchr(sci, 'e') + 1);
  char fixed[400];
  // 1234.5 is "1.2345e+03": precision 4 less exponent 3 leaves one decimal. 100000 needs none, and
  // there "1e+05" wins by one character. The smallest double takes 324 decimals, hence the large
  // buffer.
  std::snprintf(fixed, sizeof fixed, "%.*f", precision > exponent ? precision - exponent : 0, value);
  const bool useFixed = std::strlen(fixed) <= std::strlen(sci) && std::strtod(fixed, nullptr) == value;
  return put(first, last, useFixed ? fixed : sci);
}

}  // namespace own

}  // namespace eng::compat
