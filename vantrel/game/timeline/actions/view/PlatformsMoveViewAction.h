#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::core::controllers::platform {
class Platform;
}

namespace vantrel::game::timeline::actions::view {

// Plays the platforms' move on screen; it lasts the longest platform's steps at its speedTime.
class PlatformsMoveViewAction : public BaseActionView {
 public:
  using List = std::vector<std::shared_ptr<core::controllers::platform::Platform>>;

  explicit PlatformsMoveViewAction(List moved);
  ~PlatformsMoveViewAction() override;

  float getDuration() const override;
  // The layers of the board's special drops, drop arrows, exits and
  // teleports follow the moved cells (or hand their items to the cells that
  // arrive where a platform leaves them); the views of the motion and
  // swap-block layers travel with the moved cells, and when the move is over
  // every cell is redrawn and the swap blocks are filed under their cells.
  void execute() override;
  const List& moved() const { return _moved; }

 private:
  void moveCellItems();

  List _moved;
};

}  // namespace vantrel::game::timeline::actions::view
