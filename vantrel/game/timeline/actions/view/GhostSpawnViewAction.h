#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// Redraws each new ghost and plays its appearance.
class GhostSpawnViewAction : public BaseActionView {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  explicit GhostSpawnViewAction(StoneList stones);
  ~GhostSpawnViewAction() override;

  const StoneList& stones() const { return _stones; }

 private:
  StoneList _stones;
};

}  // namespace vantrel::game::timeline::actions::view
