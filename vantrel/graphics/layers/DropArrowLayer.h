#pragma once
#include "vantrel/graphics/layers/PlatformMovedCellLayer.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's drop arrow layer: created with the level's graphics,
// it draws nothing yet.
class DropArrowLayer : public PlatformMovedCellLayer {
 public:
  DropArrowLayer();
  ~DropArrowLayer() override;
};

}  // namespace vantrel::graphics::layers
