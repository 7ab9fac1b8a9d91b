#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions {

// The shuffled stones fly back from the shuffle area to their cells.
class ShuffleReverseAction : public view::BaseActionView {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  explicit ShuffleReverseAction(StoneList stones);
  ~ShuffleReverseAction() override;

  void execute() override;

  const StoneList& stones() const { return _stones; }

 private:
  StoneList _stones;
};

}  // namespace vantrel::game::timeline::actions
