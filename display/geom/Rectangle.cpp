/*
 * Builds the four corners clockwise from (x, y), freezes them and replaces the general polygon
 * algorithms with direct ones.
 */
#include "display/geom/Rectangle.h"

namespace lumen::geom {

Rectangle::Rectangle(float x, float y, float width, float height) : mX(x), mY(y), mWidth(width), mHeight(height) {
  Polygon::addVertices(std::vector<float>{x, y, x + width, y, x + width, y + height, x, y + height});
  freeze();
}

bool Rectangle::contains(float px, float py) const {
  return px >= mX && px <= mX + mWidth && py >= mY && py <= mY + mHeight;
}

std::vector<int>& Rectangle::triangulate(std::vector<int>& result) const {
  // The diagonal from vertex 1 to vertex 3 splits the rectangle.
  result.insert(result.end(), {0, 1, 3, 1, 2, 3});
  return result;
}

}  // namespace lumen::geom
