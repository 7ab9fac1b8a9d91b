#pragma once
#include "display/geom/ImmutablePolygon.h"

namespace lumen::geom {

// An ellipse as a frozen polygon of numSides vertices (at least 6; negative:
// chosen from the radii), with its exact point test and a fan of triangles.
class Ellipse : public ImmutablePolygon {
 public:
  Ellipse(float x, float y, float radiusX, float radiusY, int numSides = -1);

  bool contains(float x, float y) const override;
  std::vector<int>& triangulate(std::vector<int>& result) const override;
  bool isSimple() const override { return true; }
  bool isConvex() const override { return true; }
  float area() const override;

 private:
  float mX, mY, mRadiusX, mRadiusY;
};

}  // namespace lumen::geom
