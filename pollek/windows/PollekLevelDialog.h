#pragma once
#include <string>

#include "pollek/windows/PollekTemplateDialog.h"

namespace pollek::windows {

// Stands in for the dialogs whose own windows are not made yet (the
// cross-promotion dialog): the alert template, and the caller's callback
// once it has closed.
class PollekLevelDialog : public PollekTemplateDialog {
 public:
  PollekLevelDialog();
  void dispose() override;

 private:
  bool _called = false;
};

// Runs the callback its parameters carry (an animation dialog's with its
// parameter); at most once per window.
void runDialogCallback(vantrel::windows::dialogManager::DialogWindowParams* params, bool& called);

}  // namespace pollek::windows
