#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::core::controllers::swapblock {
class Swapblock;
}
namespace vantrel::graphics::wrapperAnimators {
class SwapblockAnimator;
}

namespace vantrel::game::timeline::actions::view {

// Plays the swap blocks' move on screen: each block's view slides along its
// path, as long as the model reserved for the longest of them.
class SwapblockMoveViewAction : public BaseActionView {
 public:
  using List = std::vector<std::shared_ptr<core::controllers::swapblock::Swapblock>>;
  using Animator = graphics::wrapperAnimators::SwapblockAnimator;

  // The blocks are copied into a spare list; the animators' list is a spare too.
  explicit SwapblockMoveViewAction(const List& moved);
  ~SwapblockMoveViewAction() override;
  // At a board's set-up: spare block and animator lists with room, so a
  // level's first swap-block moves take them.
  static void keepRoom();

  float getDuration() const override;
  // The moving blocks' covers go, their views travel to the blocks' cells,
  // and when the move is over the layer files them under those cells.
  void execute() override;
  const List& moved() const { return _moved; }
  const std::vector<std::shared_ptr<Animator>>& animators() const { return _animators; }

 private:
  void completeTimeLine();

  List _moved;
  std::vector<std::shared_ptr<Animator>> _animators;
  std::weak_ptr<foundation::Object> _timeLine;
  // The level may end first: its board is only reached while it lives.
  std::weak_ptr<foundation::Object> _board;
  bool _onBoard = false;
  bool boardGone() const { return _onBoard && _board.expired(); }
};

}  // namespace vantrel::game::timeline::actions::view
