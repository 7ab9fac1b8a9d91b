#pragma once
#include <memory>
#include <string>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class ConcreteEffect;
class GameStone;
}
namespace vantrel::game::data {
class ChestExplostionData;
}

namespace vantrel::game::timeline::actions::view {

// Stands in for the board view's landing of a chest's item on the replaced stone.
class ChestSpawnEndViewAction : public BaseActionView {
 public:
  ChestSpawnEndViewAction(std::shared_ptr<GameStone> spawned, std::shared_ptr<GameStone> replaced);
  ~ChestSpawnEndViewAction() override;

  const std::shared_ptr<GameStone>& spawned() const { return _spawned; }
  const std::shared_ptr<GameStone>& replaced() const { return _replaced; }

 private:
  std::shared_ptr<GameStone> _spawned;
  std::shared_ptr<GameStone> _replaced;
};

}  // namespace vantrel::game::timeline::actions::view
