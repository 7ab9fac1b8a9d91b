#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class CellsLayer : public foundation::Object {
 public:
  CellsLayer();
  ~CellsLayer() override;
};

}  // namespace vantrel::graphics::layers
