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

// Stands in for the board view's glow of a chest that is about to open.
class ChestGlowViewAction : public BaseActionView {
 public:
  explicit ChestGlowViewAction(std::shared_ptr<GameStone> chest);
  ~ChestGlowViewAction() override;

  const std::shared_ptr<GameStone>& chest() const { return _chest; }

 private:
  std::shared_ptr<GameStone> _chest;
};

}  // namespace vantrel::game::timeline::actions::view
