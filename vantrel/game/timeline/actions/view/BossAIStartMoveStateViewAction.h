#pragma once
#include <memory>
#include <string>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class Combination;
class Direction;
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions::view {

// The hand shows the opponent's move on the board.
class BossAIStartMoveStateViewAction : public BaseActionView {
 public:
  explicit BossAIStartMoveStateViewAction(std::shared_ptr<Combination> combination);
  ~BossAIStartMoveStateViewAction() override;

  void execute() override;
  // The hand's animation for a move in the direction ("tap" without one).
  virtual std::string directionToHandDirection(const Direction* direction) const;

 private:
  std::shared_ptr<Combination> _combination;
};

}  // namespace vantrel::game::timeline::actions::view
