#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// The swap booster's swap has been shown: both stones are drawn again and
// lose their selection marks, back in their default stone sub-layer.
class BonusSwapViewAction : public BaseActionView {
 public:
  BonusSwapViewAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2);
  ~BonusSwapViewAction() override;

  void execute() override;

 private:
  std::shared_ptr<GameStone> _stone1;
  std::shared_ptr<GameStone> _stone2;
};

}  // namespace vantrel::game::timeline::actions::view
