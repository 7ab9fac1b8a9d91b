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

// A continued level with a cell colour goal and no light cell left gets up
// to ten light cells, painted by a bonus of the player's side.
class CreateColorCellsAction : public BaseAction {
 public:
  static constexpr int COUNT_ADD_BY_MOVES = 10;
  static constexpr float EXPLODE_DELAY = 1.0f;

  CreateColorCellsAction();
  ~CreateColorCellsAction() override;

  void execute() override;
  virtual void resetChecker();
  virtual std::shared_ptr<Combination> createCombination(const CellColor* color, int count);
  virtual void getSkipStones(BonusProcessor::StoneSet& skip);
  virtual bool existColorReq() const;

 private:
  // The combination's stand-in centre stone; the combination only points at it.
  std::shared_ptr<GameStone> _centre;
};

}  // namespace vantrel::game::timeline::actions
