#pragma once
#include "vantrel/game/selector/combinated/SquareSelectors.h"

namespace vantrel::game::selector::combinated {

// A fixed list of blockers, special stones, bonuses and movable stones; the
// parameters are not used.
class BonusPawSelectors : public SquareSelectors {
 public:
  BonusPawSelectors();
  ~BonusPawSelectors() override;
  Selectors getSelectors(const SelectorParams* params) override;

  static const SelectorPtr& BONUS_SELECTOR();

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::game::selector::combinated
