#pragma once
#include "vantrel/graphics/layers/PlatformMovedCellLayer.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class SpecialDropLayer : public PlatformMovedCellLayer {
 public:
  SpecialDropLayer();
  ~SpecialDropLayer() override;
};

}  // namespace vantrel::graphics::layers
