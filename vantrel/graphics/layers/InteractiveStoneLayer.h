#pragma once
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::graphics::layers {

// The stone layer that takes the player's touches.
class InteractiveStoneLayer : public StoneLayer {
 public:
  InteractiveStoneLayer();
  ~InteractiveStoneLayer() override;
};

}  // namespace vantrel::graphics::layers
