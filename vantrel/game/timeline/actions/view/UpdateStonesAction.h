#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// Moves the stones' views to their model places and redraws them.
class UpdateStonesAction : public BaseActionView {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  explicit UpdateStonesAction(StoneList stones);
  ~UpdateStonesAction() override;

  const StoneList& stones() const { return _stones; }

 private:
  StoneList _stones;
};

}  // namespace vantrel::game::timeline::actions::view
