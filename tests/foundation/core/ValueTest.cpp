/*
 * Pins how numbers become text and text becomes numbers, and how the dynamic value type reads,
 * shares and compares what it holds. The case tables run in one loop each and print the input on
 * failure, so the bad row can be told. The last test compares callbacks by what they are bound to.
 */
#include <gtest/gtest.h>

#include "foundation/Callback.h"
#include "foundation/NumberText.h"
#include "foundation/Value.h"
#include "foundation/errors/ArgumentError.h"

using foundation::Value;

TEST(NumberText, GeneralForm) {
  // At most 15 significant digits are kept, so 0.30000000000000004 comes out as 0.3. 1e14 is still
  // written out and 1e15 is not; on the small side the same holds for 1.25e-5 and 1.25e-6.
  // Negative zero loses its sign.
  struct Case { double in; const char* out; } cases[] = {
      {3, "3"}, {-3, "-3"}, {0.5, "0.5"}, {1e15, "1E+15"}, {1e14, "100000000000000"},
      {1e-6, "1E-06"}, {0.0001, "0.0001"}, {0.1 + 0.2, "0.3"}, {123456789012345678.0, "1.23456789012346E+17"},
      {1.5e-7, "1.5E-07"}, {-0.0, "0"}, {2.5e20, "2.5E+20"}, {-1234.5, "-1234.5"}, {-0.00012, "-0.00012"},
      {1.25e-5, "0.0000125"}, {1.25e-6, "1.25E-06"},
  };
  for (const auto& c : cases) EXPECT_EQ(foundation::numberToString(c.in), c.out) << c.in;
  EXPECT_EQ(foundation::floatToString(0.1f), "0.1");
  // Floats keep seven digits, so the eight of 16777216 are rounded.
  EXPECT_EQ(foundation::floatToString(16777216.f), "1.677722E+07");
}

TEST(NumberText, LeadingIntegerOfAText) {
  // Reading stops at the first character that is no digit, and text without a leading number gives
  // no value. Numbers too large for an int are clamped to its limits.
  struct Case { const char* in; std::optional<int> out; } cases[] = {
      {"12", 12}, {"  -7abc", -7}, {"+3_l2", 3}, {"", std::nullopt}, {"x1", std::nullopt}, {"-", std::nullopt},
      {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}, {"007", 7}};
  for (const auto& c : cases) EXPECT_EQ(foundation::parseLeadingInt(c.in), c.out) << '"' << c.in << '"';
}

TEST(Value, KindsAndLenientReads) {
  Value none, b(true), n(2.5), s("7"), a = Value::array({1, "x"}), m = Value::map({{"k", 3}});
  EXPECT_TRUE(none.isNone());
  EXPECT_EQ(n.toInt(), 2);
  EXPECT_EQ(s.toInt(), 7);
  EXPECT_EQ(Value("abc").toInt(9), 9);
  EXPECT_EQ(m["k"].asNumber(), 3);
  EXPECT_TRUE(m["missing"].isNone());
  EXPECT_TRUE(n["k"].isNone());
  EXPECT_EQ(a[1].asString(), "x");
  EXPECT_TRUE(a[5].isNone());
  // toInt converts this same "7" above, while asNumber demands a value that already is a number.
  EXPECT_THROW(s.asNumber(), foundation::errors::ArgumentError);
  EXPECT_EQ(a.toString(), "1,x");
  EXPECT_EQ(none.toString(), "null");
  EXPECT_TRUE(b.toBool());
}

TEST(Value, ContainersAreSharedAndCompareByIdentity) {
  Value a = Value::array();
  Value alias = a;
  alias.push(1);
  EXPECT_EQ(a.size(), 1u);
  EXPECT_EQ(a, alias);
  Value other = Value::array({1});
  EXPECT_NE(a, other);
  EXPECT_TRUE(a.deepEquals(other));
  EXPECT_EQ(Value(2), Value(2.0));
  EXPECT_EQ(Value("x"), Value(std::string("x")));
}

TEST(ValueMap, KeepsInsertionOrderAcrossIndexThreshold) {
  Value m = Value::map();
  for (int i = 0; i < 30; ++i) m.set("k" + std::to_string(29 - i), i);
  m.set("k5", -1);  // replace keeps its place
  EXPECT_TRUE(m.asMap().erase("k20"));
  EXPECT_FALSE(m.asMap().erase("k20"));
  std::vector<std::string> keys = m.asMap().keys();
  ASSERT_EQ(keys.size(), 29u);
  EXPECT_EQ(keys.front(), "k29");
  EXPECT_EQ(keys.back(), "k0");
  EXPECT_EQ(m["k5"].asNumber(), -1);
  // k0 went in last, behind the erased k20, so its lookup must survive the removal of an earlier
  // entry.
  EXPECT_EQ(m["k0"].asNumber(), 29);
  EXPECT_FALSE(m.has("k20"));
}

namespace {
struct Counter {
  int hits = 0;
  void hit(int n) { hits += n; }
  void other(int n) { hits -= n; }
};
void freeHit(int) {}
void freeOther(int) {}
}  // namespace

TEST(Callback, IdentityByObjectAndFunction) {
  using CB = foundation::Callback<void(int)>;
  Counter a, b;
  CB ca(&a, &Counter::hit);
  EXPECT_EQ(ca, CB(&a, &Counter::hit));
  EXPECT_NE(ca, CB(&b, &Counter::hit));
  EXPECT_NE(ca, CB(&a, &Counter::other));
  EXPECT_EQ(CB(&freeHit), CB(&freeHit));
  EXPECT_NE(CB(&freeHit), CB(&freeOther));
  auto l1 = CB::lambda([](int) {});
  auto l2 = CB::lambda([](int) {});
  EXPECT_EQ(l1, l1);
  EXPECT_NE(l1, l2);
  EXPECT_FALSE(CB());
  ca(3);
  EXPECT_EQ(a.hits, 3);
}
