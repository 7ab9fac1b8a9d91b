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

// Stands in for the board view's explosion picture of a stone (an opened chest).
class ExplodeStoneViewAction : public BaseActionView {
 public:
  explicit ExplodeStoneViewAction(std::shared_ptr<GameStone> stone);
  ~ExplodeStoneViewAction() override;

  void execute() override;

  const std::shared_ptr<GameStone>& stone() const { return _stone; }

 private:
  std::shared_ptr<GameStone> _stone;
};

}  // namespace vantrel::game::timeline::actions::view
