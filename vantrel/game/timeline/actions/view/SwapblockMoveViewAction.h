#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::core::controllers::swapblock {
class Swapblock;
}

namespace vantrel::game::timeline::actions::view {

// Plays the swap blocks' move on screen; the longest block's cells at its speedTime.
class SwapblockMoveViewAction : public BaseActionView {
 public:
  using List = std::vector<std::shared_ptr<core::controllers::swapblock::Swapblock>>;

  explicit SwapblockMoveViewAction(List moved);
  ~SwapblockMoveViewAction() override;

  float getDuration() const override;
  // The moving blocks' covers go, their views travel to the blocks' cells,
  // and when the move is over the layer files them under those cells.
  void execute() override;
  const List& moved() const { return _moved; }

 private:
  List _moved;
};

}  // namespace vantrel::game::timeline::actions::view
