#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// Marks the cells an opponent is about to fill (a looping ink spot on
// each, cleared 2.5 s later).
class HighlightSpawnTargetCellAction : public BaseActionView {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  explicit HighlightSpawnTargetCellAction(StoneList stones);
  ~HighlightSpawnTargetCellAction() override;

  void execute() override;

  const StoneList& stones() const { return _stones; }

 private:
  StoneList _stones;
};

}  // namespace vantrel::game::timeline::actions::view
