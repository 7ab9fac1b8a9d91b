#pragma once

namespace vantrel::tutorial {
class HelpersHand;
}

namespace vantrel::ui::field::interfaces {

class IMovesPanel;

// The board screen around the board; so far what the level's commands use.
class IGameFieldUI {
 public:
  virtual ~IGameFieldUI() = default;
  // None while the screen has no moves panel.
  virtual IMovesPanel* movesPanel() const = 0;
  // The pointing hand over the board; none while the screen has none.
  virtual tutorial::HelpersHand* helpersHand() const { return nullptr; }
};

}  // namespace vantrel::ui::field::interfaces
