#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// Stands in for the idle animations of energy pieces: it animates nothing yet.
class EnergyAnimations : public foundation::Object {
 public:
  EnergyAnimations();
  ~EnergyAnimations() override;
};

}  // namespace vantrel::graphics::fish
