#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class BonusLollipopLayer : public foundation::Object {
 public:
  BonusLollipopLayer();
  ~BonusLollipopLayer() override;
};

}  // namespace vantrel::graphics::layers
