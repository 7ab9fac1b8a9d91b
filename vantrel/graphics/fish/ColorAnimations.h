#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// Stands in for the idle animations of color pieces: it animates nothing yet.
class ColorAnimations : public foundation::Object {
 public:
  ColorAnimations();
  ~ColorAnimations() override;
};

}  // namespace vantrel::graphics::fish
