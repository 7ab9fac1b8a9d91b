#pragma once
#include "vantrel/windows/GameGoalDialog.h"

namespace pollek::windows {

// The title's goal dialog: its title sits on the ribbon and its description
// has a field of its own name.
class PollekGameGoalDialog : public vantrel::windows::GameGoalDialog {
 public:
  INJECT_DECLARE();
  static constexpr const char* TITLE_PATH = "PopupCanvas.Ribbon.tfTitle";
  static constexpr const char* DESCRIPTION_PATH = "PopupCanvas.tfDescription";
  PollekGameGoalDialog();
};

}  // namespace pollek::windows
