#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// Stands in for the idle animations of mark pieces: it animates nothing yet.
class MarkAnimations : public foundation::Object {
 public:
  MarkAnimations();
  ~MarkAnimations() override;
};

}  // namespace vantrel::graphics::fish
