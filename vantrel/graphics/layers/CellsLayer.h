#pragma once
#include "foundation/Object.h"
#include "foundation/geom/Point.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's cells layer: created with the level's graphics,
// it draws nothing yet.
class CellsLayer : public foundation::Object {
 public:
  CellsLayer();
  ~CellsLayer() override;

  // The layer point of the cell's centre; a cell is 64 units wide.
  virtual foundation::geom::Point getPoint(int x, int y) const {
    return foundation::geom::Point(static_cast<float>(x * 64 + 32), static_cast<float>(y * 64 + 32));
  }
};

}  // namespace vantrel::graphics::layers
