#pragma once
#include "vantrel/windows/LevelWinDialog.h"

namespace pollek::windows {

// The title's win dialog of ordinary levels; its layouts give the middle
// star an idle animation.
class PollekLevelWinDialog : public vantrel::windows::LevelWinDialog {
 public:
  PollekLevelWinDialog();

 protected:
  using LevelWinDialog::LevelWinDialog;
};

}  // namespace pollek::windows
