#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// Plays the hide animation of the blanked ghosts and removes their views.
class GhostHideOldAction : public BaseActionView {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  explicit GhostHideOldAction(StoneList stones);
  ~GhostHideOldAction() override;

  const StoneList& stones() const { return _stones; }

 private:
  StoneList _stones;
};

}  // namespace vantrel::game::timeline::actions::view
