/*
 * Builds an ellipse as a ring of vertices at equal angle steps, then freezes it. The point test
 * and the area use the stored centre and radii, so they follow the true curve, while triangulate
 * works on the vertices.
 */
#include "display/geom/Ellipse.h"

#include <algorithm>
#include <cmath>

namespace lumen::geom {

Ellipse::Ellipse(float x, float y, float radiusX, float radiusY, int numSides)
    : mX(x), mY(y), mRadiusX(radiusX), mRadiusY(radiusY) {
  if (numSides < 0) {
    // Bounded so that a wild radius cannot ask for billions of vertices.
    const double sides = std::floor((static_cast<double>(radiusX) + radiusY) * 3.14159265358979 * 0.25);
    numSides = sides > 0 ? static_cast<int>(std::min(sides, 65536.0)) : 0;
  }
  const int count = std::max(numSides, 6);
  const float step = 2 * 3.14159265f / static_cast<float>(count);
  float angle = 0;
  std::vector<float> coordinates;
  coordinates.reserve(static_cast<std::size_t>(2 * count));
  for (int i = 0; i < count; ++i, angle += step) {
    coordinates.push_back(x + std::cos(angle) * radiusX);
    coordinates.push_back(y + std::sin(angle) * radiusY);
  }
  Polygon::addVertices(coordinates);
  freeze();
}

bool Ellipse::contains(float px, float py) const {
  // A radius of 0 gives infinity or NaN here, and the comparison then fails for every point.
  const float vx = (px - mX) / mRadiusX, vy = (py - mY) / mRadiusY;
  return vx * vx + vy * vy <= 1;
}

std::vector<int>& Ellipse::triangulate(std::vector<int>& result) const {
  // Six vertices give four triangles, 0 1 2 to 0 4 5.
  for (int k = 1, n = numVertices(); k < n - 1; ++k) result.insert(result.end(), {0, k, k + 1});
  return result;
}

float Ellipse::area() const { return 3.14159265f * mRadiusX * mRadiusY; }

}  // namespace lumen::geom
