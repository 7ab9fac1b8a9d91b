#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// The glow of a chest that is about to open; nothing for a chest without a view.
class ChestGlowViewAction : public BaseActionView {
 public:
  explicit ChestGlowViewAction(std::shared_ptr<GameStone> stone);
  ~ChestGlowViewAction() override;

  void execute() override;

  const std::shared_ptr<GameStone>& chest() const { return _stone; }

 private:
  std::shared_ptr<GameStone> _stone;
};

}  // namespace vantrel::game::timeline::actions::view
