#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// Creates the view of a stone put on the board.
class CreateStoneWrapper : public BaseActionView {
 public:
  explicit CreateStoneWrapper(std::shared_ptr<GameStone> stone);
  ~CreateStoneWrapper() override;

  void execute() override;
  // Its run would make no view on this board: the caller may leave it out
  // (GameTimeline::leavesOutSilentView).
  static bool drawsNothing(const ActionsFactory& factory);

  const std::shared_ptr<GameStone>& stone() const { return _stone; }

 private:
  std::shared_ptr<GameStone> _stone;
};

}  // namespace vantrel::game::timeline::actions::view
