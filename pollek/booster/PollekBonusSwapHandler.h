#pragma once
#include "vantrel/booster/BonusSwapHandler.h"

namespace pollek::booster {

// The title's swap booster: its character carries the two stones.
class PollekBonusSwapHandler : public vantrel::booster::BonusSwapHandler {
 public:
  std::string getSound() const override { return "swap_booster"; }
  ~PollekBonusSwapHandler() override;

 protected:
  std::shared_ptr<vantrel::game::timeline::actions::BonusSwapAction> createSwapAction(
      std::shared_ptr<vantrel::game::GameStone> one, std::shared_ptr<vantrel::game::GameStone> two) override;
};

}  // namespace pollek::booster
