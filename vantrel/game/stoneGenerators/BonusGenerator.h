#pragma once
#include "foundation/Object.h"

namespace vantrel::game::stoneGenerators {

// Bonus stones that fall in.
class BonusGenerator : public foundation::Object {
 public:
  BonusGenerator();
  ~BonusGenerator() override;
};

}  // namespace vantrel::game::stoneGenerators
