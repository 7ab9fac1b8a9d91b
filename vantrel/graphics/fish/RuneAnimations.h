#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// An idle animator of one kind of board piece.
class RuneAnimations : public foundation::Object {
 public:
  RuneAnimations();
  ~RuneAnimations() override;
};

}  // namespace vantrel::graphics::fish
