#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// An idle animator of one kind of board piece.
class ColorAnimations : public foundation::Object {
 public:
  ColorAnimations();
  ~ColorAnimations() override;
};

}  // namespace vantrel::graphics::fish
