#pragma once
#include <memory>
#include <vector>

#include "foundation/memory/SpareVectors.h"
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
// turn) along the cell's route, while the items that stay on the board keep
// their places. A route of d units takes sqrt(d) * speedTime / 1000 s; the
// longest is the time the model reserves for the move.
class PlatformsMoveViewAction : public BaseActionView {
 public:
  using Platform = core::controllers::platform::Platform;
  using List = std::vector<std::shared_ptr<Platform>>;
  using Route = std::vector<std::shared_ptr<data::Position>>;
  // Where a move's list goes when the view, or the move action that would
  // pass it on, ends: a platform level moves at every cycle end.
  using SpareLists = foundation::memory::SpareVectors<std::shared_ptr<Platform>, PlatformsMoveViewAction>;

  explicit PlatformsMoveViewAction(List moved);
  ~PlatformsMoveViewAction() override;
  // At a board's set-up: room in the views' scratch lists for a whole
  // board's moving cells, and spare animator and move lists with theirs,
  // so a platform level's first moves grow none of them.
  static void keepRoom();

  // The longest slide of any moved cell; it reads only the platforms'
  // routes and data, so the model asks it before the action runs. An empty
  // list gives 0.
  float getDuration() const override;
  // Puts the board view in its moving state (frame inside drawn at the
  // back, mask off, glow off), lets the layers whose items stay on the board
  // hand them over to the cells that arrive under them, then slides (and
  // turns) every moved cell's views along its route at once.
  void execute() override;
  const List& moved() const { return _moved; }
  // Where union cell `index` stood, then where each step of the move put it.
  static Route getMoveList(std::size_t index, const Platform& platform);
  // The same into `route`, emptied first: its room is kept between moves.
  static void fillMoveList(Route& route, std::size_t index, const Platform& platform);
  // The longest slide among the platform's cells.
  static float calcDuration(const Platform& platform);
  // The board's cell layers less those whose items stay for this platform.
  std::vector<graphics::layers::BaseCellLayer*> movedLayers(const stonesComponents::PlatformData& data) const;
  void fillMovedLayers(const stonesComponents::PlatformData& data,
                       std::vector<graphics::layers::BaseCellLayer*>& out) const;
  // The exchanges that keep the staying items at their board positions.
  void updateUnionView(const Platform& platform);
  // The rune exits at the platform's previous positions.
  void updateCellView(const Platform& platform);
  // One tween per union cell, all at time 0 of the timeline.
  void moveTween(const Platform& platform);
  // When the last slide ends: the views go back to their recorded state and
  // the board view is redrawn for the new layout and left in its normal state.
  void completeTimeLine();
  const std::vector<std::shared_ptr<graphics::wrapperAnimators::CellAnimator>>& animators() const { return _animators; }

 private:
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
