#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class PlatformMovedCellLayer : public foundation::Object {
 public:
  PlatformMovedCellLayer();
  ~PlatformMovedCellLayer() override;
};

}  // namespace vantrel::graphics::layers
