#pragma once

namespace vantrel::ui::field::interfaces {

// The booster buttons of the board screen; so far what the board's input
// locks use.
class IBoostersPanel {
 public:
  virtual ~IBoostersPanel() = default;
  virtual void enableButtons() = 0;
  virtual void disableButtons() = 0;
};

}  // namespace vantrel::ui::field::interfaces
