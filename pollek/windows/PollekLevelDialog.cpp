#include "pollek/windows/PollekLevelDialog.h"

#include "vantrel/windows/dialogManager/DialogWindowParams.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace pollek::windows {

void runDialogCallback(vantrel::windows::dialogManager::DialogWindowParams* params, bool& called) {
  if (called || !params) return;
  called = true;
  using vantrel::windows::dialogManager::dialogWindowParams::AnimationDialogParams;
  if (auto* animation = dynamic_cast<AnimationDialogParams*>(params); animation && animation->callback1) {
    auto callback = animation->callback1;
    callback(animation->param);
    return;
  }
  if (params->callback) {
    auto callback = params->callback;
    callback();
  }
}

PollekLevelDialog::PollekLevelDialog() : PollekTemplateDialog("alertDialog") {}

void PollekLevelDialog::dispose() {
  // The window is gone from the manager by now: a callback that opens the
  // next dialog finds the stack free. A window disposed with the screen,
  // never closed, opens nothing: the fonts and layers may be gone already.
  auto* p = params();
  const bool wasClosed = closed();
  PollekTemplateDialog::dispose();
  if (wasClosed) runDialogCallback(p, _called);
}

}  // namespace pollek::windows
