#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class StoneLayer : public foundation::Object {
 public:
  StoneLayer();
  ~StoneLayer() override;
};

}  // namespace vantrel::graphics::layers
