#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Combination;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions {

// The swap booster: two movable stones change places whether or not that
// makes a match. The stones are exchanged in the model at once; the swap is
// shown over SWAP_TIME, and then, on the timeline, the stones' marks go
// (BonusSwapViewAction) and any match they make explodes in a booster
// cycle; without one the board and the booster buttons come back.
class BonusSwapAction : public BaseAction {
 public:
  using CombinationList = std::vector<std::shared_ptr<Combination>>;

  // The selection mark the swap booster hangs on a chosen stone's view.
  static constexpr const char* BOOSTER_MARK_NAME = "boosterMark";
  static constexpr float SWAP_TIME = 1.8f;
  static constexpr const char* LOCK_KEY = "BOOSTER";
  // The cycle mode of boosters and mechanics.
  static constexpr int BOOSTER_CYCLE = 2;

  BonusSwapAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2);
  ~BonusSwapAction() override;

  void execute() override;
  virtual void swap();
  // The swap's picture now, and its end (pictures, then startExplosions) after SWAP_TIME.
  virtual void makeAnimation();
  virtual void startExplosions();
  // Every combination that is not a super one counts as the player's match.
  virtual void userMarchSet(const CombinationList& combinations);

  const std::shared_ptr<GameStone>& stone1() const { return _stone1; }
  const std::shared_ptr<GameStone>& stone2() const { return _stone2; }

 protected:
  // The model's own end of the swap, SWAP_TIME from now whatever is shown.
  void scheduleSwapEnd();

  std::shared_ptr<GameStone> _stone1;
  std::shared_ptr<GameStone> _stone2;
};

// The second half of the swap booster, SWAP_TIME after the swap.
class BonusSwapExplodeAction : public BaseAction {
 public:
  explicit BonusSwapExplodeAction(std::shared_ptr<BonusSwapAction> swap);
  ~BonusSwapExplodeAction() override;

  void execute() override;

 private:
  std::shared_ptr<BonusSwapAction> _swap;
};

}  // namespace vantrel::game::timeline::actions
