#pragma once
#include <cmath>
#include <iosfwd>
#include <string>

namespace foundation::geom {

// A four-component vector. The arithmetic uses x, y and z; w is carried along
// and shown by nothing but the operations that say so.
class Vector3D {
 public:
  constexpr Vector3D(float x_ = 0, float y_ = 0, float z_ = 0, float w_ = 0) : x(x_), y(y_), z(z_), w(w_) {}

  float length() const { return std::sqrt(lengthSquared()); }
  float lengthSquared() const { return x * x + y * y + z * z; }

  Vector3D add(const Vector3D& v) const { return Vector3D(x + v.x, y + v.y, z + v.z, 0); }
  Vector3D subtract(const Vector3D& v) const { return Vector3D(x - v.x, y - v.y, z - v.z, 0); }
  void incrementBy(const Vector3D& v) {
    x += v.x;
    y += v.y;
    z += v.z;
  }
  void decrementBy(const Vector3D& v) {
    x -= v.x;
    y -= v.y;
    z -= v.z;
  }
  void scaleBy(float s) {
    x *= s;
    y *= s;
    z *= s;
  }
  void negate() {
    x = -x;
    y = -y;
    z = -z;
  }
  // Returns the length before the division; a zero vector stays zero.
  float normalize() {
    float len = length();
    if (len != 0) {
      x /= len;
      y /= len;
      z /= len;
    }
    return len;
  }
  // Divides by w, unchecked.
  void project() {
    x /= w;
    y /= w;
    z /= w;
  }
  float dotProduct(const Vector3D& v) const { return x * v.x + y * v.y + z * v.z; }
  Vector3D crossProduct(const Vector3D& v) const {
    return Vector3D(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x, 1);
  }
  bool equals(const Vector3D& v, bool allFour = false) const {
    return x == v.x && y == v.y && z == v.z && (!allFour || w == v.w);
  }
  // Strict: a difference equal to the tolerance is not near.
  bool nearEquals(const Vector3D& v, float tolerance, bool allFour = false) const {
    return std::fabs(x - v.x) < tolerance && std::fabs(y - v.y) < tolerance && std::fabs(z - v.z) < tolerance &&
           (!allFour || std::fabs(w - v.w) < tolerance);
  }
  void setTo(float x_, float y_, float z_) {
    x = x_;
    y = y_;
    z = z_;
  }
  void copyFrom(const Vector3D& v) { setTo(v.x, v.y, v.z); }
  Vector3D clone() const { return *this; }
  // "Vector3D(x, y, z)"; w is not shown.
  std::string toString() const;

  static Vector3D X_AXIS() { return Vector3D(1, 0, 0, 0); }
  static Vector3D Y_AXIS() { return Vector3D(0, 1, 0, 0); }
  static Vector3D Z_AXIS() { return Vector3D(0, 0, 1, 0); }
  static float distance(const Vector3D& p1, const Vector3D& p2) { return p2.subtract(p1).length(); }
  // Not clamped: a dot product rounded above 1 gives NaN; a zero vector π/2.
  static float angleBetween(const Vector3D& a, const Vector3D& b);

  float x;
  float y;
  float z;
  float w;
};

std::ostream& operator<<(std::ostream& out, const Vector3D& v);

}  // namespace foundation::geom
