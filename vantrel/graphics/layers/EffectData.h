#pragma once
#include <memory>

namespace lumen::display {
class DisplayObject;
}
namespace vantrel::game {
class GameCell;
}

namespace vantrel::graphics::layers {

// An effect view and the board cell it belongs to, so that a moving cell
// can carry it along or have it removed.
struct EffectData {
  // May be none; a back reference to a cell of the board.
  game::GameCell* cell = nullptr;
  std::shared_ptr<lumen::display::DisplayObject> view;
  // Removed rather than carried when the cell moves.
  bool removeView = false;
};

}  // namespace vantrel::graphics::layers
