/*
 * Scales points to a length, builds them from polar coordinates and prints them, the stream
 * operator going through toString.
 */
#include "foundation/geom/Point.h"

#include <ostream>

#include "foundation/NumberText.h"

namespace foundation::geom {

void Point::normalize(float thickness) {
  if (x == 0 && y == 0) return;
  // For (3, 4) and thickness 10, k is 10 / 5 = 2, giving (6, 8).
  double k = thickness / length();
  x = static_cast<float>(x * k);
  y = static_cast<float>(y * k);
}

std::string Point::toString() const { return "(x=" + floatToString(x) + ", y=" + floatToString(y) + ")"; }

Point Point::polar(double len, double angle) {
  return Point(static_cast<float>(len * std::cos(angle)), static_cast<float>(len * std::sin(angle)));
}

std::ostream& operator<<(std::ostream& out, const Point& p) { return out << p.toString(); }

}  // namespace foundation::geom
