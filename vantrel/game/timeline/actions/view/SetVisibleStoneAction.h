#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// Shows or hides a stone's view.
class SetVisibleStoneAction : public BaseActionView {
 public:
  SetVisibleStoneAction(std::shared_ptr<GameStone> stone, bool visible);
  ~SetVisibleStoneAction() override;

  void execute() override;
  // Does not hold the cycle open in the old mechanics mode.
  bool lockCycle() const override;

  bool visible() const { return _visible; }

 private:
  std::shared_ptr<GameStone> _stone;
  bool _visible;
};

}  // namespace vantrel::game::timeline::actions::view
