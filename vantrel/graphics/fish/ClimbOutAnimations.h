#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// Stands in for the idle animations of climb out pieces: it animates nothing yet.
class ClimbOutAnimations : public foundation::Object {
 public:
  ClimbOutAnimations();
  ~ClimbOutAnimations() override;
};

}  // namespace vantrel::graphics::fish
