#pragma once

namespace vantrel::ui::field::interfaces {

// The moves panel of the board screen; so far what the level's commands use.
class IMovesPanel {
 public:
  virtual ~IMovesPanel() = default;
  // Redraws the moves left ("has_moves" - "move_count").
  virtual void updateMovesCount() = 0;
};

}  // namespace vantrel::ui::field::interfaces
