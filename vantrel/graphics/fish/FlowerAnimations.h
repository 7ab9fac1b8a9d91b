#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// Stands in for the idle animations of flower pieces: it animates nothing yet.
class FlowerAnimations : public foundation::Object {
 public:
  FlowerAnimations();
  ~FlowerAnimations() override;
};

}  // namespace vantrel::graphics::fish
