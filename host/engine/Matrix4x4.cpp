/*
 * Builds, combines, inverts and takes apart affine transforms stored as twelve floats, row by row.
 * The last row is implied, so products and inverses treat the 3x3 part and the translation column
 * separately. rotation() and eulerDegrees() rely on the same Ry * Rx * Rz order and have to change
 * together.
 */
#include "host/engine/Matrix4x4.h"

#include <cmath>

namespace host::engine {

namespace {
// Radians per degree: multiply to get radians, divide to get degrees.
constexpr float DEG = 0.017453292519943295f;
}

Matrix4x4::Matrix4x4() : _m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0} {}

Matrix4x4 Matrix4x4::rotation(const Vector3& e) {
  // R = Ry * Rx * Rz
  const float cx = std::cos(e.x * DEG), sx = std::sin(e.x * DEG);
  const float cy = std::cos(e.y * DEG), sy = std::sin(e.y * DEG);
  const float cz = std::cos(e.z * DEG), sz = std::sin(e.z * DEG);
  // With angles (0, 90, 0) the third column becomes (1, 0, 0), so the z axis turns onto x.
  Matrix4x4 r;
  r.at(0, 0) = cy * cz + sy * sx * sz;
  r.at(0, 1) = -cy * sz + sy * sx * cz;
  r.at(0, 2) = sy * cx;
  r.at(1, 0) = cx * sz;
  r.at(1, 1) = cx * cz;
  r.at(1, 2) = -sx;
  r.at(2, 0) = -sy * cz + cy * sx * sz;
  r.at(2, 1) = sy * sz + cy * sx * cz;
  r.at(2, 2) = cy * cx;
  return r;
}

Matrix4x4 Matrix4x4::trs(const Vector3& p, const Vector3& e, const Vector3& s) {
  Matrix4x4 m = rotation(e);
  for (int row = 0; row < 3; ++row) {
    // Scaling the columns amounts to R * S: a point is scaled along its own axes first, then
    // rotated. The translation is set afterwards and stays unscaled.
    m.at(row, 0) *= s.x;
    m.at(row, 1) *= s.y;
    m.at(row, 2) *= s.z;
  }
  m.at(0, 3) = p.x;
  m.at(1, 3) = p.y;
  m.at(2, 3) = p.z;
  return m;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      float v = at(i, 0) * o.at(0, j) + at(i, 1) * o.at(1, j) + at(i, 2) * o.at(2, j);
      // The other matrix's implied last row is 0 0 0 1, so this one's translation enters only the
      // last column. In a * b, b acts on a point first.
      if (j == 3) v += at(i, 3);
      r.at(i, j) = v;
    }
  }
  return r;
}

Vector3 Matrix4x4::multiplyPoint(const Vector3& p) const {
  return {_m[0] * p.x + _m[1] * p.y + _m[2] * p.z + _m[3], _m[4] * p.x + _m[5] * p.y + _m[6] * p.z + _m[7],
          _m[8] * p.x + _m[9] * p.y + _m[10] * p.z + _m[11]};
}

Vector3 Matrix4x4::multiplyVector(const Vector3& v) const {
  // Leaves the translation out, for directions and offsets.
  return {_m[0] * v.x + _m[1] * v.y + _m[2] * v.z, _m[4] * v.x + _m[5] * v.y + _m[6] * v.z,
          _m[8] * v.x + _m[9] * v.y + _m[10] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
  const float a = at(0, 0), b = at(0, 1), c = at(0, 2);
  const float d = at(1, 0), e = at(1, 1), f = at(1, 2);
  const float g = at(2, 0), h = at(2, 1), i = at(2, 2);
  // Cofactors of the first row; they give the determinant and, divided by it, the first column of
  // the inverse.
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float det = a * A + b * B + c * C;
  Matrix4x4 r;
  if (det == 0 || !std::isfinite(det)) return r;
  const float inv = 1.0f / det;
  r.at(0, 0) = A * inv;
  r.at(0, 1) = -(b * i - c * h) * inv;
  r.at(0, 2) = (b * f - c * e) * inv;
  r.at(1, 0) = B * inv;
  r.at(1, 1) = (a * i - c * g) * inv;
  r.at(1, 2) = -(a * f - c * d) * inv;
  r.at(2, 0) = C * inv;
  r.at(2, 1) = -(a * h - b * g) * inv;
  r.at(2, 2) = (a * e - b * d) * inv;
  // The inverse has to undo the translation after the 3x3 part: with scale 2 and translation (4,
  // 0, 0) it gets scale 0.5 and translation (-2, 0, 0).
  const Vector3 t = r.multiplyVector(translation());
  r.at(0, 3) = -t.x;
  r.at(1, 3) = -t.y;
  r.at(2, 3) = -t.z;
  return r;
}

Vector3 Matrix4x4::eulerDegrees() const {
  // Normalised columns give the pure rotation R = Ry * Rx * Rz.
  float col[3][3];
  for (int j = 0; j < 3; ++j) {
    const float len = std::sqrt(at(0, j) * at(0, j) + at(1, j) * at(1, j) + at(2, j) * at(2, j));
    // Indexed column first, then row. A column of zero length falls back to the identity's column.
    for (int i = 0; i < 3; ++i) col[j][i] = len > 0 ? at(i, j) / len : (i == j ? 1.0f : 0.0f);
  }
  // r12 = -sin x; r10 = cos x sin z; r11 = cos x cos z; r02 = sin y cos x; r22 = cos y cos x
  float sx = -col[2][1];
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
  const float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(col[2][0], col[2][2]);
    z = std::atan2(col[0][1], col[1][1]);
  } else {
    // Near x = ±90 degrees y and z turn about the same axis, so z is fixed at 0 and y takes the
    // whole turn: (90, 30, 10) comes back as about (90, 20, 0).
    y = std::atan2(-col[0][2], col[0][0]);
    z = 0;
  }
  return {x / DEG, y / DEG, z / DEG};
}

}  // namespace host::engine
