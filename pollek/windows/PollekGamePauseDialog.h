#pragma once
#include "vantrel/windows/gamePauseDialog/GamePauseDialog.h"

namespace pollek::windows {

// The title's pause dialog: its own landscape and portrait layouts, with the
// text where the title's dialogs keep their message.
class PollekGamePauseDialog : public vantrel::windows::gamePauseDialog::GamePauseDialog {
 public:
  static constexpr const char* TEMPLATE_LANDSCAPE = "pauseDialog_landscape.json";
  static constexpr const char* TEMPLATE_PORTRAIT = "pauseDialog_portrait.json";

  PollekGamePauseDialog();

 protected:
  std::string textPath() const override { return "PopupCanvas.tfMessage"; }
};

}  // namespace pollek::windows
