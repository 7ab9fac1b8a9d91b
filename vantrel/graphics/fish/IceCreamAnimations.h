#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// Stands in for the idle animations of ice cream pieces: it animates nothing yet.
class IceCreamAnimations : public foundation::Object {
 public:
  IceCreamAnimations();
  ~IceCreamAnimations() override;
};

}  // namespace vantrel::graphics::fish
