#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class Combination;
}

namespace vantrel::game::controllers {

// Bonuses made by swipes.
class SwipeBonusController : public foundation::Object {
 public:
  SwipeBonusController();
  ~SwipeBonusController() override;
  // A chain drag made the combination: the chain's bonus goes onto it.
  virtual void updateCombination(Combination& /*combination*/) {}
};

}  // namespace vantrel::game::controllers
