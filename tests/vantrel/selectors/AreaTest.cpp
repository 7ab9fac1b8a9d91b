/*
 * Pins down Area, an outer rectangle with exclusive bounds and an optional inner hole, and the two
 * SelectType instances. The tests follow an area from its factories through resizing, cloning and
 * overlap to its text and map forms, comparing mostly by text. Two rules recur: contains looks at
 * the outer rectangle alone, and the written forms leave the hole out.
 */
#include <gtest/gtest.h>

#include "foundation/Value.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/SelectType.h"

namespace {

using foundation::Value;
using vantrel::game::selector::Area;
using vantrel::game::selector::AreaPtr;
using vantrel::game::selector::SelectType;

// Outer and inner rectangle as one text, so a table of cases reads at once.
std::string rects(const Area& a) {
  return a.toString() + " in [" + std::to_string(a.inX()) + ":" + std::to_string(a.inY()) + "] to [" +
         std::to_string(a.inBoundsX()) + ":" + std::to_string(a.inBoundsY()) + "]";
}

// A radius counts the centre itself: the start is centre - radius + 1 and the exclusive bound is
// centre + radius. Radius 2 around 4 gives 3 to 6, the three places 3, 4 and 5. The hole follows
// the same sum, so inner radius 0 at 2 starts at 3 and ends at 2, which covers nothing.
TEST(Area, FactoriesBuildTheirRectangles) {
  struct Case {
    AreaPtr area;
    const char* expected;
  } cases[] = {
      {std::make_shared<Area>(1, 2, 5, 7), "Area: [1:2] to [5:7] in [0:0] to [0:0]"},
      // width and height are the bounds themselves, not added to the start
      {Area::horizontal(4, 2, 1, 9), "Area: [1:3] to [9:6] in [0:0] to [0:0]"},
      {Area::vertical(4, 1, 2, 8), "Area: [4:2] to [5:8] in [0:0] to [0:0]"},
      {Area::radial(4, 4, 2, 1), "Area: [3:3] to [6:6] in [4:4] to [5:5]"},
      {Area::radial(4, 4, 3, 2), "Area: [2:2] to [7:7] in [3:3] to [6:6]"},
      // inRadius 0 sets a hole that cuts out nothing
      {Area::radial(2, 3, 1, 0), "Area: [2:3] to [3:4] in [3:4] to [2:3]"},
  };
  for (const auto& c : cases) EXPECT_EQ(rects(*c.area), c.expected);
}

TEST(Area, SizeIsNotClampedAndContainsIgnoresTheHole) {
  // Width is 2 - 5 = -3, so a caller that needs a real size has to check the sign itself.
  Area reversed(5, 5, 2, 9);
  EXPECT_EQ(reversed.width(), -3);
  EXPECT_EQ(reversed.height(), 4);

  // The outer rectangle runs from 3 to 6 and the hole covers just 4,4. That place is still
  // contained, so a caller who wants the ring alone must ask inHole as well.
  AreaPtr ring = Area::radial(4, 4, 2, 1);
  EXPECT_TRUE(ring->contains(4, 4));
  EXPECT_TRUE(ring->inHole(4, 4));
  EXPECT_TRUE(ring->contains(3, 5));
  EXPECT_FALSE(ring->contains(6, 4));  // bounds are exclusive
  EXPECT_FALSE(ring->contains(2, 4));

  EXPECT_FALSE(Area(0, 0, 9, 9).hasHole());
  EXPECT_FALSE(Area::radial(2, 3, 1, 0)->inHole(2, 3));
}

TEST(Area, SetToKeepsTheHoleAndCloneIsIndependent) {
  AreaPtr area = Area::radial(4, 4, 2, 1);
  // setTo replaces the outer rectangle and leaves the hole where radial put it.
  area->setTo(0, 0, 9, 9);
  EXPECT_EQ(rects(*area), "Area: [0:0] to [9:9] in [4:4] to [5:5]");

  AreaPtr copy = area->clone();
  // Both rectangles of the source change after the copy was taken, so a shared part would show in
  // the copy's text.
  area->setTo(1, 1, 2, 2);
  area->setInTo(0, 0, 0, 0);
  EXPECT_EQ(rects(*copy), "Area: [0:0] to [9:9] in [4:4] to [5:5]");
}

// The overlap takes the larger start and the smaller bound on each axis: 0..5 with 2..8 gives
// 2..5. Rectangles that share no place, including ones that only touch, give the all-zero area.
TEST(Area, IntercectOverlapsOuterRectanglesOnly) {
  struct Case {
    Area a, b;
    const char* expected;
  } cases[] = {
      {Area(0, 0, 3, 3), Area(3, 0, 6, 3), "Area: [0:0] to [0:0]"},  // touching edge
      {Area(0, 0, 5, 5), Area(2, 1, 8, 3), "Area: [2:1] to [5:3]"},
      {Area(0, 0, 2, 2), Area(5, 5, 7, 7), "Area: [0:0] to [0:0]"},
      {Area(-3, -2, 4, 4), Area(-1, -5, 2, 1), "Area: [-1:-2] to [2:1]"},
  };
  for (auto& c : cases) {
    // The first area gets a hole so that the result can be seen not to inherit it.
    c.a.setInTo(1, 1, 2, 2);
    AreaPtr r = Area::intercect(c.a, c.b);
    EXPECT_EQ(r->toString(), c.expected);
    EXPECT_FALSE(r->hasHole());
  }
}

TEST(Area, TextAndMapFormsWriteTheOuterRectangleAndReadBackWithoutHole) {
  AreaPtr area = Area::radial(4, 4, 3, 1);
  EXPECT_EQ(area->toXML(), "<area x=\"2\" y=\"2\" boundsX=\"7\" boundsY=\"7\" />");
  EXPECT_EQ(Area::ToXML(Area(0, 2, 9, 5)), "<area x=\"0\" y=\"2\" boundsX=\"9\" boundsY=\"5\" />");
  EXPECT_EQ(Area(0, 2, 9, 5).toString(), "Area: [0:2] to [9:5]");

  Value obj = area->toObj();
  ASSERT_TRUE(obj.isMap());
  EXPECT_EQ(obj.asMap().keys(), (std::vector<std::string>{"x", "y", "boundsX", "boundsY"}));
  AreaPtr back = Area::fromObj(obj);
  EXPECT_EQ(rects(*back), "Area: [2:2] to [7:7] in [0:0] to [0:0]");
}

// The text 3 becomes 3, 1.9 is cut to 1, true counts as 1, and text that is no number reads as 0.
// A null value acts like an empty map.
TEST(Area, ReadersTakeNumbersAndNumericTextAndMissingAsZero) {
  Value element = Value::map({{"x", "3"}, {"y", 1.9}, {"boundsX", 8}});
  EXPECT_EQ(Area::fromXML(element)->toString(), "Area: [3:1] to [8:0]");
  EXPECT_EQ(Area::fromObj(Value::map())->toString(), "Area: [0:0] to [0:0]");
  EXPECT_EQ(Area::fromObj(Value())->toString(), "Area: [0:0] to [0:0]");
  EXPECT_EQ(Area::fromObj(Value::map({{"x", "abc"}, {"y", true}}))->toString(), "Area: [0:1] to [0:0]");
}

TEST(SelectType, TwoNamedInstances) {
  EXPECT_EQ(SelectType::ALL_FIELD->name(), "ALL_FIELD");
  EXPECT_EQ(SelectType::ACTIVE_FIELD->name(), "ACTIVE_FIELD");
  EXPECT_NE(SelectType::ALL_FIELD, SelectType::ACTIVE_FIELD);
  EXPECT_EQ(SelectType::ACTIVE_FIELD->toString(), "SelectType: ACTIVE_FIELD");
}

}  // namespace
