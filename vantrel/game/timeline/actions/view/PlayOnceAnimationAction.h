#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// Plays the stones' one-shot appearance animation (a climber has just
// appeared on them).
class PlayOnceAnimationAction : public BaseActionView {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  explicit PlayOnceAnimationAction(StoneList stones);
  ~PlayOnceAnimationAction() override;

  void execute() override;

  const StoneList& stones() const { return _stones; }

 private:
  StoneList _stones;
};

}  // namespace vantrel::game::timeline::actions::view
