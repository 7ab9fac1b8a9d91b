/*
 * Checks two text helpers with tables of cases: one fills placeholders in a text, the other pads a
 * number.
 */
#include <gtest/gtest.h>

#include "foundation/Value.h"
#include "foundation/misc/IntToString.h"
#include "foundation/misc/StringUtils.h"

using foundation::Value;
using vantrel::misc::IntToString;
using vantrel::misc::StringUtils;

// The digit after the dollar sign is not used as an index, and just one digit is taken: $12
// becomes x2. A missing parameter gives empty text, one that is not a string gives null.
TEST(StringUtils, FillsPlaceholdersInOrderOfAppearance) {
  struct Case {
    const char* text;
    foundation::ValueArray params;
    const char* expected;
  } cases[] = {
      {"$1 of $2", {"3", "10"}, "3 of 10"},
      {"$1 of $2", {"3"}, "3 of "},
      {"$1 of $2", {3, "10"}, "null of 10"},
      {"$2 $1", {"a", "b"}, "a b"},
      {"$12", {"x"}, "x2"},
      {"$$1 $ $a 5$", {"x"}, "$x $ $a 5$"},
      {"$1 and $1", {}, " and "},
      {"plain text", {"unused"}, "plain text"},
      {"$0$9", {Value(), true}, "nullnull"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringUtils::format(c.text, c.params), c.expected) << c.text;
  EXPECT_EQ(StringUtils::format("$1!"), "!");
}

// Zeros go in front of the minus sign, which counts towards the length: -5 at length 3 gives 0-5.
TEST(IntToString, PadsWithLeadingZeros) {
  struct Case {
    int value, length;
    const char* expected;
  } cases[] = {{7, 2, "07"}, {123, 2, "123"}, {5, 0, "5"}, {-5, 3, "0-5"}, {0, 3, "000"}, {9, -1, "9"}};
  for (const auto& c : cases) EXPECT_EQ(IntToString::intToString(c.value, c.length), c.expected) << c.value;
}
