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

// One item of an opening chest flies to its target cell.
class ChestSpawnAction : public BaseAction {
 public:
  explicit ChestSpawnAction(std::shared_ptr<data::ChestExplostionData> data);
  ~ChestSpawnAction() override;

  void added() override;
  void execute() override;

 private:
  std::shared_ptr<data::ChestExplostionData> _data;
  std::shared_ptr<GameStone> _targetStone;
};

}  // namespace vantrel::game::timeline::actions
