#pragma once

namespace vantrel::ui::field::interfaces {

class IMovesPanel;

// The board screen around the board; so far what the level's commands use.
class IGameFieldUI {
 public:
  virtual ~IGameFieldUI() = default;
  // None while the screen has no moves panel.
  virtual IMovesPanel* movesPanel() const = 0;
};

}  // namespace vantrel::ui::field::interfaces
