/*
 * Feeds printf-like formats to Sprintf::format and compares the whole output text. Tables of cases
 * go through expectAll, which carries on after a failing row. Problem reporting hangs on the
 * static switch Sprintf::DEBUG, so rows that expect silence must run while no DebugOn object is
 * alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Value.h"
#include "foundation/misc/Sprintf.h"

using foundation::Value;
using foundation::ValueArray;
using vantrel::misc::Sprintf;

namespace {

struct Case {
  const char* format;
  ValueArray args;
  std::string expected;
};

void expectAll(const std::vector<Case>& cases) {
  for (const auto& c : cases) EXPECT_EQ(Sprintf::format(c.format, c.args), c.expected) << c.format;
}

// Restores the switch even when an expectation fails.
struct DebugOn {
  DebugOn() { Sprintf::DEBUG = true; }
  ~DebugOn() { Sprintf::DEBUG = false; }
};

}  // namespace

// Fractions are cut towards zero. Precision counts digits without the sign, width counts the whole
// text: -7 under %8.3d becomes -007 and then gets four spaces. Zero with precision 0 prints
// nothing.
TEST(Sprintf, IntegersWidthsAndFlags) {
  expectAll({
      {"%02d:%02d:%02d", {1, 5, 9}, "01:05:09"},
      {"%5d|%-5d|%05d|%+d|% d", {42, 42, 42, 42, 42}, "   42|42   |00042|+42| 42"},
      {"%+ d|% +d", {3, 3}, "+3|+3"},
      {"%.3d|%8.3d", {7, -7}, "007|    -007"},
      {"%d|%i|%d", {-7.9, 3.99, -3.7}, "-7|3|-3"},
      {"%d|%.0d|%.0d", {0, 0, 5}, "0||5"},
      {"%5-d", {3}, "    3"},
      {"%d|%d|%d|%d|%d|%d", {true, "12", "", "abc", Value::array(), Value()}, "1|12|0|0|0|0"},
      {"%d", {}, "0"},
      {"%d", {4294967296.0}, "4294967296"},
      // A fraction that cuts to zero is printed without a sign.
      {"%d|%+d", {-0.5, -0.5}, "0|+0"},
  });
}

// The rows for 1.005 and 0.285 pin the rounding: C printf gives 1.00 for the first, and rounding
// the decimal text half up gives 0.29 for the second, so neither rule can stand in for it.
TEST(Sprintf, FixedPointWorksOnTheValueText) {
  expectAll({
      {"%01.2f", {4.5}, "4.50"},
      {"%01.2f", {0.99}, "0.99"},
      {"%01.2f", {0.99f}, "0.99"},
      {"%.2f|%.2f|%.2f", {1.005, 0.999, 0.285}, "1.01|1.00|0.28"},
      {"%.0f|%.0f|%#.0f", {2.5, 2.4, 2}, "3|2|2."},
      {"%f|%f|%f", {3, -1.5, -0.25}, "3.000000|-1.500000|-0.250000"},
      {"%8.2f|%-8.2f|%08.2f|%+.1f", {3.14159, 3.14159, -3.14159, 2}, "    3.14|3.14    |-0003.14|+2.0"},
      {"%.2f|%.3f", {9.999, "2.5"}, "10.00|2.500"},
      {"%f|%.2f", {}, "NaN.000000|NaN.00"},
      {"%.1f", {"abc"}, "NaN.0"},
      // Numbers whose general text has an exponent are written out first.
      {"%f|%f|%.3f", {1.5e-6, 1e-7, 1.5e-5}, "0.000002|0.000000|0.000"},
      {"%.1f", {1e20}, "100000000000000000000.0"},
  });
}

TEST(Sprintf, ExponentAndGeneral) {
  expectAll({
      {"%e|%e|%E", {12345.678, 100, 0.00125}, "1.234568e+04|1.000000e+02|1.250000E-03"},
      {"%e|%.1e", {-250, 1}, "-2.500000e+02|1.0e+00"},
      {"%10.2e|%-10.2e|", {12345.678, 12345.678}, "  1.23e+04|1.23e+04  |"},
      {"%e|%e", {0, 1e123}, "0.000000e+00|1.000000e+123"},
      {"%g|%g|%G|%g", {100, 1e20, 1e20, 1e-10}, "100.000000|1.000000e+20|1.000000E+20|0.000000"},
  });
}

// Zero and null give empty text. Negative values are cut, then shown as 32-bit two's complement:
// -2.5 becomes -2 and FFFFFFFE.
TEST(Sprintf, HexAndOctal) {
  expectAll({
      {"%x|%X|%#x|%#X", {255, 255, 255, 255}, "ff|FF|0xff|0XFF"},
      {"%x|%x|%.0x", {0, Value(), 255}, "||"},
      {"%x|%X", {-1, -2.5}, "ffffffff|FFFFFFFE"},
      {"%.4x|%6x|%-6x|", {10, 10, 10}, "000a|     a|a     |"},
      {"%x", {4294967296.0}, "100000000"},
      {"%o|%#o|%o|%.6o", {8, 8, 0, 8}, "FAIL|0FAIL||00FAIL"},
  });
}

// Width and precision count characters, not UTF-8 bytes: äö is four bytes and still gets two
// spaces under %4s. A missing argument reads as null.
TEST(Sprintf, TextsAndCharacters) {
  expectAll({
      {"%s and %s", {"a"}, "a and null"},
      {"%s|%s|%s|%s", {3.5, true, 0.1f, Value::array({1, 2})}, "3.5|true|0.100000001490116|1,2"},
      {"%.2s|%.0s|%.9s", {"abcdef", "abc", "abc"}, "ab|abc|abc"},
      {"%4s|%-4s|%+s|%04s", {"ab", "ab", "ab", "ab"}, "  ab|ab  |ab|  ab"},
      // Precision only cuts a text; it never zero-pads it.
      {"%.5s|%c", {"ab", ""}, "ab|"},
      {"%c|%C|%c", {"hello", "World"}, "h|W|n"},
      {"%.2s|%4s|%c", {"äöü", "äö", "ñx"}, "äö|  äö|ñ"},
  });
}

TEST(Sprintf, PercentAndArgumentOrder) {
  expectAll({
      {"100%% done", {}, "100% done"},
      {"%%%d%%", {5}, "%5%"},
      {"%5%|%s", {"x"}, "%|x"},
      {"no specs", {1, 2}, "no specs"},
      {"", {1}, ""},
      {"%s-%s", {1, 2, 3}, "1-2"},
  });
}

TEST(Sprintf, ProblemsAreSilentUnlessDebug) {
  expectAll({
      {"a%5", {1}, "a"},
      {"%zd", {4}, "4"},
      {"%5+d|%1..2d", {3, 4}, "    3|04"},
  });
  DebugOn debug;
  // The unsupported number is the character code less 48: z is 122 and gives 74, é is 233 and
  // gives 185. The position after "invalid format at" is no character offset: %5 starts at offset
  // 3 but reports 1.
  expectAll({
      {"a%", {}, "a** sprintf: invalid format at 0 **"},
      {"%d %5", {1}, "1 ** sprintf: invalid format at 1 **"},
      {"%z", {}, "** sprintf: 74 not supported **"},
      {"%é", {}, "** sprintf: 185 not supported **"},
      {"%5+", {}, "** sprintf: \"+\" came too late **"},
      {"%5 ", {}, "** sprintf: \" \" came too late **"},
      {"%1#", {}, "** sprintf: \"#\" came too late **"},
      {"%.2-", {}, "** sprintf: \"-\" came too late **"},
      {"%1.2.", {}, "** sprintf: \".\" came too late **"},
      // A conversion that succeeds shows no problem.
      {"%zd|%5-d", {4, 3}, "4|    3"},
  });
}

TEST(Sprintf, HugeFieldsAreBounded) {
  // Twenty nines do not fit a 64-bit integer, so the parsed width and precision must be capped,
  // not wrapped.
  std::string out = Sprintf::format("%99999999999999999999d|%.99999999999999999999d", {1, 2});
  EXPECT_LE(out.size(), 2 * 100000u + 1);
  EXPECT_EQ(out.substr(out.size() - 2), "02");
}
