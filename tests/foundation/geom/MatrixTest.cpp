/*
 * Pins the 2D affine matrix, with x' = a*x + c*y + tx and y' = b*x + d*y + ty, together with its
 * use for rectangle bounds, and the packing and combining of colour transforms. Matrices are built
 * from six numbers and compared exactly where the arithmetic is exact in float, or within a
 * tolerance where sines, cosines or rounding come in. Several tests also check whether a call
 * changes its receiver or returns a new object.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "foundation/errors/Error.h"
#include "foundation/geom/ColorTransform.h"
#include "foundation/geom/Matrix.h"
#include "foundation/geom/Rectangle.h"
#include "foundation/geom/Vector3D.h"

using namespace foundation::geom;

namespace {
Matrix make(float a, float b, float c, float d, float tx, float ty) {
  Matrix m;
  m.setTo(a, b, c, d, tx, ty);
  return m;
}

void expectNear(const Matrix& m, const Matrix& want, float tol = 1e-5f) {
  EXPECT_NEAR(m.a, want.a, tol) << m;
  EXPECT_NEAR(m.b, want.b, tol) << m;
  EXPECT_NEAR(m.c, want.c, tol) << m;
  EXPECT_NEAR(m.d, want.d, tol) << m;
  EXPECT_NEAR(m.tx, want.tx, tol) << m;
  EXPECT_NEAR(m.ty, want.ty, tol) << m;
}
}  // namespace

TEST(Matrix, NewIsIdentityAndText) {
  Matrix m;
  EXPECT_EQ(m, make(1, 0, 0, 1, 0, 0));
  EXPECT_EQ(m.toString(), "[ 1 0 0 1 0 0 ]");
  EXPECT_EQ(make(0.5f, -2, 0, 1, 1e7f, 3).toString(), "[ 0.5 -2 0 1 1E+07 3 ]");
}

TEST(Matrix, Invert) {
  Matrix m = make(2, 0, 0, 4, 10, 20);
  // invert() works in place and returns the same object, which is what lets the calls be chained
  // below.
  EXPECT_EQ(&m.invert(), &m);
  // The scales become 1/2 and 1/4, and the translation becomes -10 / 2 = -5 and -20 / 4 = -5.
  EXPECT_EQ(m, make(0.5f, 0, 0, 0.25f, -5, -5));

  Matrix g = make(1.5f, 0.3f, -0.7f, 2, 4, -9);
  Matrix twice = g.clone();
  twice.invert().invert();
  expectNear(twice, g);
  Point p(3, 7);
  Matrix inv = g.clone();
  inv.invert();
  Point back = inv.transformPoint(g.transformPoint(p));
  EXPECT_NEAR(back.x, 3, 1e-5);
  EXPECT_NEAR(back.y, 7, 1e-5);

  // The determinant is 1 * 4 - 2 * 2 = 0. Instead of dividing by it, invert() clears a to d and
  // negates the translation.
  Matrix singular = make(1, 2, 2, 4, 3, 5);
  singular.invert();
  EXPECT_EQ(singular, make(0, 0, 0, 0, -3, -5));
}

TEST(Matrix, ConcatAndMultMatchSequentialMapping) {
  Matrix m1 = make(1, 0.5f, -0.25f, 2, 3, 4);
  Matrix m2 = make(0, 1, -1, 0, 10, -2);
  // mult() returns the product with m1 applied first and m2 second; concat() stores the same
  // product in m1. The points are compared with a tolerance, the two matrices exactly.
  Matrix r = m1.mult(m2);
  EXPECT_EQ(m1, make(1, 0.5f, -0.25f, 2, 3, 4));  // mult leaves it alone
  for (Point p : {Point(0, 0), Point(1, 2), Point(-3.5f, 8)}) {
    Point want = m2.transformPoint(m1.transformPoint(p));
    Point got = r.transformPoint(p);
    EXPECT_NEAR(got.x, want.x, 1e-5);
    EXPECT_NEAR(got.y, want.y, 1e-5);
  }
  m1.concat(m2);
  EXPECT_EQ(m1, r);
}

TEST(Matrix, RotateScaleTranslateAndDelta) {
  Matrix r;
  r.rotate(std::numbers::pi / 2);
  expectNear(r, make(0, 1, -1, 0, 0, 0));
  EXPECT_EQ(r.b, 1);
  EXPECT_EQ(r.c, -1);

  Matrix s;
  // setRotation() puts the sine in c and its negative in b, the reverse of rotate(). With angle 0
  // the b entry is -0, which compares equal to 0.
  s.setRotation(std::numbers::pi / 2);
  expectNear(s, make(0, -1, 1, 0, 0, 0));
  s.setRotation(0, 3);
  EXPECT_EQ(s, make(3, -0.f, 0, 3, 0, 0));

  Matrix t = make(1, 2, 3, 4, 5, 6);
  // Scaling also reaches the translation: a, c and tx are doubled, b, d and ty are multiplied by
  // 10. After the move ty is 61, so (1, 1) maps to y = 20 + 40 + 61 = 121, and to 60 when the
  // translation is left out.
  t.scale(2, 10);
  EXPECT_EQ(t, make(2, 20, 6, 40, 10, 60));
  t.translate(-10, 1);
  EXPECT_EQ(t.transformPoint(Point(1, 1)), Point(8, 121));
  EXPECT_EQ(t.deltaTransformPoint(Point(1, 1)), Point(8, 60));

  // rotate() also turns the translation.
  Matrix moved = make(1, 0, 0, 1, 5, 0);
  moved.rotate(std::numbers::pi / 2);
  EXPECT_NEAR(moved.tx, 0, 1e-6);
  EXPECT_NEAR(moved.ty, 5, 1e-6);
}

TEST(Matrix, Boxes) {
  Matrix g;
  // The scales are the box sides divided by 1638.4, giving 1 and 0.5, and the translation is half
  // of each side, plus the offset when one is given.
  g.createGradientBox(1638.4, 819.2);
  EXPECT_EQ(g, make(1, 0, 0, 0.5f, 819.2f, 409.6f));
  Matrix g0;
  g0.createGradientBox(1638.4, 819.2, 0);
  EXPECT_EQ(g0, g);
  Matrix gr;
  gr.createGradientBox(1638.4, 819.2, std::numbers::pi / 2, 10, 20);
  // The wider tolerance is needed because neighbouring floats near 829 are already about 6e-5
  // apart.
  expectNear(gr, make(0, 0.5f, -1, 0, 829.2f, 429.6f), 1e-4f);

  Matrix b;
  b.createBox(2, 3);
  EXPECT_EQ(b, make(2, 0, 0, 3, 0, 0));
  b.createBox(2, 3, std::numbers::pi / 2, 7, 8);
  expectNear(b, make(0, 3, -2, 0, 7, 8));
}

TEST(Matrix, RowsAndColumnsWithVector) {
  Matrix m = make(1, 2, 3, 4, 5, 6);
  Vector3D v(9, 9, 9, 42);
  m.copyRowTo(2, v);
  EXPECT_TRUE(v.equals(Vector3D(0, 0, 1), false));
  EXPECT_EQ(v.w, 42);  // w is never touched
  m.copyRowTo(0, v);
  EXPECT_TRUE(v.equals(Vector3D(1, 2, 5)));
  m.copyColumnTo(1, v);
  EXPECT_TRUE(v.equals(Vector3D(2, 4, 0)));
  m.copyColumnTo(2, v);
  EXPECT_TRUE(v.equals(Vector3D(5, 6, 1)));

  m.copyRowFrom(1, Vector3D(-1, -2, -3));
  EXPECT_EQ(m, make(1, 2, -1, -2, 5, -3));
  // The third row is fixed at 0, 0, 1, so writing to it is accepted but changes nothing. Copying a
  // column likewise drops the third value, the 30 below.
  m.copyRowFrom(2, Vector3D(7, 7, 7));
  EXPECT_EQ(m, make(1, 2, -1, -2, 5, -3));
  m.copyColumnFrom(0, Vector3D(10, 20, 30));
  EXPECT_EQ(m, make(10, 2, 20, -2, 5, -3));

  struct Case { int index; bool column; const char* message; } bad[] = {
      {3, true, "Column 3 out of bounds (2)"}, {3, false, "Row 3 out of bounds (2)"},
      {-1, true, "Column -1 out of bounds (2)"}};
  for (const auto& c : bad) {
    Matrix before = m;
    Vector3D w(1, 2, 3, 4);
    try {
      if (c.column) {
        m.copyColumnTo(c.index, w);
      } else {
        m.copyRowFrom(c.index, w);
      }
      ADD_FAILURE() << "no throw for " << c.message;
    } catch (const foundation::errors::Error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    // A rejected index must leave both sides alone: the matrix on a write, the vector on a read.
    EXPECT_EQ(m, before);
    EXPECT_TRUE(w.equals(Vector3D(1, 2, 3, 4), true));
  }
}

TEST(Matrix, RectangleTransformBoundsTheCorners) {
  Matrix rot;
  rot.rotate(std::numbers::pi / 2);
  // The quarter turn maps (x, y) to (-y, x), so the corners span x from -20 to 0 and y from 0 to
  // 10, and the sides swap.
  Rectangle r = Rectangle(0, 0, 10, 20).transform(rot);
  EXPECT_NEAR(r.x, -20, 1e-5);
  EXPECT_NEAR(r.y, 0, 1e-5);
  EXPECT_NEAR(r.width, 20, 1e-5);
  EXPECT_NEAR(r.height, 10, 1e-5);

  Matrix st = make(2, 0, 0, -1, 5, 5);
  // x runs from 1 * 2 + 5 = 7 to 4 * 2 + 5 = 13. y is flipped, from 4 down to 0, yet the result
  // still has a positive height of 4.
  EXPECT_EQ(Rectangle(1, 1, 3, 4).transform(st), Rectangle(7, 0, 6, 4));
}

TEST(ColorTransform, ColorPackingAndConcat) {
  ColorTransform ct;
  ct.alphaMultiplier = 0.5f;
  ct.alphaOffset = 3;
  int packed = (51 << 16) | (102 << 8) | 153;
  // The setter ignores the top byte and returns the 24-bit colour. It stores the channels as
  // offsets and zeroes their multipliers, leaving both alpha fields as they were.
  EXPECT_EQ(ct.color(static_cast<std::uint32_t>(packed) | 0xFF000000u), packed);
  EXPECT_EQ(ct.redOffset, 51);
  EXPECT_EQ(ct.greenOffset, 102);
  EXPECT_EQ(ct.blueOffset, 153);
  EXPECT_EQ(ct.redMultiplier, 0);
  EXPECT_EQ(ct.greenMultiplier, 0);
  EXPECT_EQ(ct.blueMultiplier, 0);
  EXPECT_EQ(ct.alphaMultiplier, 0.5f);
  EXPECT_EQ(ct.alphaOffset, 3);
  EXPECT_EQ(ct.color(), packed);

  ColorTransform cut;
  cut.redOffset = 1.9f;
  cut.blueOffset = 300;  // not masked
  // 1.9 is cut to 1, not rounded. 300 needs nine bits, so its top bit ends up in the green byte.
  EXPECT_EQ(cut.color(), (1 << 16) | 300);

  ColorTransform sum;
  ColorTransform second;
  second.redMultiplier = 0.5f;
  second.redOffset = 9;
  sum.concat(second);
  // The multipliers are added, 1 + 0.5 = 1.5 and 1 + 1 = 2, and the second transform's red offset
  // of 9 does not reach the result.
  EXPECT_EQ(sum.redMultiplier, 1.5f);
  EXPECT_EQ(sum.greenMultiplier, 2);
  EXPECT_EQ(sum.alphaMultiplier, 2);
  EXPECT_EQ(sum.redOffset, 0);
}
