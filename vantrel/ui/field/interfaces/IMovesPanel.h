#pragma once
#include "foundation/geom/Point.h"

namespace lumen::display {
class DisplayObject;
}
namespace lumen::text {
class TextField;
}

namespace vantrel::ui::field::interfaces {

// The moves panel of the board screen; so far what the level's commands use.
class IMovesPanel {
 public:
  virtual ~IMovesPanel() = default;
  // Redraws the moves left ("has_moves" - "move_count").
  virtual void updateMovesCount() = 0;
  // Where the end-of-level stars leave from, global; the origin by default.
  virtual foundation::geom::Point getStarTargetPoint() const { return {}; }
  // The counter's text and the container that pulses with it; none while
  // the panel draws no counter.
  virtual lumen::text::TextField* txtMoves() const { return nullptr; }
  virtual lumen::display::DisplayObject* txtMovesContainer() const { return nullptr; }
};

}  // namespace vantrel::ui::field::interfaces
