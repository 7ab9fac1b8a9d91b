#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// Stands in for the idle animations of water pieces: it animates nothing yet.
class WaterAnimations : public foundation::Object {
 public:
  WaterAnimations();
  ~WaterAnimations() override;
};

}  // namespace vantrel::graphics::fish
