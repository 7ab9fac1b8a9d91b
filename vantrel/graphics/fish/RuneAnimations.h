#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// Stands in for the idle animations of rune pieces: it animates nothing yet.
class RuneAnimations : public foundation::Object {
 public:
  RuneAnimations();
  ~RuneAnimations() override;
};

}  // namespace vantrel::graphics::fish
