#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
namespace data {
class ClimbStoneMoveData;
}
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions {

// The climbers' steps of one cycle: the model has already swapped them; the
// stones stay locked while the view plays the steps.
class ClimbMoveAction : public BaseAction {
 public:
  using MoveList = std::vector<std::shared_ptr<data::ClimbStoneMoveData>>;

  explicit ClimbMoveAction(MoveList climsToMove);
  ~ClimbMoveAction() override;

  void added() override;
  void execute() override;

  const MoveList& moves() const { return _climsToMove; }

 private:
  MoveList _climsToMove;
  std::vector<std::shared_ptr<GameStone>> _stones;
};

}  // namespace vantrel::game::timeline::actions
