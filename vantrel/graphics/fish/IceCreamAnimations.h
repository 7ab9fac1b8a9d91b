#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// An idle animator of one kind of board piece.
class IceCreamAnimations : public foundation::Object {
 public:
  IceCreamAnimations();
  ~IceCreamAnimations() override;
};

}  // namespace vantrel::graphics::fish
