#pragma once
#include "display/geom/Polygon.h"

namespace lumen::geom {

// A polygon that refuses changes once frozen; clone gives a mutable copy.
class ImmutablePolygon : public Polygon {
 public:
  using Polygon::Polygon;

  void reverse() override;
  void addVertices(const std::vector<float>& coordinates) override;
  void addVertices(const std::vector<foundation::geom::Point>& points) override;
  void setVertex(int index, float x, float y) override;
  int numVertices() const override { return Polygon::numVertices(); }
  void numVertices(int value) override;

 protected:
  void freeze() { mFrozen = true; }
  void checkFrozen() const;
  bool mFrozen = false;
};

}  // namespace lumen::geom
