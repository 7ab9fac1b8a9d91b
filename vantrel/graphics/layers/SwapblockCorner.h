#pragma once
#include <memory>

namespace vantrel::graphics::pools {
class EffectAnimation;
}

namespace vantrel::graphics::layers {

// One cover piece on a corner point where swap-block walls meet.
struct SwapblockCorner {
  std::shared_ptr<pools::EffectAnimation> view;
  // The cell it was made for.
  int positionX = 0;
  int positionY = 0;
  // Its corner point.
  int posX = 0;
  int posY = 0;
  bool remove = false;
  bool movable = false;
};

}  // namespace vantrel::graphics::layers
