#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// An idle animator of one kind of board piece.
class SuperStoneAnimations : public foundation::Object {
 public:
  SuperStoneAnimations();
  ~SuperStoneAnimations() override;
};

}  // namespace vantrel::graphics::fish
