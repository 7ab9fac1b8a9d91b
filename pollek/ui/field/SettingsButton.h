#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/field/interfaces/ISettingPanel.h"

namespace pollek::ui::field {

// The board screen's settings button: a press (or the back key through
// `click`) asks the level for its pause dialog.
class SettingsButton : public vantrel::ui::constructor::elements::UIButton,
                       public vantrel::ui::field::interfaces::ISettingPanel {
 public:
  INJECT_DECLARE();
  // What the level state listens for on the repository to open its pause
  // dialog ("GamePauseTemplate").
  static constexpr const char* CLOSE_LEVEL_CLICK = "closeLevelClick";

  SettingsButton();
  ~SettingsButton() override;

  bool click() override;
  void triggered() override;
};

}  // namespace pollek::ui::field
