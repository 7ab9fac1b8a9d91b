#pragma once
#include "foundation/Object.h"

namespace vantrel::game::stoneGenerators {

// The level's listed-stone drops on named cells.
class StoneListGenerator : public foundation::Object {
 public:
  StoneListGenerator();
  ~StoneListGenerator() override;
  // Reads the balance drop records; nothing to read yet.
  virtual void initialize() {}
};

}  // namespace vantrel::game::stoneGenerators
