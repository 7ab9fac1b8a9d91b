#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::core::controllers::platform {
class Platform;
}
namespace vantrel::game::data {
class Position;
}
namespace vantrel::game::stonesComponents {
class PlatformData;
}
namespace vantrel::graphics::layers {
class BaseCellLayer;
}
namespace vantrel::graphics::wrapperAnimators {
class CellAnimator;
}

namespace vantrel::game::timeline::actions::view {

// Plays the platforms' move on screen: every moved cell's views slide (and
// turn) along the cell's route. A route of d units takes sqrt(d) * speedTime
// / 1000 s; the longest is the time the model reserves for the move.
class PlatformsMoveViewAction : public BaseActionView {
 public:
  using Platform = core::controllers::platform::Platform;
  using List = std::vector<std::shared_ptr<Platform>>;
  using Route = std::vector<std::shared_ptr<data::Position>>;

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
  // Where union cell `index` stood, then where each step of the move put it.
  static Route getMoveList(std::size_t index, const Platform& platform);
  // The longest slide among the platform's cells.
  static float calcDuration(const Platform& platform);
  // The board's cell layers less those whose items stay for this platform.
  std::vector<graphics::layers::BaseCellLayer*> movedLayers(const stonesComponents::PlatformData& data) const;
  const std::vector<std::shared_ptr<graphics::wrapperAnimators::CellAnimator>>& animators() const { return _animators; }

 private:
  void moveCellItems();
  void completeTimeLine();

  List _moved;
  std::vector<std::shared_ptr<graphics::wrapperAnimators::CellAnimator>> _animators;
  std::weak_ptr<foundation::Object> _timeLine;
  // The level may end first: its board is only reached while it lives.
  std::weak_ptr<foundation::Object> _board;
  bool _onBoard = false;
  bool _glowed = false;
  bool boardGone() const { return _onBoard && _board.expired(); }
};

}  // namespace vantrel::game::timeline::actions::view
