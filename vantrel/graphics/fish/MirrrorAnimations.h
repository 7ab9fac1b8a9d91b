#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// Stands in for the idle animations of mirror pieces: it animates nothing yet.
class MirrrorAnimations : public foundation::Object {
 public:
  MirrrorAnimations();
  ~MirrrorAnimations() override;
};

}  // namespace vantrel::graphics::fish
