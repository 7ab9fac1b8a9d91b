#pragma once

namespace vantrel::ui::field::interfaces {

// The settings button of the board screen.
class ISettingPanel {
 public:
  virtual ~ISettingPanel() = default;
  // Acts as a press (the back key); true when it was taken.
  virtual bool click() { return true; }
};

}  // namespace vantrel::ui::field::interfaces
