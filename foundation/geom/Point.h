#pragma once
#include <cmath>
#include <iosfwd>
#include <string>

namespace foundation::geom {

// A mutable 2D point. Computing operations return new points; offset, setTo,
// copyFrom and normalize change this one. Equality is exact.
class Point {
 public:
  constexpr Point() = default;
  constexpr Point(float x_, float y_) : x(x_), y(y_) {}

  // Measured in double precision, unlike distance().
  double length() const { return std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y); }

  Point add(const Point& v) const { return Point(x + v.x, y + v.y); }
  Point subtract(const Point& v) const { return Point(x - v.x, y - v.y); }
  void offset(float dx, float dy) {
    x += dx;
    y += dy;
  }
  Point& setTo(float x_, float y_) {
    x = x_;
    y = y_;
    return *this;
  }
  void copyFrom(const Point& p) {
    x = p.x;
    y = p.y;
  }
  Point clone() const { return *this; }
  bool equals(const Point& p) const { return x == p.x && y == p.y; }
  bool operator==(const Point& p) const { return equals(p); }
  // Scales to length `thickness`, keeping the direction; (0, 0) stays put.
  void normalize(float thickness);
  // "(x=1, y=2)"
  std::string toString() const;

  static float distance(const Point& p1, const Point& p2) {
    float dx = p1.x - p2.x, dy = p1.y - p2.y;
    return std::sqrt(dx * dx + dy * dy);
  }
  // f = 1 gives p1, f = 0 gives p2.
  static Point interpolate(const Point& p1, const Point& p2, float f) {
    return Point(p2.x + (p1.x - p2.x) * f, p2.y + (p1.y - p2.y) * f);
  }
  // Angle in radians.
  static Point polar(double len, double angle);

  float x = 0;
  float y = 0;
};

std::ostream& operator<<(std::ostream& out, const Point& p);

}  // namespace foundation::geom
