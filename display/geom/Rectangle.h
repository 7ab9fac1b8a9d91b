#pragma once
#include "display/geom/ImmutablePolygon.h"

namespace lumen::geom {

// An axis-aligned rectangle as a frozen polygon of four vertices.
class Rectangle : public ImmutablePolygon {
 public:
  Rectangle(float x, float y, float width, float height);

  bool contains(float x, float y) const override;
  std::vector<int>& triangulate(std::vector<int>& result) const override;
  bool isSimple() const override { return true; }
  bool isConvex() const override { return true; }
  float area() const override { return mWidth * mHeight; }

 private:
  float mX, mY, mWidth, mHeight;
};

}  // namespace lumen::geom
