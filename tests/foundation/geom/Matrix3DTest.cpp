/*
 * Pins the numeric conventions of the 3D vector and matrix classes: which operations read or write
 * w, the entry layout of rawData, and the order in which appended and prepended transforms apply.
 * Most matrix tests build a matrix step by step and then push a vector through it or compare its
 * sixteen entries. A shared scale-turn-move matrix feeds the inversion, decomposition and
 * transposition tests. Calls that are refused are checked to leave the matrix as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "foundation/errors/Error.h"
#include "foundation/geom/Matrix3D.h"
#include "foundation/geom/Vector3D.h"

using namespace foundation::geom;

namespace {
// Entries run column by column: 0 to 3 are the first column, and a translation sits in 12, 13 and
// 14.
const std::vector<float> kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

void expectVec(const Vector3D& v, float x, float y, float z, float w, float tol = 1e-5f) {
  EXPECT_NEAR(v.x, x, tol) << v;
  EXPECT_NEAR(v.y, y, tol) << v;
  EXPECT_NEAR(v.z, z, tol) << v;
  EXPECT_NEAR(v.w, w, tol) << v;
}

// The size check must be fatal because the loop indexes sixteen entries; it leaves only this
// helper, and the calling test goes on. The wanted list must hold at least sixteen values too.
void expectRaw(const Matrix3D& m, const std::vector<float>& want, float tol = 1e-5f) {
  ASSERT_GE(m.rawData.size(), 16u);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(m.rawData[i], want[i], tol) << "entry " << i;
}

// A general affine matrix: scale, turn and move.
Matrix3D sample() {
  // Scale, then X, Y and Z turns, then the move is the order that decompose() takes apart again,
  // so the round-trip test can expect these very numbers back. The determinant is 2 * 3 * 0.5 = 3,
  // so the matrix is invertible and not mirrored.
  Matrix3D m;
  m.appendScale(2, 3, 0.5f);
  m.appendRotation(30, Vector3D::X_AXIS());
  m.appendRotation(-40, Vector3D::Y_AXIS());
  m.appendRotation(75, Vector3D::Z_AXIS());
  m.appendTranslation(4, -5, 6);
  return m;
}
}  // namespace

TEST(Vector3D, Arithmetic) {
  Vector3D v(3, 0, 4, 7);
  EXPECT_EQ(v.length(), 5);
  EXPECT_EQ(v.lengthSquared(), 25);
  // normalize() returns the length from before the change, here sqrt(9 + 16) = 5, and leaves w at
  // 7. A zero vector returns 0 and stays zero instead of being divided by its length.
  EXPECT_EQ(v.normalize(), 5);
  expectVec(v, 0.6f, 0, 0.8f, 7);
  Vector3D zero;
  EXPECT_EQ(zero.normalize(), 0);
  expectVec(zero, 0, 0, 0, 0, 0);

  Vector3D a(1, 2, 3, 9), b(4, 5, 6, 9);
  // The inputs carry w = 9 to show that it is not used: sums and differences come back with w = 0
  // and a cross product with w = 1.
  expectVec(a.add(b), 5, 7, 9, 0, 0);
  expectVec(a.subtract(b), -3, -3, -3, 0, 0);
  expectVec(a.crossProduct(b), -3, 6, -3, 1, 0);
  EXPECT_EQ(a.dotProduct(b), 32);
  // x goes (1 + 4) * 2 = 10 and is then negated to -10, while w keeps its 9 through all the
  // in-place calls.
  a.incrementBy(b);
  a.scaleBy(2);
  a.negate();
  expectVec(a, -10, -14, -18, 9, 0);
  a.decrementBy(Vector3D(1, 1, 1, 1));
  expectVec(a, -11, -15, -19, 9, 0);
  Vector3D p(2, 4, 6, 2);
  // Divides x, y and z by w, so (2, 4, 6) with w = 2 becomes (1, 2, 3); w itself stays 2.
  p.project();
  expectVec(p, 1, 2, 3, 2, 0);
  EXPECT_EQ(Vector3D::distance(Vector3D(1, 1, 1), Vector3D(3, 4, 7)), 7);
}

TEST(Vector3D, ComparisonsAnglesAndText) {
  Vector3D a(1, 2, 3, 4), b(1, 2, 3, 5);
  EXPECT_TRUE(a.equals(b));
  EXPECT_FALSE(a.equals(b, true));
  Vector3D c(1.5f, 2, 3, 4);
  EXPECT_FALSE(a.nearEquals(c, 0.5f));  // strict
  EXPECT_TRUE(a.nearEquals(c, 0.51f));
  // x, y and z match here; only the third argument brings w into the comparison, where 4 and 5
  // differ by more than 0.5.
  EXPECT_FALSE(a.nearEquals(b, 0.5f, true));

  Vector3D d(9, 9, 9, 1);
  d.copyFrom(a);
  expectVec(d, 1, 2, 3, 1, 0);
  d.setTo(0, 0, 0);
  expectVec(d, 0, 0, 0, 1, 0);

  EXPECT_NEAR(Vector3D::angleBetween(Vector3D::X_AXIS(), Vector3D::Y_AXIS()), std::numbers::pi / 2, 1e-6);
  EXPECT_NEAR(Vector3D::angleBetween(Vector3D(5, 0, 0), Vector3D(-2, 0, 0)), std::numbers::pi, 1e-6);
  // A zero vector has no direction, yet the angle is a right angle and not NaN.
  EXPECT_NEAR(Vector3D::angleBetween(Vector3D(), Vector3D::Z_AXIS()), std::numbers::pi / 2, 1e-6);

  EXPECT_EQ(Vector3D(1.5f, -2, 0, 8).toString(), "Vector3D(1.5, -2, 0)");
}

TEST(Matrix3D, ConstructionFromArray) {
  expectRaw(Matrix3D(), kIdentity, 0);
  // Fifteen values are too few for a matrix, so the constructor falls back to the identity.
  expectRaw(Matrix3D(std::vector<float>(15, 7.f)), kIdentity, 0);
  std::vector<float> raw(16);
  for (int i = 0; i < 16; ++i) raw[i] = static_cast<float>(i);
  // The address has to be taken before the move, since raw may no longer own the buffer
  // afterwards.
  const float* storage = raw.data();
  Matrix3D m(std::move(raw));
  EXPECT_EQ(m.rawData.data(), storage);  // taken over, not copied
  EXPECT_EQ(m.rawData[9], 9);

  Matrix3D c = m.clone();
  c.rawData[0] = 100;
  EXPECT_EQ(m.rawData[0], 0);
  c.identity();
  expectRaw(c, kIdentity, 0);
  c.copyFrom(m);
  EXPECT_EQ(c.rawData, m.rawData);
}

TEST(Matrix3D, TranslationScaleAndTransforms) {
  Matrix3D m;
  m.appendTranslation(1, 2, 3);
  // The w of 5 on the input has no effect: the point is moved as if w were 1.
  expectVec(m.transformVector(Vector3D(0, 0, 0, 5)), 1, 2, 3, 1, 0);
  // Appending scales the translation as well, so the origin lands on (2, 4, 6). Prepending scales
  // the point before the move, so the origin still goes to (1, 2, 3) and (1, 1, 1) goes to (2 + 1,
  // 2 + 2, 2 + 3).
  Matrix3D appended = m;
  appended.appendScale(2, 2, 2);
  expectVec(appended.transformVector(Vector3D()), 2, 4, 6, 1, 0);
  Matrix3D prepended = m;
  prepended.prependScale(2, 2, 2);
  expectVec(prepended.transformVector(Vector3D()), 1, 2, 3, 1, 0);
  expectVec(prepended.transformVector(Vector3D(1, 1, 1)), 3, 4, 5, 1, 0);

  expectVec(m.deltaTransformVector(Vector3D(4, 5, 6, 1)), 4, 5, 6, 0, 0);

  Matrix3D pt;
  pt.appendScale(2, 3, 4);
  pt.prependTranslation(1, 1, 1);  // translation applied first, then scaled
  expectVec(pt.transformVector(Vector3D()), 2, 3, 4, 1, 0);
  expectVec(pt.position(), 2, 3, 4, 0, 0);
  // A changed last entry shows that the position setter writes 12 to 14 only. It returns the
  // vector it was given, including w = 3.
  pt.rawData[15] = 0.5f;
  expectVec(pt.position(Vector3D(7, 8, 9, 3)), 7, 8, 9, 3, 0);
  EXPECT_EQ(pt.rawData[14], 9);
  EXPECT_EQ(pt.rawData[15], 0.5f);

  // Incomplete last triple is skipped; vout grows, its tail is kept.
  std::vector<float> out = {0, 0, 0, 0, 0, 0, 0, 0, 42};
  m.transformVectors({1, 1, 1, 2, 2, 2, 9, 9}, out);
  EXPECT_EQ(out, (std::vector<float>{2, 3, 4, 3, 4, 5, 0, 0, 42}));
  std::vector<float> grown;
  m.transformVectors({0, 0, 0}, grown);
  EXPECT_EQ(grown, (std::vector<float>{1, 2, 3}));
}

TEST(Matrix3D, Rotations) {
  Matrix3D m;
  m.appendRotation(90, Vector3D::Z_AXIS());
  expectVec(m.transformVector(Vector3D(1, 0, 0)), 0, 1, 0, 1);
  expectRaw(Matrix3D::getAxisRotation(0, 0, 1, 90), m.rawData);
  expectVec(Matrix3D::getAxisRotation(1, 0, 0, 90).transformVector(Vector3D(0, 1, 0)), 0, 0, 1, 1);

  // A pivot only shifts the rotation's translation entries.
  Matrix3D p;
  p.appendRotation(90, Vector3D::Z_AXIS(), Vector3D(10, 0, 0));
  expectVec(p.transformVector(Vector3D(1, 0, 0)), 10, 1, 0, 1);

  // append: this first, then the rotation; prepend: the rotation first.
  Matrix3D a;
  // With the move first, the origin goes to (5, 0, 0) and is then turned to (0, 5, 0). With the
  // turn first, the origin stays put and only the move shows.
  a.appendTranslation(5, 0, 0);
  Matrix3D b = a;
  a.appendRotation(90, Vector3D::Z_AXIS());
  b.prependRotation(90, Vector3D::Z_AXIS());
  expectVec(a.transformVector(Vector3D()), 0, 5, 0, 1);
  expectVec(b.transformVector(Vector3D()), 5, 0, 0, 1);
}

TEST(Matrix3D, DeterminantAndInvert) {
  EXPECT_EQ(Matrix3D().determinant(), 1);
  Matrix3D s;
  s.appendScale(2, 3, 4);
  EXPECT_EQ(s.determinant(), 24);

  Matrix3D m = sample();
  m.rawData[3] = 0.25f;  // a non-affine bottom row too
  m.rawData[7] = -0.5f;
  Matrix3D inv = m;
  ASSERT_TRUE(inv.invert());
  Matrix3D product = m;
  // append() applies inv after m, so the product must be the identity within rounding. The two
  // determinants are likewise reciprocals.
  product.append(inv);
  expectRaw(product, kIdentity, 1e-5f);
  EXPECT_NEAR(m.determinant() * inv.determinant(), 1, 1e-5);

  Matrix3D singular;
  // Entries 6 and 7 are already 0 in an identity, so clearing 4 and 5 empties the second column
  // and makes the determinant 0.
  singular.rawData[4] = singular.rawData[5] = 0;  // zero column
  std::vector<float> before = singular.rawData;
  EXPECT_FALSE(singular.invert());
  EXPECT_EQ(singular.rawData, before);
}

TEST(Matrix3D, DecomposeRecomposeRoundTrip) {
  Matrix3D m = sample();
  std::vector<float> before = m.rawData;
  std::vector<Vector3D> parts = m.decompose();
  // Fatal, because parts is indexed right below. The order is translation, rotation, scale, and
  // the rotation is in radians although appendRotation takes degrees.
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(m.rawData, before);
  expectVec(parts[0], 4, -5, 6, 0);
  const double deg = std::numbers::pi / 180;
  expectVec(parts[1], static_cast<float>(30 * deg), static_cast<float>(-40 * deg), static_cast<float>(75 * deg), 0);
  expectVec(parts[2], 2, 3, 0.5f, 0);

  Matrix3D r;
  ASSERT_TRUE(r.recompose(parts));
  expectRaw(r, before);

  // A mirrored matrix keeps its handedness through the negated z scale.
  Matrix3D mirror;
  mirror.appendScale(1, 1, -2);
  std::vector<Vector3D> mp = mirror.decompose();
  expectVec(mp[2], 1, 1, -2, 0);
  Matrix3D mr;
  ASSERT_TRUE(mr.recompose(mp));
  expectRaw(mr, mirror.rawData);
}

TEST(Matrix3D, RecomposeRejectsBadComponents) {
  Matrix3D m = sample();
  std::vector<float> before = m.rawData;
  EXPECT_FALSE(m.recompose({Vector3D(), Vector3D()}));
  // One zero scale factor is enough for a refusal, just as two components instead of three are.
  EXPECT_FALSE(m.recompose({Vector3D(), Vector3D(), Vector3D(1, 0, 1)}));
  EXPECT_EQ(m.rawData, before);
}

TEST(Matrix3D, RowsColumnsAndRawData) {
  Matrix3D m;
  m.copyColumnFrom(3, Vector3D(1, 2, 3, 4));
  Vector3D v;
  m.copyColumnTo(3, v);
  expectVec(v, 1, 2, 3, 4, 0);
  // A row is spread over the columns with a stride of 4, so row 0 fills entries 0, 4, 8 and 12.
  // The last one overwrites the 1 that the column copy had put there.
  m.copyRowFrom(0, Vector3D(5, 6, 7, 8));
  EXPECT_EQ(m.rawData[0], 5);
  EXPECT_EQ(m.rawData[4], 6);
  EXPECT_EQ(m.rawData[8], 7);
  EXPECT_EQ(m.rawData[12], 8);

  // op picks the method to call. The indices lie just outside 0 to 3 on either side.
  struct Case { int index; int op; const char* message; } bad[] = {
      {4, 0, "Error, Column 4 out of bounds [0, ..., 3]"},
      {-1, 1, "Error, Column -1 out of bounds [0, ..., 3]"},
      {4, 2, "Error, Row 4 out of bounds [0, ..., 3]"}};
  for (const auto& c : bad) {
    std::vector<float> before = m.rawData;
    try {
      if (c.op == 0) m.copyColumnTo(c.index, v);
      if (c.op == 1) m.copyColumnFrom(c.index, v);
      if (c.op == 2) m.copyRowFrom(c.index, v);
      // Reached only if the call returned normally, so a missing exception is reported rather than
      // passing silently.
      ADD_FAILURE() << "no throw for " << c.message;
    } catch (const foundation::errors::Error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(m.rawData, before);
  }

  Matrix3D raw;
  raw.copyRawDataFrom({9, 9, 1, 2, 3}, 2);  // copies from index 2, keeps the rest
  EXPECT_EQ(raw.rawData[0], 1);
  EXPECT_EQ(raw.rawData[2], 3);
  EXPECT_EQ(raw.rawData[5], 1);
  raw.copyRawDataFrom({1, 2}, 5);  // index beyond the source copies nothing
  EXPECT_EQ(raw.rawData[0], 1);

  Matrix3D t;
  // With the flag set the source is transposed on the way in: 0, 1, 2, 3 land in entries 0, 4, 8
  // and 12, and entry 1 keeps the identity's 0.
  t.copyRawDataFrom({0, 1, 2, 3}, 0, true);  // read as the first row
  EXPECT_EQ(t.rawData[0], 0);
  EXPECT_EQ(t.rawData[4], 1);
  EXPECT_EQ(t.rawData[8], 2);
  EXPECT_EQ(t.rawData[12], 3);
  EXPECT_EQ(t.rawData[1], 0);

  Matrix3D longer;
  longer.copyRawDataFrom(std::vector<float>(18, 2.f));
  EXPECT_EQ(longer.rawData.size(), 18u);

  std::vector<float> dest = {5};
  // One slot cannot take 18 entries, so the destination is left alone: neither resized nor partly
  // filled.
  longer.copyRawDataTo(dest);
  EXPECT_EQ(dest, (std::vector<float>{5}));

  Matrix3D tr = sample();
  Matrix3D tt = tr;
  tt.transpose();
  EXPECT_EQ(tt.rawData[1], tr.rawData[4]);
  EXPECT_EQ(tt.rawData[12], tr.rawData[3]);
  tt.transpose();
  EXPECT_EQ(tt.rawData, tr.rawData);
}

TEST(Matrix3D, FactoriesAndInterpolation) {
  // With scale 2 and 90 degrees, entry 1 is -2 and entry 4 is 2, so the x axis maps to (0, -2).
  // That is the opposite sense to appendRotation(90) about Z, which takes (1, 0, 0) to (0, 1, 0).
  Matrix3D two = Matrix3D::create2D(10, 20, 2, 90);
  expectRaw(two, {0, -2, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0, 10, 20, 0, 1});
  expectRaw(Matrix3D::create2D(3, 4), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 4, 0, 1}, 0);
  expectRaw(Matrix3D::createABCD(1, 2, 3, 4, 5, 6), {1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1}, 0);

  // The view looks down negative z: near 1 means z = -1 and maps to -1, far 11 means z = -11 and
  // maps to 1.
  Matrix3D ortho = Matrix3D::createOrtho(0, 200, 0, 100, 1, 11);
  expectVec(ortho.transformVector(Vector3D(0, 0, -1)), -1, -1, -1, 1);
  expectVec(ortho.transformVector(Vector3D(200, 100, -11)), 1, 1, 1, 1);

  Matrix3D from, to = Matrix3D::createABCD(3, 0, 0, 5, 10, 20);
  // Each entry is blended on its own: (1 + 3) / 2 = 2, (1 + 5) / 2 = 3, and the translation is
  // halved to (5, 10). interpolateTo() below does the same in place, and a fraction of 1 gives
  // exactly the target.
  Matrix3D half = Matrix3D::interpolate(from, to, 0.5f);
  expectRaw(half, {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 5, 10, 0, 1}, 0);
  from.interpolateTo(to, 1);
  EXPECT_EQ(from.rawData, to.rawData);
}
