/*
 * Combines, grows, maps and prints rectangles. The overlap and union code turns position and size
 * into edges, compares those, and gets sizes back by subtraction.
 */
#include "foundation/geom/Rectangle.h"

#include <algorithm>
#include <ostream>

#include "foundation/NumberText.h"
#include "foundation/geom/Matrix.h"

namespace foundation::geom {

bool Rectangle::intersects(const Rectangle& r) const {
  float l = std::max(x, r.x), rt = std::min(right(), r.right());
  float t = std::max(y, r.y), b = std::min(bottom(), r.bottom());
  // Strict, so rectangles that only touch do not intersect: x spans 0 to 10 and 10 to 20 give l =
  // rt = 10.
  return l < rt && t < b;
}

Rectangle Rectangle::intersection(const Rectangle& r) const {
  float l = std::max(x, r.x), rt = std::min(right(), r.right());
  float t = std::max(y, r.y), b = std::min(bottom(), r.bottom());
  if (l < rt && t < b) return Rectangle(l, t, rt - l, b - t);
  return Rectangle();
}

Rectangle Rectangle::union_(const Rectangle& r) const {
  float l = std::min(x, r.x), t = std::min(y, r.y);
  float rt = std::max(right(), r.right()), b = std::max(bottom(), r.bottom());
  return Rectangle(l, t, rt - l, b - t);
}

void Rectangle::extendBounds(const Rectangle& r) {
  if (r.x < x) {
    // The width grows before x moves, which keeps right() where it was for the test below: x 10,
    // width 5 and r.x 4 give width 11, x 4, right edge still 15.
    width += x - r.x;
    x = r.x;
  }
  if (r.y < y) {
    height += y - r.y;
    y = r.y;
  }
  if (r.right() > right()) right(r.right());
  if (r.bottom() > bottom()) bottom(r.bottom());
}

Rectangle Rectangle::transform(const Matrix& m) const {
  const float xs[4] = {x, x + width, x, x + width};
  const float ys[4] = {y, y, y + height, y + height};
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (int i = 0; i < 4; ++i) {
    float mx = m.a * xs[i] + m.c * ys[i];
    float my = m.b * xs[i] + m.d * ys[i];
    // The first corner seeds all four bounds; otherwise the initial zeros would count as a corner.
    if (i == 0 || mx < minX) minX = mx;
    if (i == 0 || mx > maxX) maxX = mx;
    if (i == 0 || my < minY) minY = my;
    if (i == 0 || my > maxY) maxY = my;
  }
  // The translation shifts every corner alike, so it is added to the position only.
  return Rectangle(m.tx + minX, m.ty + minY, maxX - minX, maxY - minY);
}

std::string Rectangle::toString() const {
  return "Rectangle(" + floatToString(x) + "," + floatToString(y) + " " + floatToString(width) + "x" +
         floatToString(height) + ")";
}

std::ostream& operator<<(std::ostream& out, const Rectangle& r) { return out << r.toString(); }

}  // namespace foundation::geom
