#pragma once
#include "vantrel/ui/constructor/elements/UIButton.h"

namespace vantrel::ui::constructor::elements {

// A button with a check mark, the child "CheckIcon"; a tap toggles the mark
// before the screen hears "triggered".
class UICheckBox : public UIButton {
 public:
  INJECT_DECLARE();
  static constexpr const char* CHECK_ICON = "CheckIcon";

  void updateStates() override;
  void refreshState() override;
  void triggered() override;
  virtual void refreshCheckState();
  virtual void checked(bool value);
  virtual bool checked() const { return _checked; }

  lumen::display::DisplayObject* checkIcon() const { return _checkIcon; }

 protected:
  // A child of the box: not owned.
  lumen::display::DisplayObject* _checkIcon = nullptr;
  bool _checked = false;
};

}  // namespace vantrel::ui::constructor::elements
