#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions {

// The view of a shuffle's start: the stones fly into the shuffle area.
class ShuffleStartAction : public view::BaseActionView {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  explicit ShuffleStartAction(StoneList stones);
  ~ShuffleStartAction() override;

  void execute() override;

  const StoneList& stones() const { return _stones; }

 protected:
  StoneList _stones;
};

}  // namespace vantrel::game::timeline::actions
