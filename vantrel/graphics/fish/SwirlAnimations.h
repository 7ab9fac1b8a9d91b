#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// Stands in for the idle animations of swirl pieces: it animates nothing yet.
class SwirlAnimations : public foundation::Object {
 public:
  SwirlAnimations();
  ~SwirlAnimations() override;
};

}  // namespace vantrel::graphics::fish
