#pragma once
#include <memory>
#include <unordered_set>

#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class CellColor;
class Combination;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions {

// The opponent's bonus: a rocket square of `count` targets exploding 0.6 s
// after the hero's spawn animation starts; without targets only the glow
// and the waiting hero are reset.
class BossAIBonusAction : public BaseAction {
 public:
  static constexpr float EXPLODE_DELAY = 0.6f;

  explicit BossAIBonusAction(int count);
  ~BossAIBonusAction() override;

  void execute() override;
  virtual std::shared_ptr<Combination> createCombination(const CellColor* cellColor, int count);
  // With a colour, the stones on mirror cells of the active area.
  virtual void getSkipStones(const CellColor* cellColor, BonusProcessor::StoneSet& skip);
  virtual void resetChecker();

 private:
  int _count;
  // The combination's stand-in centre stone; the combination only points at it.
  std::shared_ptr<GameStone> _centre;
};

}  // namespace vantrel::game::timeline::actions
