#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"
#include "vantrel/graphics/wrapperAnimators/ConveyorAnimator.h"

namespace vantrel::game::core::controllers::conveyor {
class Conveyor;
}
namespace vantrel::graphics::wrapperAnimators {
class ContainerConveyorAnimator;
}

namespace vantrel::game::timeline::actions::view {

// Plays the belts' move on screen: every belt cell's views slide along the
// stone's conveyor path. It lasts as long as the longest belt's path, the
// time the model reserves for the move.
class ConveyorMoveViewAction : public BaseActionView {
 public:
  using List = std::vector<std::shared_ptr<core::controllers::conveyor::Conveyor>>;
  using Animator = graphics::wrapperAnimators::ContainerConveyorAnimator;

  explicit ConveyorMoveViewAction(const List& moved);
  ~ConveyorMoveViewAction() override;
  // At a board's set-up: spare move and animator lists with room, and the
  // belt animators' own lists, so a level's first belt moves take them.
  static void keepRoom();

  float getDuration() const override;
  void execute() override;
  const List& moved() const { return _moved; }
  const std::vector<std::shared_ptr<Animator>>& containers() const { return _containers; }

 private:
  void completeContainerAnimator(const std::shared_ptr<Animator>& animator);
  void completeTimeLine();

  List _moved;
  std::shared_ptr<graphics::wrapperAnimators::ConveyorAnimator::LockedViews> _clonedViews;
  std::vector<std::shared_ptr<Animator>> _containers;
  std::weak_ptr<foundation::Object> _timeLine;
  // The level may end first: its board is only reached while it lives.
  std::weak_ptr<foundation::Object> _board;
  bool _onBoard = false;
  bool boardGone() const { return _onBoard && _board.expired(); }
};

}  // namespace vantrel::game::timeline::actions::view
