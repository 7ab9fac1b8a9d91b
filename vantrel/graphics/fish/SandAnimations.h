#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// An idle animator of one kind of board piece.
class SandAnimations : public foundation::Object {
 public:
  SandAnimations();
  ~SandAnimations() override;
};

}  // namespace vantrel::graphics::fish
