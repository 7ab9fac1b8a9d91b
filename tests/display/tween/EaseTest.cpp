/*
 * Checks the ease objects by calling getRatio directly, with no tween or clock involved. A table
 * pairs most curves with a closed formula worked in double, and one test walks it over sample
 * points. The others cover what the table can't show: exact midpoints, overshoot, which names
 * share an object, configured copies, and agreement between the two ways of getting a type and
 * power curve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "display/tween/easing/Back.h"
#include "display/tween/easing/BackIn.h"
#include "display/tween/easing/BackInOut.h"
#include "display/tween/easing/BackOut.h"
#include "display/tween/easing/Cubic.h"
#include "display/tween/easing/Linear.h"
#include "display/tween/easing/Power1.h"
#include "display/tween/easing/Power2.h"
#include "display/tween/easing/Quad.h"
#include "display/tween/easing/Sine.h"

using namespace tween::easing;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Curve {
  const char* name;
  const Ease* ease;
  double (*formula)(double p);
};

double backIn(double p) { return p * p * (2.70158 * p - 1.70158); }
// Equals 1 - backIn(1 - p): q runs from -1 to 0, so the overshoot falls near the end and goes
// above 1.
double backOut(double p) {
  const double q = p - 1;
  return q * q * (2.70158 * q + 1.70158) + 1;
}
// Both halves meet at 0.5: at u = 1 the first gives 0.5 * ((s + 1) - s), and the second, with v =
// -1, gives 0.5 * (-1 + 2).
double backInOut(double p) {
  const double s = 1.70158 * 1.525, u = 2 * p;
  if (u < 1) return 0.5 * u * u * ((s + 1) * u - s);
  const double v = u - 2;
  return 0.5 * (v * v * ((s + 1) * v + s) + 2);
}

// Quad repeats the formulas of Power1, and Cubic those of Power2, but each name keeps its own row
// so that a wrong curve behind any one of them is reported by name.
const Curve kCurves[] = {
    {"Linear.easeNone", Linear::easeNone, [](double p) { return p; }},
    {"Power1.easeIn", Power1::easeIn, [](double p) { return p * p; }},
    {"Power1.easeOut", Power1::easeOut, [](double p) { return 1 - (1 - p) * (1 - p); }},
    {"Power1.easeInOut", Power1::easeInOut, [](double p) { return p < 0.5 ? 2 * p * p : 1 - 2 * (1 - p) * (1 - p); }},
    {"Quad.easeIn", Quad::easeIn, [](double p) { return p * p; }},
    {"Quad.easeOut", Quad::easeOut, [](double p) { return 1 - (1 - p) * (1 - p); }},
    {"Quad.easeInOut", Quad::easeInOut, [](double p) { return p < 0.5 ? 2 * p * p : 1 - 2 * (1 - p) * (1 - p); }},
    {"Power2.easeIn", Power2::easeIn, [](double p) { return p * p * p; }},
    {"Power2.easeOut", Power2::easeOut, [](double p) { return 1 - std::pow(1 - p, 3); }},
    {"Power2.easeInOut", Power2::easeInOut, [](double p) { return p < 0.5 ? 4 * p * p * p : 1 - 4 * std::pow(1 - p, 3); }},
    {"Cubic.easeIn", Cubic::easeIn, [](double p) { return p * p * p; }},
    {"Cubic.easeOut", Cubic::easeOut, [](double p) { return 1 - std::pow(1 - p, 3); }},
    {"Cubic.easeInOut", Cubic::easeInOut, [](double p) { return p < 0.5 ? 4 * p * p * p : 1 - 4 * std::pow(1 - p, 3); }},
    {"Sine.easeIn", Sine::easeIn, [](double p) { return 1 - std::cos(p * kPi / 2); }},
    {"Sine.easeOut", Sine::easeOut, [](double p) { return std::sin(p * kPi / 2); }},
    {"Sine.easeInOut", Sine::easeInOut, [](double p) { return -0.5 * (std::cos(kPi * p) - 1); }},
    {"Back.easeIn", Back::easeIn, backIn},
    {"Back.easeOut", Back::easeOut, backOut},
    {"Back.easeInOut", Back::easeInOut, backInOut},
};

}  // namespace

TEST(Eases, FollowTheirFormulasAndEndAtZeroAndOne) {
  for (const Curve& c : kCurves) {
    SCOPED_TRACE(c.name);
    // The points lie on both sides of 0.5, where the in-out curves change branch. The tolerance
    // absorbs the rounding of p and of the result to float.
    for (double p : {0.0, 0.1, 0.25, 0.42, 0.5, 0.58, 0.75, 0.9, 1.0})
      EXPECT_NEAR(c.ease->getRatio(static_cast<float>(p)), c.formula(p), 2e-6) << "p=" << p;
    EXPECT_NEAR(c.ease->getRatio(0), 0, 1e-6);
    EXPECT_NEAR(c.ease->getRatio(1), 1, 1e-6);
  }
}

TEST(Eases, InOutCurvesPassHalfAtHalf) {
  // Exact equality is fair here because powers of 0.5 have exact float values. Sine and Back go
  // through rounded constants and get a tolerance below.
  for (const Ease* e : {Power1::easeInOut, Quad::easeInOut, Power2::easeInOut, Cubic::easeInOut})
    EXPECT_EQ(e->getRatio(0.5f), 0.5f);
  EXPECT_NEAR(Sine::easeInOut->getRatio(0.5f), 0.5f, 1e-7);
  EXPECT_NEAR(Back::easeInOut->getRatio(0.5f), 0.5f, 1e-6);
}

// Back.easeIn is lowest near p = 0.42, at about -0.1, and easeOut mirrors it near 0.58 with about
// 1.1. A thousand steps come close enough to both extremes for the 0.001 tolerance.
TEST(Eases, BackOvershootsBothWays) {
  float maxOut = 0, minIn = 0;
  for (int i = 0; i <= 1000; ++i) {
    const float p = static_cast<float>(i) / 1000;
    maxOut = std::max(maxOut, Back::easeOut->getRatio(p));
    minIn = std::min(minIn, Back::easeIn->getRatio(p));
  }
  EXPECT_NEAR(maxOut, 1.1f, 0.001f);
  EXPECT_NEAR(minIn, -0.1f, 0.001f);
}

TEST(Eases, LinearIsOneObjectAndReturnsPOutsideTheRangeToo) {
  EXPECT_EQ(Linear::ease, Linear::easeNone);
  EXPECT_EQ(Linear::easeIn, Linear::easeNone);
  EXPECT_EQ(Linear::easeOut, Linear::easeNone);
  EXPECT_EQ(Linear::easeInOut, Linear::easeNone);
  for (float p : {-3.0f, -0.5f, 1.5f, 4.0f}) EXPECT_FLOAT_EQ(Linear::easeNone->getRatio(p), p);
  // The casts compare plain addresses, whatever the declared pointer types. Equal curves under
  // Power1 and Quad are still separate objects.
  EXPECT_NE(static_cast<const void*>(Power1::easeOut), static_cast<const void*>(Quad::easeOut));
}

TEST(Eases, BackConfigMakesANewEaseAndLeavesTheSharedOne) {
  auto strong = BackOut::ease->config(2);
  ASSERT_NE(strong.get(), static_cast<const Ease*>(BackOut::ease));
  EXPECT_FLOAT_EQ(BackOut::ease->_p1, 1.70158f);
  EXPECT_FLOAT_EQ(strong->_p1, 2);
  // At p = 0.6 the out curve is 1 + 0.16 * (0.6 * s - 0.4), which grows with s: about 1.128 for 2
  // against 1.099 for 1.70158.
  EXPECT_GT(strong->getRatio(0.6f), BackOut::ease->getRatio(0.6f));
  EXPECT_FLOAT_EQ(BackInOut::ease->_p2, 1.70158f * 1.525f);
}

TEST(Eases, TypePowerFunctionsDrawTheTypePowerCurveBitForBit) {
  // Types and powers outside the curves' own fall back the same way
  // (in-out, no power); p outside 0..1 too.
  for (int type : {1, 2, 3, 0, 7})
    for (int power : {-1, 0, 1, 2, 3, 4, 5}) {
      const Ease::Func f = Ease::typePowerFunc(type, power);
      for (float p : {-0.5f, 0.0f, 0.1f, 0.25f, 0.4999f, 0.5f, 0.5001f, 0.73f, 1.0f, 1.5f}) {
        const float want = Ease::typePowerRatio(type, power, p), got = f(p);
        // Comparing bytes is stricter than ==, since it also tells 0 from -0.
        EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << "type " << type << " power " << power << " p " << p;
      }
    }
}
