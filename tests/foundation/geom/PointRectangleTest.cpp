/*
 * Pins the point and rectangle value types: which calls change the object and which return a new
 * one, where edges count as inside, and how setting one edge affects the others. A rectangle
 * stores x, y, width and height; right and bottom follow from these, so the expected values track
 * how width and height react. Comparisons are exact unless a square root or trigonometry is
 * involved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "foundation/geom/Point.h"
#include "foundation/geom/Rectangle.h"

using foundation::geom::Point;
using foundation::geom::Rectangle;

TEST(Point, ArithmeticMutatesOnlyWhereNamed) {
  Point p(1, 2);
  Point sum = p.add(Point(3, 4));
  Point diff = p.subtract(Point(3, 5));
  EXPECT_EQ(sum, Point(4, 6));
  EXPECT_EQ(diff, Point(-2, -3));
  EXPECT_EQ(p, Point(1, 2));

  p.offset(0.5f, -1);
  EXPECT_EQ(p, Point(1.5f, 1));
  EXPECT_EQ(&p.setTo(7, 8), &p);
  EXPECT_EQ(p, Point(7, 8));
  Point c = p.clone();
  c.x = 0;
  EXPECT_EQ(p.x, 7);
  c.copyFrom(p);
  EXPECT_TRUE(c.equals(p));
  EXPECT_FALSE(c.equals(Point(7, std::nextafter(8.f, 9.f))));  // exact, no tolerance
}

TEST(Point, LengthNormalizeAndStatics) {
  Point p(3, 4);
  EXPECT_DOUBLE_EQ(p.length(), 5);
  // The argument is the new length: 3 / 5 * 2 = 1.2 and 4 / 5 * 2 = 1.6. A zero point has no
  // direction and stays zero.
  p.normalize(2);
  EXPECT_FLOAT_EQ(p.x, 1.2f);
  EXPECT_FLOAT_EQ(p.y, 1.6f);
  Point zero;
  zero.normalize(2);
  EXPECT_EQ(zero, Point(0, 0));
  Point neg(0, -3);
  neg.normalize(1);
  EXPECT_EQ(neg, Point(0, -1));

  EXPECT_FLOAT_EQ(Point::distance(Point(1, 1), Point(4, 5)), 5);
  Point p1(10, 20), p2(2, 4);
  EXPECT_EQ(Point::interpolate(p1, p2, 0), p2);
  EXPECT_EQ(Point::interpolate(p1, p2, 1), p1);
  // The fraction is the share of the first point, so 0 gives p2 and 1 gives p1. At 0.25, x is 2 +
  // 0.25 * 8 = 4 and y is 4 + 0.25 * 16 = 8.
  EXPECT_EQ(Point::interpolate(p1, p2, 0.25f), Point(4, 8));

  Point polar = Point::polar(2, std::numbers::pi / 2);
  EXPECT_NEAR(polar.x, 0, 1e-6);
  EXPECT_FLOAT_EQ(polar.y, 2);
}

TEST(Point, TextForm) {
  EXPECT_EQ(Point(1.5f, -2).toString(), "(x=1.5, y=-2)");
  EXPECT_EQ(Point(0.1f, 1e7f).toString(), "(x=0.1, y=1E+07)");  // 7-digit float form
  std::ostringstream out;
  out << Point(3, 4);
  EXPECT_EQ(out.str(), "(x=3, y=4)");
}

TEST(Rectangle, EmptinessAndContainment) {
  // One side that is zero or negative is enough to make a rectangle empty, whatever the other side
  // is.
  struct Case { Rectangle r; bool empty; } cases[] = {
      {{0, 0, 0, 0}, true}, {{0, 0, 5, 0}, true}, {{0, 0, -1, 5}, true}, {{3, 3, 1, 1}, false}};
  for (const auto& c : cases) EXPECT_EQ(c.r.isEmpty(), c.empty) << c.r;

  Rectangle r(10, 20, 30, 40);
  EXPECT_TRUE(r.contains(10, 20));   // left/top edges inside
  EXPECT_FALSE(r.contains(40, 30));  // right edge outside
  EXPECT_FALSE(r.contains(20, 60));  // bottom edge outside
  EXPECT_TRUE(r.containsPoint(Point(39.5f, 59.5f)));
  // containsRect() wants the inner rectangle strictly inside, so a rectangle does not contain
  // itself. The next one ends at 39 and 59 and fits; widening it by 1 puts its right edge on 40
  // and it fails.
  EXPECT_FALSE(r.containsRect(r));
  EXPECT_TRUE(r.containsRect(Rectangle(11, 21, 28, 38)));
  EXPECT_FALSE(r.containsRect(Rectangle(11, 21, 29, 38)));
}

TEST(Rectangle, IntersectionAndUnion) {
  Rectangle a(0, 0, 10, 10);
  // Starts exactly where a ends, at x = 10. Sharing an edge is no overlap, and the intersection is
  // then all zeros.
  Rectangle edge(10, 0, 5, 5);
  EXPECT_FALSE(a.intersects(edge));
  EXPECT_EQ(a.intersection(edge), Rectangle(0, 0, 0, 0));
  Rectangle overlap(5, -5, 10, 10);
  EXPECT_TRUE(a.intersects(overlap));
  EXPECT_EQ(a.intersection(overlap), Rectangle(5, 0, 5, 5));

  // An empty rectangle still counts by its position: the union stretches back to (0, 0) and so
  // becomes 15 wide and high.
  EXPECT_EQ(Rectangle(10, 10, 5, 5).union_(Rectangle(0, 0, 0, 0)), Rectangle(0, 0, 15, 15));
  EXPECT_EQ(a.union_(overlap), Rectangle(0, -5, 15, 15));
}

TEST(Rectangle, ExtendBoundsGrowsOnly) {
  Rectangle r(0, 0, 10, 10);
  r.extendBounds(Rectangle(2, 2, 3, 3));
  EXPECT_EQ(r, Rectangle(0, 0, 10, 10));
  // The left edge moves to -5 while the right stays at 10, so the width is 15; the bottom moves to
  // 4 + 20 = 24. The next call stretches right to 21 and top to -10, giving 21 + 5 = 26 and 24 +
  // 10 = 34.
  r.extendBounds(Rectangle(-5, 4, 2, 20));
  EXPECT_EQ(r, Rectangle(-5, 0, 15, 24));
  r.extendBounds(Rectangle(20, -10, 1, 1));
  EXPECT_EQ(r, Rectangle(-5, -10, 26, 34));
}

TEST(Rectangle, EdgeAndPointProperties) {
  Rectangle r(10, 20, 30, 40);
  EXPECT_EQ(r.left(15), 15);
  EXPECT_EQ(r, Rectangle(15, 20, 25, 40));  // right edge stays
  EXPECT_EQ(r.top(30), 30);
  EXPECT_EQ(r, Rectangle(15, 30, 25, 30));
  r.right(50);
  r.bottom(70);
  EXPECT_EQ(r, Rectangle(15, 30, 35, 40));

  Point moved = r.topLeft(Point(0, 0));
  EXPECT_EQ(moved, Point(0, 0));
  EXPECT_EQ(r, Rectangle(0, 0, 35, 40));  // the whole rectangle moves
  // Unlike topLeft(), this keeps the origin and changes only the size.
  r.bottomRight(Point(5, 6));
  EXPECT_EQ(r, Rectangle(0, 0, 5, 6));
  r.size(Point(7, 8));
  EXPECT_EQ(r.size(), Point(7, 8));
  EXPECT_EQ(r.bottomRight(), Point(7, 8));

  Rectangle s(0, 0, 10, 10);
  // Moving the left edge past the right one is not clamped: the width becomes 10 - 12 = -2 and the
  // rectangle counts as empty.
  s.left(12);
  EXPECT_EQ(s.width, -2);
  EXPECT_TRUE(s.isEmpty());
}

TEST(Rectangle, InPlaceOperationsAndText) {
  Rectangle r(10, 20, 30, 40);
  // Each side moves outwards, so x drops by 1 while the width grows by 2. Negative amounts shrink
  // it back below, before the shift by (1, 1).
  r.inflate(1, 2);
  EXPECT_EQ(r, Rectangle(9, 18, 32, 44));
  r.inflatePoint(Point(-1, -2));
  r.offsetPoint(Point(1, 1));
  EXPECT_EQ(r, Rectangle(11, 21, 30, 40));
  Rectangle c = r.clone();
  r.setEmpty();
  EXPECT_EQ(r, Rectangle());
  EXPECT_EQ(c, Rectangle(11, 21, 30, 40));

  EXPECT_EQ(Rectangle(10, 20, 30, 40).toString(), "Rectangle(10,20 30x40)");
  EXPECT_EQ(Rectangle(0.5f, -1, 1.25f, 1e-6f).toString(), "Rectangle(0.5,-1 1.25x1E-06)");
}
