/*
 * Implements the larger 2D affine operations: inversion, rotation, box set-up, and row and column
 * exchange with Vector3D. Results overwrite the six fields, so new values are worked out from the
 * old ones before any needed field is replaced. The row and column methods check their index
 * first, so a throw leaves matrix and vector unchanged.
 */
#include "foundation/geom/Matrix.h"

#include <cmath>
#include <ostream>

#include "foundation/NumberText.h"
#include "foundation/errors/ArgumentError.h"
#include "foundation/geom/Vector3D.h"

namespace foundation::geom {

namespace {
void checkColumn(int column) {
  if (column < 0 || column > 2)
    throw errors::ArgumentError("Column " + std::to_string(column) + " out of bounds (2)");
}
void checkRow(int row) {
  if (row < 0 || row > 2) throw errors::ArgumentError("Row " + std::to_string(row) + " out of bounds (2)");
}
}  // namespace

Matrix& Matrix::invert() {
  float det = a * d - b * c;
  // Dividing by a zero determinant is avoided here; only an exact 0 takes this path.
  if (det == 0) {
    setTo(0, 0, 0, 0, -tx, -ty);
    return *this;
  }
  float k = 1 / det;
  float na = d * k, nd = a * k, nb = -(b * k), nc = -(c * k);
  // The inverse translation is the old one sent through the inverted a..d and negated. With a = d
  // = 2 and tx = 10, det is 4, na is 0.5 and ntx is -5.
  float ntx = -(tx * na + ty * nc), nty = -(tx * nb + ty * nd);
  setTo(na, nb, nc, nd, ntx, nty);
  return *this;
}

// Applies the rotation after the existing transform, so the translation turns too. Radians; a
// quarter turn takes (1, 0) to (0, 1). All arguments are computed before setTo() writes a field.
void Matrix::rotate(double angle) {
  double C = std::cos(angle), S = std::sin(angle);
  setTo(static_cast<float>(C * a - S * b), static_cast<float>(S * a + C * b), static_cast<float>(C * c - S * d),
        static_cast<float>(S * c + C * d), static_cast<float>(C * tx - S * ty), static_cast<float>(S * tx + C * ty));
}

// Replaces a..d outright and leaves tx and ty alone.
void Matrix::setRotation(double angle, float scale) {
  a = static_cast<float>(scale * std::cos(angle));
  c = static_cast<float>(scale * std::sin(angle));
  b = -c;
  d = a;
}

// Equals rotating first, then scaling, then translating: b takes scaleY and c takes scaleX because
// the scale acts on the rotated output.
void Matrix::createBox(float scaleX, float scaleY, double rotation, float tx_, float ty_) {
  if (rotation != 0) {
    double C = std::cos(rotation), S = std::sin(rotation);
    a = static_cast<float>(C * scaleX);
    b = static_cast<float>(S * scaleY);
    c = static_cast<float>(-S * scaleX);
    d = static_cast<float>(C * scaleY);
  } else {
    a = scaleX;
    b = 0;
    c = 0;
    d = scaleY;
  }
  tx = tx_;
  ty = ty_;
}

void Matrix::createGradientBox(double width, double height, double rotation, double tx_, double ty_) {
  // a and d hold the unrotated scales until b and c have been derived from them, so they are
  // rotated last. A width of 1638.4 gives a scale of 1.
  a = static_cast<float>(width / 1638.4);
  d = static_cast<float>(height / 1638.4);
  if (rotation != 0) {
    double C = std::cos(rotation), S = std::sin(rotation);
    b = static_cast<float>(S * d);
    c = static_cast<float>(-(S * a));
    a = static_cast<float>(C * a);
    d = static_cast<float>(C * d);
  } else {
    b = 0;
    c = 0;
  }
  // The translation is the middle of the box: width 200 with tx_ 10 gives 110.
  tx = static_cast<float>(width / 2 + tx_);
  ty = static_cast<float>(height / 2 + ty_);
}

void Matrix::copyColumnTo(int column, Vector3D& v) const {
  checkColumn(column);
  if (column == 0)
    v.setTo(a, c, 0);
  else if (column == 1)
    v.setTo(b, d, 0);
  else
    v.setTo(tx, ty, 1);
}

// v.z is ignored, as the bottom row is fixed at (0, 0, 1).
void Matrix::copyColumnFrom(int column, const Vector3D& v) {
  checkColumn(column);
  if (column == 0) {
    a = v.x;
    c = v.y;
  } else if (column == 1) {
    b = v.x;
    d = v.y;
  } else {
    tx = v.x;
    ty = v.y;
  }
}

void Matrix::copyRowTo(int row, Vector3D& v) const {
  checkRow(row);
  if (row == 0)
    v.setTo(a, b, tx);
  else if (row == 1)
    v.setTo(c, d, ty);
  else
    v.setTo(0, 0, 1);
}

// Row 2 is accepted but changes nothing, since that row is not stored.
void Matrix::copyRowFrom(int row, const Vector3D& v) {
  checkRow(row);
  if (row == 0) {
    a = v.x;
    b = v.y;
    tx = v.z;
  } else if (row == 1) {
    c = v.x;
    d = v.y;
    ty = v.z;
  }
}

std::string Matrix::toString() const {
  return "[ " + floatToString(a) + " " + floatToString(b) + " " + floatToString(c) + " " + floatToString(d) + " " +
         floatToString(tx) + " " + floatToString(ty) + " ]";
}

std::ostream& operator<<(std::ostream& out, const Matrix& m) { return out << m.toString(); }

}  // namespace foundation::geom
