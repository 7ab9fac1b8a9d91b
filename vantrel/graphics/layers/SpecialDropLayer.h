#pragma once
#include "vantrel/graphics/layers/PlatformMovedCellLayer.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's special drop layer: created with the level's graphics,
// it draws nothing yet.
class SpecialDropLayer : public PlatformMovedCellLayer {
 public:
  SpecialDropLayer();
  ~SpecialDropLayer() override;
};

}  // namespace vantrel::graphics::layers
