#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// Stands in for the idle animations of climb pieces: it animates nothing yet.
class ClimbAnimations : public foundation::Object {
 public:
  ClimbAnimations();
  ~ClimbAnimations() override;
};

}  // namespace vantrel::graphics::fish
