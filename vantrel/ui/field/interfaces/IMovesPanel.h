#pragma once
#include "foundation/geom/Point.h"

namespace lumen::display {
class DisplayObject;
}
namespace lumen::text {
class TextField;
}

namespace vantrel::ui::field::interfaces {

// The moves panel of the board screen. Defaults are the stand-by answers.
class IMovesPanel {
 public:
  virtual ~IMovesPanel() = default;
  // Redraws the moves left ("has_moves" - "move_count").
  virtual void updateMovesCount() {}
  // Where the end-of-level stars leave from, global.
  virtual foundation::geom::Point getStarTargetPoint() const { return {}; }
  // The counter's text, its label and the container that pulses with them;
  // none while the panel draws no counter.
  virtual lumen::display::DisplayObject* txtMovesContainer() const { return nullptr; }
  virtual lumen::text::TextField* txtMoves() const { return nullptr; }
  virtual lumen::text::TextField* txtMovesLabel() const { return nullptr; }
};

}  // namespace vantrel::ui::field::interfaces
