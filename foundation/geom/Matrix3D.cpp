/*
 * Implements 4×4 transforms on a flat array of floats. append() and prepend() build a full product
 * in a local buffer and copy it back; rotations, prependTranslation() and recompose() go through
 * them, while scales and appendTranslation() edit entries directly. The static factories return
 * new matrices, and the other changing methods work in place. decompose() and recompose() share
 * one convention: scale first, then rotation about x, y and z, then translation. Code here indexes
 * entries 0 to 15 without checking the size, so rawData must keep at least 16.
 */
#include "foundation/geom/Matrix3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "foundation/errors/ArgumentError.h"

namespace foundation::geom {

namespace {
constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// out = l·r over the first 16 entries; out may alias neither operand.
void multiply(const float* l, const float* r, float* out) {
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      // The index 4·k + row walks along a row of l, and 4·c + k down a column of r.
      for (int k = 0; k < 4; ++k) sum += l[4 * k + row] * r[4 * c + k];
      out[4 * c + row] = sum;
    }
}

// Called before an index is turned into an offset, so a bad one never reaches the array.
void checkIndex(const char* what, int index) {
  if (index < 0 || index > 3)
    throw errors::ArgumentError(std::string("Error, ") + what + " " + std::to_string(index) +
                                " out of bounds [0, ..., 3]");
}

// Starting point for factories that write their own entries; they must set 10 and 15 to 1 or
// another value themselves, or z and w would come out 0.
Matrix3D zeros() { return Matrix3D(std::vector<float>(16, 0.f)); }
}  // namespace

Matrix3D::Matrix3D() : rawData(kIdentity, kIdentity + 16) {}

Matrix3D::Matrix3D(std::vector<float> data) {
  if (data.size() == 16)
    rawData = std::move(data);
  else
    rawData.assign(kIdentity, kIdentity + 16);
}

// The resize restores the minimum length if the vector has become shorter, for instance after
// being moved from. Entries past 16 are left alone.
void Matrix3D::identity() {
  if (rawData.size() < 16) rawData.resize(16);
  std::copy(kIdentity, kIdentity + 16, rawData.begin());
}

Vector3D Matrix3D::position(const Vector3D& v) {
  rawData[12] = v.x;
  rawData[13] = v.y;
  rawData[14] = v.z;
  return v;
}

// Products are taken in double, so less is lost when nearly equal terms cancel. For a diagonal of
// 2, 3, 4, 1, s0 is 6, c5 is 4, the other products are 0, and the result is 24.
double Matrix3D::determinant() const {
  const float* e = rawData.data();
  // Laplace expansion over 2×2 minors of the first two and last two columns.
  double s0 = double(e[0]) * e[5] - double(e[1]) * e[4];
  double s1 = double(e[0]) * e[6] - double(e[2]) * e[4];
  double s2 = double(e[0]) * e[7] - double(e[3]) * e[4];
  double s3 = double(e[1]) * e[6] - double(e[2]) * e[5];
  double s4 = double(e[1]) * e[7] - double(e[3]) * e[5];
  double s5 = double(e[2]) * e[7] - double(e[3]) * e[6];
  double c5 = double(e[10]) * e[15] - double(e[11]) * e[14];
  double c4 = double(e[9]) * e[15] - double(e[11]) * e[13];
  double c3 = double(e[9]) * e[14] - double(e[10]) * e[13];
  double c2 = double(e[8]) * e[15] - double(e[11]) * e[12];
  double c1 = double(e[8]) * e[14] - double(e[10]) * e[12];
  double c0 = double(e[8]) * e[13] - double(e[9]) * e[12];
  return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

bool Matrix3D::invert() {
  double det = determinant();
  // Written as a negated test so that a NaN determinant is refused as well.
  if (!(std::fabs(det) > 1e-11)) return false;
  // Treat the array as the rows of A = Mᵀ; inv(Mᵀ) = inv(M)ᵀ, so the inverse
  // of A written back the same way is the inverse of M.
  double a[4][4];
  for (int i = 0; i < 16; ++i) a[i / 4][i % 4] = rawData[i];
  double s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
  double s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
  double s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
  double s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
  double s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
  double s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
  double c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
  double c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
  double c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
  double c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
  double c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
  double c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
  double k = 1 / det;
  // The adjugate, built from the same 2×2 minors as the determinant. It is complete before rawData
  // is written, because each entry depends on many of the old ones.
  double b[16] = {
      (a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3),  (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3),
      (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3),  (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3),
      (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1), (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1),
      (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1), (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1),
      (a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0),  (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0),
      (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0),  (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0),
      (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0), (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0),
      (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0), (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0),
  };
  for (int i = 0; i < 16; ++i) rawData[i] = static_cast<float>(b[i] * k);
  return true;
}

void Matrix3D::append(const Matrix3D& lhs) {
  // The local buffer is needed because multiply() must not write into its operands; it also lets a
  // matrix be appended to itself.
  float out[16];
  multiply(lhs.rawData.data(), rawData.data(), out);
  std::copy(out, out + 16, rawData.begin());
}

void Matrix3D::prepend(const Matrix3D& rhs) {
  float out[16];
  multiply(rawData.data(), rhs.rawData.data(), out);
  std::copy(out, out + 16, rawData.begin());
}

// Matches a full product with a translation on the left as long as the bottom row is 0, 0, 0, 1.
void Matrix3D::appendTranslation(float x, float y, float z) {
  rawData[12] += x;
  rawData[13] += y;
  rawData[14] += z;
}

// The offset passes through this matrix first: with a scale of 2, prepending x = 5 moves the
// translation by 10, where appending would move it by 5.
void Matrix3D::prependTranslation(float x, float y, float z) {
  Matrix3D t;
  t.rawData[12] = x;
  t.rawData[13] = y;
  t.rawData[14] = z;
  prepend(t);
}

void Matrix3D::appendScale(float sx, float sy, float sz) {
  // S·M scales the rows.
  for (int c = 0; c < 4; ++c) {
    // All four columns are covered, so the translation is scaled too; the bottom row stays.
    rawData[4 * c] *= sx;
    rawData[4 * c + 1] *= sy;
    rawData[4 * c + 2] *= sz;
  }
}

void Matrix3D::prependScale(float sx, float sy, float sz) {
  // M·S scales the columns.
  const float s[3] = {sx, sy, sz};
  // Stops before column 3, so the translation keeps its value, unlike in appendScale().
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 4; ++r) rawData[4 * c + r] *= s[c];
}

void Matrix3D::appendRotation(float degrees, const Vector3D& axis, const std::optional<Vector3D>& pivotPoint) {
  Matrix3D r = getAxisRotation(axis.x, axis.y, axis.z, degrees);
  // Added before the product, so the pivot ends up as a plain shift after the rotation.
  if (pivotPoint) r.appendTranslation(pivotPoint->x, pivotPoint->y, pivotPoint->z);
  append(r);
}

void Matrix3D::prependRotation(float degrees, const Vector3D& axis, const std::optional<Vector3D>& pivotPoint) {
  Matrix3D r = getAxisRotation(axis.x, axis.y, axis.z, degrees);
  // Here the shift is part of the right-hand operand, so this matrix also transforms it.
  if (pivotPoint) r.appendTranslation(pivotPoint->x, pivotPoint->y, pivotPoint->z);
  prepend(r);
}

// Blends each entry on its own: 0 keeps this matrix, 1 reaches toMat, and percent is not clamped.
// Halfway between two rotations is therefore generally not a pure rotation.
void Matrix3D::interpolateTo(const Matrix3D& toMat, float percent) {
  for (int i = 0; i < 16; ++i) rawData[i] += (toMat.rawData[i] - rawData[i]) * percent;
}

void Matrix3D::transpose() {
  // Visits only the entries on one side of the diagonal; running over all pairs would swap each
  // one twice and undo the work.
  for (int c = 0; c < 4; ++c)
    for (int r = c + 1; r < 4; ++r) std::swap(rawData[4 * c + r], rawData[4 * r + c]);
}

Vector3D Matrix3D::transformVector(const Vector3D& v) const {
  const float* e = rawData.data();
  return Vector3D(e[0] * v.x + e[4] * v.y + e[8] * v.z + e[12], e[1] * v.x + e[5] * v.y + e[9] * v.z + e[13],
                  e[2] * v.x + e[6] * v.y + e[10] * v.z + e[14], 1);
}

// For directions: the translation column is left out, and w is 0 where transformVector() gives 1.
Vector3D Matrix3D::deltaTransformVector(const Vector3D& v) const {
  const float* e = rawData.data();
  return Vector3D(e[0] * v.x + e[4] * v.y + e[8] * v.z, e[1] * v.x + e[5] * v.y + e[9] * v.z,
                  e[2] * v.x + e[6] * v.y + e[10] * v.z, 0);
}

void Matrix3D::transformVectors(const std::vector<float>& vin, std::vector<float>& vout) const {
  // Leftover values are skipped: 7 floats give two triples, and the seventh is not used.
  for (std::size_t i = 0; i + 2 < vin.size(); i += 3) {
    // The triple is read and transformed before anything is written, so vin and vout may be the
    // same vector. vout only grows; entries past the last triple stay.
    Vector3D t = transformVector(Vector3D(vin[i], vin[i + 1], vin[i + 2]));
    if (vout.size() < i + 3) vout.resize(i + 3);
    vout[i] = t.x;
    vout[i + 1] = t.y;
    vout[i + 2] = t.z;
  }
}

void Matrix3D::copyColumnTo(int column, Vector3D& v) const {
  checkIndex("Column", column);
  const float* e = rawData.data() + 4 * column;
  v = Vector3D(e[0], e[1], e[2], e[3]);
}

void Matrix3D::copyColumnFrom(int column, const Vector3D& v) {
  checkIndex("Column", column);
  float* e = rawData.data() + 4 * column;
  e[0] = v.x;
  e[1] = v.y;
  e[2] = v.z;
  e[3] = v.w;
}

// Entries of one row lie 4 apart: row 1 is 1, 5, 9 and 13.
void Matrix3D::copyRowFrom(int row, const Vector3D& v) {
  checkIndex("Row", row);
  rawData[row] = v.x;
  rawData[row + 4] = v.y;
  rawData[row + 8] = v.z;
  rawData[row + 12] = v.w;
}

void Matrix3D::copyRawDataFrom(const std::vector<float>& vector, std::size_t index, bool transpose_) {
  // Transposing before and after the copy puts the input in row by row while entries it does not
  // reach keep their place. With index 0, the second input value ends up in entry 4.
  if (transpose_) transpose();
  // Checking index first keeps the unsigned subtraction from wrapping when index is past the end;
  // nothing is copied then.
  for (std::size_t i = 0; index < vector.size() && i < vector.size() - index; ++i) {
    if (i < rawData.size())
      rawData[i] = vector[index + i];
    else
      rawData.push_back(vector[index + i]);
  }
  if (transpose_) transpose();
}

void Matrix3D::copyRawDataTo(std::vector<float>&, std::size_t, bool) const {}

// Works on a local copy, so this matrix is unchanged. The scales are the lengths of the first
// three columns, which are then divided out to leave the rotation. The result is in the order
// recompose() reads.
std::vector<Vector3D> Matrix3D::decompose() const {
  float e[16];
  std::copy(rawData.begin(), rawData.begin() + 16, e);
  Vector3D t(e[12], e[13], e[14], 0);
  e[12] = e[13] = e[14] = 0;
  Vector3D s(Vector3D(e[0], e[1], e[2]).length(), Vector3D(e[4], e[5], e[6]).length(),
             Vector3D(e[8], e[9], e[10]).length(), 0);
  float det3 = e[0] * (e[5] * e[10] - e[6] * e[9]) - e[1] * (e[4] * e[10] - e[6] * e[8]) +
               e[2] * (e[4] * e[9] - e[5] * e[8]);
  // Lengths cannot show a mirroring, but a negative determinant does. It is always reported on z:
  // a diagonal of 1, 1, -1 gives the scale (1, 1, -1). The sign must be set before the columns are
  // divided, so that the rest is a proper rotation.
  if (det3 < 0) s.z = -s.z;
  for (int i = 0; i < 3; ++i) {
    e[i] /= s.x;
    e[4 + i] /= s.y;
    e[8 + i] /= s.z;
  }
  Vector3D r;
  // With the x, y, z rotation order, entry 2 of the normalised matrix is minus the sine of the y
  // angle.
  double ry = std::asin(static_cast<double>(-e[2]));
  r.y = static_cast<float>(ry);
  if (std::cos(ry) > 0) {
    // The cosine of the y angle is a common factor of both arguments and cancels while it is
    // positive, so atan2 gives the x angle and, below, the z angle.
    r.x = static_cast<float>(std::atan2(double(e[6]), double(e[10])));
    r.z = static_cast<float>(std::atan2(double(e[1]), double(e[0])));
  } else {
    r.z = 0;
    r.x = static_cast<float>(std::atan2(double(e[4]), double(e[5])));
  }
  return {t, r, s};
}

bool Matrix3D::recompose(const std::vector<Vector3D>& components) {
  if (components.size() < 3) return false;
  const Vector3D& t = components[0];
  const Vector3D& r = components[1];
  const Vector3D& s = components[2];
  // All refusals come before identity(), which is what keeps the matrix unchanged on failure.
  if (s.x == 0 || s.y == 0 || s.z == 0) return false;
  identity();
  // Each append() acts after what is already there, so the product is Rz·Ry·Rx·S. Reordering these
  // steps would break the match with the angles from decompose().
  appendScale(s.x, s.y, s.z);
  auto cs = [](float angle) {
    double rad = angle;
    return std::pair<float, float>(static_cast<float>(std::cos(rad)), static_cast<float>(std::sin(rad)));
  };
  {
    auto [c, sn] = cs(r.x);
    Matrix3D m;
    m.rawData[5] = c;
    m.rawData[6] = sn;
    m.rawData[9] = -sn;
    m.rawData[10] = c;
    append(m);
  }
  {
    auto [c, sn] = cs(r.y);
    Matrix3D m;
    m.rawData[0] = c;
    m.rawData[2] = -sn;
    m.rawData[8] = sn;
    m.rawData[10] = c;
    append(m);
  }
  {
    auto [c, sn] = cs(r.z);
    Matrix3D m;
    m.rawData[0] = c;
    m.rawData[1] = sn;
    m.rawData[4] = -sn;
    m.rawData[5] = c;
    append(m);
  }
  // Written last, because an earlier translation would be turned by the appended rotations.
  rawData[12] = t.x;
  rawData[13] = t.y;
  rawData[14] = t.z;
  rawData[15] = 1;
  return true;
}

Matrix3D Matrix3D::getAxisRotation(float x, float y, float z, float degrees) {
  // The negative angle goes with the signs of the S terms below. For 90 degrees about z, S is -1,
  // so entry 1 is 1 and entry 4 is -1: the x axis turns onto y. Pass a unit-length axis to get a
  // pure rotation.
  double theta = degrees * std::numbers::pi / -180;
  double C = std::cos(theta), S = std::sin(theta), T = 1 - C;
  Matrix3D m;
  float* e = m.rawData.data();
  e[0] = static_cast<float>(C + T * x * x);
  e[5] = static_cast<float>(C + T * y * y);
  e[10] = static_cast<float>(C + T * z * z);
  e[4] = static_cast<float>(T * x * y + S * z);
  e[1] = static_cast<float>(T * x * y - S * z);
  e[8] = static_cast<float>(T * x * z - S * y);
  e[2] = static_cast<float>(T * x * z + S * y);
  e[9] = static_cast<float>(T * y * z + S * x);
  e[6] = static_cast<float>(T * y * z - S * x);
  return m;
}

// Turns the opposite way to getAxisRotation() about +z: at 90 degrees and scale 1, entry 1 is -1,
// so the x axis goes to -y. z is not scaled.
Matrix3D Matrix3D::create2D(float x, float y, float scale, float rotation) {
  double theta = rotation * std::numbers::pi / 180;
  Matrix3D m = zeros();
  float* e = m.rawData.data();
  e[0] = static_cast<float>(scale * std::cos(theta));
  e[1] = static_cast<float>(-(scale * std::sin(theta)));
  e[4] = static_cast<float>(scale * std::sin(theta));
  e[5] = e[0];
  e[10] = 1;
  e[12] = x;
  e[13] = y;
  e[15] = 1;
  return m;
}

// Lifts the six values of a 2D affine transform into 4×4: x becomes a·x + c·y + tx, y becomes b·x
// + d·y + ty, and z passes through.
Matrix3D Matrix3D::createABCD(float a, float b, float c, float d, float tx, float ty) {
  Matrix3D m = zeros();
  float* e = m.rawData.data();
  e[0] = a;
  e[1] = b;
  e[4] = c;
  e[5] = d;
  e[10] = 1;
  e[12] = tx;
  e[13] = ty;
  e[15] = 1;
  return m;
}

// Maps the box to -1..1 on each axis, so the two bounds of each pair must differ. With x0 = 0 and
// x1 = 800, entry 0 is 0.0025 and entry 12 is -1: x = 0 gives -1 and x = 800 gives 1. The z scale
// is negative, so z = -zNear goes to -1 and z = -zFar to 1.
Matrix3D Matrix3D::createOrtho(float x0, float x1, float y0, float y1, float zNear, float zFar) {
  double sx = 1.0 / (double(x1) - x0), sy = 1.0 / (double(y1) - y0), sz = 1.0 / (double(zFar) - zNear);
  Matrix3D m = zeros();
  float* e = m.rawData.data();
  e[0] = static_cast<float>(2 * sx);
  e[5] = static_cast<float>(2 * sy);
  e[10] = static_cast<float>(-2 * sz);
  e[12] = static_cast<float>(-(double(x0) + x1) * sx);
  e[13] = static_cast<float>(-(double(y0) + y1) * sy);
  e[14] = static_cast<float>(-(double(zNear) + zFar) * sz);
  e[15] = 1;
  return m;
}

Matrix3D Matrix3D::interpolate(const Matrix3D& thisMat, const Matrix3D& toMat, float percent) {
  // Works on a copy, so neither input changes.
  Matrix3D m = thisMat;
  m.interpolateTo(toMat, percent);
  return m;
}

}  // namespace foundation::geom
