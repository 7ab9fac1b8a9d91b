#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// An idle animator of one kind of board piece.
class EnergyAnimations : public foundation::Object {
 public:
  EnergyAnimations();
  ~EnergyAnimations() override;
};

}  // namespace vantrel::graphics::fish
