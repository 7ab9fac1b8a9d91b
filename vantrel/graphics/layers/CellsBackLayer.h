#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class CellsBackLayer : public foundation::Object {
 public:
  CellsBackLayer();
  ~CellsBackLayer() override;
};

}  // namespace vantrel::graphics::layers
