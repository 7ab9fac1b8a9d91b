#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's cells back layer: created with the level's graphics,
// it draws nothing yet.
class CellsBackLayer : public foundation::Object {
 public:
  CellsBackLayer();
  ~CellsBackLayer() override;
};

}  // namespace vantrel::graphics::layers
