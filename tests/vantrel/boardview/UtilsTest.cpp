/*
 * Checks the board's small numeric helpers against fixed values: padding, rounding, angles,
 * distances, random ranges and a counter. The tables concentrate on edges such as halves, exact
 * multiples, a zero step and malformed dates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/geom/Point.h"
#include "foundation/misc/GlobalRandom.h"
#include "vantrel/graphics/Utils.h"

namespace boardviewtest {
namespace {

using vantrel::graphics::Utils;

TEST(Utils, NumberFormattingAndRounding) {
  // The second argument is a minimum width: 7 becomes "07", while 123 is already longer and is not
  // cut.
  EXPECT_EQ(Utils::intToStr(7, 2), "07");
  EXPECT_EQ(Utils::intToStr(123, 2), "123");
  EXPECT_EQ(Utils::intToStr(5, 3), "005");
  // Halves go up: 12.5 lies midway between 10 and 15 and gives 15.
  const std::pair<float, float> fives[] = {{12, 10}, {13, 15}, {12.5f, 15}, {10, 10}};
  for (auto [in, out] : fives) EXPECT_FLOAT_EQ(Utils::round5(in), out) << in;
  // The factor 100 keeps two decimals and the rest is cut off: 123.9 becomes 123, then 1.23.
  EXPECT_FLOAT_EQ(Utils::numberRoundTo(1.239f, 100), 1.23f);
  EXPECT_FLOAT_EQ(Utils::numberRoundTo(-1.239f, 100), -1.23f) << "towards zero";
  EXPECT_EQ(Utils::getYearSocial("12.05.1985", "."), 1985);
  // A year of two digits is not expanded; it gives 0, like an empty date.
  EXPECT_EQ(Utils::getYearSocial("12.05.85", "."), 0);
  EXPECT_EQ(Utils::getYearSocial("", "."), 0);
  EXPECT_EQ(Utils::getYearSocial("ab.cdef", "."), 0) << "four characters that are no number";
}

TEST(Utils, RoundToHasNoMultipleOfZeroAndAnswersZeroOnAMultiple) {
  struct Row {
    float value;
    int step, expected;
  };
  // 15 is midway and goes up to 20. 20 is already a multiple of 10 and gives 0, not 20, so a
  // caller can't take the result as the nearest multiple in that case.
  const Row rows[] = {{13, 10, 10}, {16, 10, 20}, {15, 10, 20}, {7, 5, 5}, {8, 5, 10}, {20, 10, 0}, {3, 0, 0}};
  for (const Row& row : rows) EXPECT_EQ(Utils::roundTo(row.value, row.step), row.expected) << row.value << "/" << row.step;
}

TEST(Utils, AnglesDistancesAndRandomRanges) {
  EXPECT_FLOAT_EQ(Utils::gradToRad(180), static_cast<float>(M_PI));
  EXPECT_FLOAT_EQ(Utils::radToGrad(static_cast<float>(M_PI) / 2), 90);
  EXPECT_FLOAT_EQ(Utils::getAngle(foundation::geom::Point(0, 0), foundation::geom::Point(0, 1)), static_cast<float>(M_PI) / 2);
  EXPECT_FLOAT_EQ(Utils::distance(0, 0, 3, 4), 5);
  EXPECT_EQ(Utils::intMin(2, -3), -3);
  EXPECT_EQ(Utils::intMax(2, -3), 2);
  vantrel::misc::GlobalRandom::instance().seed(7);
  for (int i = 0; i < 100; ++i) {
    const float r = Utils::randRange(2, 4);
    // The range is half open: 2 may come up, 4 may not.
    EXPECT_GE(r, 2);
    EXPECT_LT(r, 4);
  }
  // Milliseconds of a long session do not fit 32 bits.
  static_assert(sizeof(Utils::GetiTimer()) == 8);
}

TEST(Utils, ACounterCountsFromZero) {
  vantrel::graphics::Counter counter;
  EXPECT_EQ(counter.value(), 0);
  counter.increment();
  counter.increment();
  counter.decrement();
  EXPECT_EQ(counter.value(), 1);
  counter.reset(-4);
  EXPECT_EQ(counter.value(), -4);
}

}  // namespace
}  // namespace boardviewtest
