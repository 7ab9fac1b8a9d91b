#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's platform moved cell layer: created with the level's graphics,
// it draws nothing yet.
class PlatformMovedCellLayer : public foundation::Object {
 public:
  PlatformMovedCellLayer();
  ~PlatformMovedCellLayer() override;
};

}  // namespace vantrel::graphics::layers
