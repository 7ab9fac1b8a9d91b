#pragma once
#include <iosfwd>
#include <string>

#include "foundation/geom/Point.h"

namespace foundation::geom {

class Matrix;

// A mutable axis-aligned rectangle, y growing downwards. Width and height may
// be zero or negative; nothing clamps them. Point-valued reads return new
// points; writes of a property return what was written.
class Rectangle {
 public:
  constexpr Rectangle() = default;
  constexpr Rectangle(float x_, float y_, float width_, float height_)
      : x(x_), y(y_), width(width_), height(height_) {}

  float left() const { return x; }
  // Moves the left edge; the right edge stays.
  float left(float value) {
    width -= value - x;
    x = value;
    return value;
  }
  float top() const { return y; }
  float top(float value) {
    height -= value - y;
    y = value;
    return value;
  }
  float right() const { return x + width; }
  float right(float value) {
    width = value - x;
    return value;
  }
  float bottom() const { return y + height; }
  float bottom(float value) {
    height = value - y;
    return value;
  }
  Point topLeft() const { return Point(x, y); }
  // Moves the whole rectangle.
  Point topLeft(const Point& p) {
    x = p.x;
    y = p.y;
    return p;
  }
  Point bottomRight() const { return Point(x + width, y + height); }
  Point bottomRight(const Point& p) {
    width = p.x - x;
    height = p.y - y;
    return p;
  }
  Point size() const { return Point(width, height); }
  Point size(const Point& p) {
    width = p.x;
    height = p.y;
    return p;
  }

  void setTo(float x_, float y_, float width_, float height_) {
    x = x_;
    y = y_;
    width = width_;
    height = height_;
  }
  void copyFrom(const Rectangle& r) { *this = r; }
  Rectangle clone() const { return *this; }
  void setEmpty() { x = y = width = height = 0; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  bool equals(const Rectangle& r) const {
    return x == r.x && y == r.y && width == r.width && height == r.height;
  }
  bool operator==(const Rectangle& r) const { return equals(r); }

  void offset(float dx, float dy) {
    x += dx;
    y += dy;
  }
  void offsetPoint(const Point& p) { offset(p.x, p.y); }
  // Grows by dx on the left and on the right, by dy at the top and bottom.
  void inflate(float dx, float dy) {
    x -= dx;
    width += 2 * dx;
    y -= dy;
    height += 2 * dy;
  }
  void inflatePoint(const Point& p) { inflate(p.x, p.y); }

  // Half-open: the left and top edges are inside, the right and bottom ones not.
  bool contains(float px, float py) const { return px >= x && py >= y && px < x + width && py < y + height; }
  bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
  // The far corner gets the same half-open test, so an equal rectangle is not
  // contained.
  bool containsRect(const Rectangle& r) const { return contains(r.x, r.y) && containsPoint(r.bottomRight()); }

  bool intersects(const Rectangle& r) const;
  // (0, 0, 0, 0) when they do not intersect.
  Rectangle intersection(const Rectangle& r) const;
  // Named with a trailing underscore: `union` is reserved. No emptiness test,
  // so a zero-size rectangle still pulls the union to its position.
  Rectangle union_(const Rectangle& r) const;
  // Grows in place to cover r as well; never shrinks.
  void extendBounds(const Rectangle& r);
  // Bounds of the four corners mapped through m.
  Rectangle transform(const Matrix& m) const;

  // "Rectangle(10,20 30x40)"
  std::string toString() const;

  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

std::ostream& operator<<(std::ostream& out, const Rectangle& r);

}  // namespace foundation::geom
