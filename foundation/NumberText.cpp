/*
 * Converts between numbers and text. Output rounds once through scientific notation, then
 * rearranges those digits into plain or exponent form; the double and float versions differ only
 * in digit count. Input reads a leading integer and clamps it while scanning.
 */
#include "foundation/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace foundation {

std::string generalNumber(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero also ends here, so it loses its sign.
  if (value == 0) return "0";
  // Round to `digits` significant digits once, then lay the digits out. The
  // rounded form and its digits stay in local buffers: most numbers' text
  // then fits a string's own room and converting one allocates nothing.
  char buf[64];
  // One digit stands before the point, hence digits - 1: 1234.5 at 7 digits gives "1.234500e+03".
  // The digit count must leave room in the buffer for sign, point and exponent.
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
  // buf: [-]d.ddddde[+-]xx
  const std::string_view s(buf);
  const bool negative = s[0] == '-';
  const size_t start = negative ? 1 : 0;
  const size_t ePos = std::min(s.find('e'), s.size());
  const int exponent = ePos < s.size() ? std::atoi(buf + ePos + 1) : 0;
  char digitChars[64];
  size_t count = 0;
  for (size_t i = start; i < ePos; ++i)
    if (s[i] != '.') digitChars[count++] = s[i];
  while (count > 1 && digitChars[count - 1] == '0') --count;
  const std::string_view mantissa(digitChars, count);

  std::string out = negative ? "-" : "";
  // The exponent is read after rounding, so 9999999.6 at 7 digits has become 1.000000e+07 and
  // prints as "1E+07".
  if (exponent >= digits || exponent < -5) {
    out += mantissa[0];
    if (mantissa.size() > 1) {
      out += '.';
      out.append(mantissa.substr(1));
    }
    char ebuf[16];
    std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += ebuf;
  } else if (exponent < 0) {
    out += "0.";
    // For 0.0012 the exponent is -3, so two zeros precede the digits "12".
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += mantissa;
  } else {
    size_t intDigits = static_cast<size_t>(exponent) + 1;
    // 1200 has digits "12" and four integer places, so two zeros are added; 12.5 has digits "125"
    // and two places, so the point falls inside.
    if (mantissa.size() <= intDigits) {
      out += mantissa;
      out.append(intDigits - mantissa.size(), '0');
    } else {
      out.append(mantissa.substr(0, intDigits));
      out += '.';
      out.append(mantissa.substr(intDigits));
    }
  }
  return out;
}

std::string numberToString(double value) { return generalNumber(value, 15); }
std::string floatToString(float value) { return generalNumber(static_cast<double>(value), 7); }

std::optional<int> parseLeadingInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  constexpr long long limit = 2147483648LL;
  long long value = 0;
  std::size_t digits = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits) {
    // Growth stops once the limit is reached, so the value stays below 21474836480 and cannot
    // overflow; further digits are still consumed.
    if (value < limit) value = value * 10 + (text[i] - '0');
  }
  if (digits == 0) return std::nullopt;
  // The negative range reaches one further than the positive, so the limit itself is allowed only
  // here.
  if (negative) return static_cast<int>(-std::min(value, limit));
  return static_cast<int>(std::min(value, limit - 1));
}

}  // namespace foundation
