#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Combination;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions {

// The opponent's swap: the stones change places, the swap view plays and
// the opponent's move cycle opens with the explosion of what matched.
class BossAISwapAction : public BaseAction {
 public:
  using CombinationList = std::vector<std::shared_ptr<Combination>>;
  static constexpr float SWAP_VIEW_DURATION = 0.3f;

  BossAISwapAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2);
  ~BossAISwapAction() override;

  void execute() override;
  virtual void startExplosions(float delay);
  virtual void explodeCombinations(const CombinationList& combinations, float delay);

 protected:
  std::shared_ptr<GameStone> _stone1;
  std::shared_ptr<GameStone> _stone2;
  CombinationList _combinations;
};

}  // namespace vantrel::game::timeline::actions
