#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// A chest's item lands: the replaced stone's view goes, the spawned stone
// gets one, a burst marks the cell and a flower opens.
class ChestSpawnEndViewAction : public BaseActionView {
 public:
  static constexpr const char* LANDING_EFFECT = "superGemExplosion";

  ChestSpawnEndViewAction(std::shared_ptr<GameStone> spawedStone, std::shared_ptr<GameStone> oldStone);
  ~ChestSpawnEndViewAction() override;

  void execute() override;

  // Idle recycled blocks for this action and its burst, for a board whose
  // chests land many items at once, and the burst's name: taken with the
  // level, so that a move's new peak finds them.
  static void keepRoom();

  const std::shared_ptr<GameStone>& spawned() const { return _spawedStone; }
  const std::shared_ptr<GameStone>& replaced() const { return _oldStone; }

 private:
  std::shared_ptr<GameStone> _spawedStone;
  std::shared_ptr<GameStone> _oldStone;
};

}  // namespace vantrel::game::timeline::actions::view
