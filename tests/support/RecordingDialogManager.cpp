/*
 * Supplies the window that RecordingDialogManager hands out while a test says one is open, and
 * registers the manager for reflection, naming the real dialog manager's class beside its own.
 */
#include "support/RecordingDialogManager.h"

#include "inject/reflection/ClassBuilder.h"

namespace testsupport {

namespace {
// Stands for an open window; nothing in the callers' tests drives it.
class OpenWindow : public vantrel::windows::dialogManager::IDialogWindow {
 public:
  // These two answers are fixed and close() does nothing, so the window still reports open after a
  // caller closed it; a test takes it away by clearing the manager's windowOpen.
  bool closed() const override { return false; }
  bool opened() const override { return true; }
  void updateVisibility(bool) override {}
  void setNode(const vantrel::windows::dialogManager::DialogQueueNodePtr&) override {}
  std::string getName() const override { return "open"; }
  std::string getAnalyticsKey() const override { return "open"; }
  void close() override {}
  void setDialogManager(vantrel::windows::dialogManager::DialogManager*) override {}
  lumen::display::DisplayObject* getDialogContainer() override { return nullptr; }
  std::string getDialogContainerName() const override { return "default"; }
  double getDialogScale() const override { return 1; }
  void updateAlign() override {}
  bool onEscapeButtonClicked() override { return true; }
  float playOpenTween() override { return 0; }
  float playCloseTween() override { return 0; }
  void playIdleTween() override {}
  vantrel::windows::dialogManager::DialogQueueNodePtr getQueueNode() const override { return nullptr; }
  void abandon() override {}
};
}  // namespace

vantrel::windows::dialogManager::IDialogWindow* RecordingDialogManager::fakeWindow() {
  // One window serves all managers and outlives them, so repeated calls give the same pointer and
  // the caller must not delete it.
  static OpenWindow window;
  return &window;
}

INJECT_CLASS(RecordingDialogManager, "testsupport.RecordingDialogManager",
             "com.tramlo.vantrel.windows.dialogManager.DialogManager", "{}")
    .ctor<>();

}  // namespace testsupport
