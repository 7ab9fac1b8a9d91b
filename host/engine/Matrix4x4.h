#pragma once
#include "host/engine/Vector3.h"

namespace host::engine {

// An affine transform of the scene: three rows of four (the last row is 0 0 0 1).
// Euler angles are degrees, applied z first, then x, then y.
class Matrix4x4 {
 public:
  Matrix4x4();  // identity

  static Matrix4x4 trs(const Vector3& position, const Vector3& eulerDegrees, const Vector3& scale);
  static Matrix4x4 rotation(const Vector3& eulerDegrees);

  float at(int row, int column) const { return _m[row * 4 + column]; }
  float& at(int row, int column) { return _m[row * 4 + column]; }

  Matrix4x4 operator*(const Matrix4x4& other) const;
  Vector3 multiplyPoint(const Vector3& p) const;
  Vector3 multiplyVector(const Vector3& v) const;
  // The inverse; a singular matrix (a zero scale) gives the identity.
  Matrix4x4 inverse() const;
  Vector3 translation() const { return {_m[3], _m[7], _m[11]}; }
  // Euler angles (degrees, same order as trs) of the rotation part once each
  // column is normalised.
  Vector3 eulerDegrees() const;

 private:
  float _m[12];
};

}  // namespace host::engine
