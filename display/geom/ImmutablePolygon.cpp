/*
 * Puts a frozen check before each mutator of Polygon and forwards to the base version when it
 * passes. Subclasses fill their vertices first and then call freeze, after which these calls
 * throw.
 */
#include "display/geom/ImmutablePolygon.h"

#include "foundation/errors/Error.h"

namespace lumen::geom {

void ImmutablePolygon::checkFrozen() const {
  if (!mFrozen) return;
  std::string name = className();
  // Keeps what follows the last dot or colon, so a::B is reported as B.
  const auto dot = name.find_last_of(".:");
  if (dot != std::string::npos) name = name.substr(dot + 1);
  throw foundation::errors::Error(name + " cannot be modified. Call 'clone' to create a mutable copy.", "Polugon");
}

void ImmutablePolygon::reverse() {
  checkFrozen();
  Polygon::reverse();
}

void ImmutablePolygon::addVertices(const std::vector<float>& coordinates) {
  checkFrozen();
  Polygon::addVertices(coordinates);
}

void ImmutablePolygon::addVertices(const std::vector<foundation::geom::Point>& points) {
  checkFrozen();
  Polygon::addVertices(points);
}

void ImmutablePolygon::setVertex(int index, float x, float y) {
  checkFrozen();
  Polygon::setVertex(index, x, y);
}

void ImmutablePolygon::numVertices(int value) {
  checkFrozen();
  Polygon::numVertices(value);
}

}  // namespace lumen::geom
