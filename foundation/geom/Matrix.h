#pragma once
#include <iosfwd>
#include <string>

#include "foundation/geom/Point.h"

namespace foundation::geom {

class Vector3D;

// The 2D affine transform: (x, y) maps to (a·x + c·y + tx, b·x + d·y + ty).
// Operations work in place unless they return a new value.
class Matrix {
 public:
  constexpr Matrix() = default;

  void identity() { setTo(1, 0, 0, 1, 0, 0); }
  void setTo(float a_, float b_, float c_, float d_, float tx_, float ty_) {
    a = a_;
    b = b_;
    c = c_;
    d = d_;
    tx = tx_;
    ty = ty_;
  }
  void copyFrom(const Matrix& m) { *this = m; }
  Matrix clone() const { return *this; }
  bool operator==(const Matrix& m) const {
    return a == m.a && b == m.b && c == m.c && d == m.d && tx == m.tx && ty == m.ty;
  }

  // Becomes "this first, then m".
  void concat(const Matrix& m) {
    float na = a * m.a + b * m.c, nb = a * m.b + b * m.d;
    float nc = c * m.a + d * m.c, nd = c * m.b + d * m.d;
    float ntx = tx * m.a + ty * m.c + m.tx, nty = tx * m.b + ty * m.d + m.ty;
    setTo(na, nb, nc, nd, ntx, nty);
  }
  // What concat(m) would make of this matrix, leaving this one unchanged.
  Matrix mult(const Matrix& m) const {
    Matrix r = *this;
    r.concat(m);
    return r;
  }
  // A singular matrix is not an error: a..d become 0 and the translation is
  // negated.
  Matrix& invert();
  void rotate(double angle);
  void scale(float sx, float sy) {
    a *= sx;
    c *= sx;
    tx *= sx;
    b *= sy;
    d *= sy;
    ty *= sy;
  }
  void translate(float dx, float dy) {
    tx += dx;
    ty += dy;
  }
  // Opposite sense to rotate(): b = -scale·sin, c = +scale·sin.
  void setRotation(double angle, float scale = 1);
  void createBox(float scaleX, float scaleY, double rotation = 0, float tx = 0, float ty = 0);
  void createGradientBox(double width, double height, double rotation = 0, double tx = 0, double ty = 0);

  Point transformPoint(const Point& p) const { return Point(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }
  Point deltaTransformPoint(const Point& p) const { return Point(a * p.x + c * p.y, b * p.x + d * p.y); }

  // These four see the rows (a, b, tx), (c, d, ty), (0, 0, 1); they use the
  // vector's x, y and z only. Indices outside 0..2 throw ArgumentError.
  void copyColumnTo(int column, Vector3D& v) const;
  void copyColumnFrom(int column, const Vector3D& v);
  void copyRowTo(int row, Vector3D& v) const;
  void copyRowFrom(int row, const Vector3D& v);

  // "[ a b c d tx ty ]"
  std::string toString() const;

  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float tx = 0;
  float ty = 0;
};

std::ostream& operator<<(std::ostream& out, const Matrix& m);

}  // namespace foundation::geom
