#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
}
namespace vantrel::game::data {
class ChestExplostionData;
}

namespace vantrel::game::timeline::actions {

// A chest's item lands: the stone on the target cell (or one nearby, when
// the target changed in flight) is replaced, or the cell is coloured.
class ChestSpawnEndAction : public BaseAction {
 public:
  static constexpr int MAX_RADIUS = 2;
  static constexpr int MAX_RADIUS_DESTROYED = 8;

  ChestSpawnEndAction(std::shared_ptr<data::ChestExplostionData> data, std::shared_ptr<GameStone> startTargetStone);
  ~ChestSpawnEndAction() override;

  void execute() override;
  // The stone the drop replaces; null when none nearby can take it.
  virtual std::shared_ptr<GameStone> checkAndUpdateTargetStone(const std::shared_ptr<GameStone>& stone);

 private:
  std::shared_ptr<data::ChestExplostionData> _data;
  std::shared_ptr<GameStone> _startTargetStone;
};

}  // namespace vantrel::game::timeline::actions
