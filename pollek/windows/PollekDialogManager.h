#pragma once
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/DialogManagerHelper.h"

namespace pollek::windows {

// The title's dialog names beyond the engine's.
class PollekDialogList {
 public:
  static constexpr const char* COOKBOOK_DIALOG = "COOKBOOK_DIALOG";
  static constexpr const char* FIND_RECIPE_DIALOG = "FIND_RECIPE_DIALOG";
  static constexpr const char* NEW_RECIPE_DIALOG = "NEW_RECIPE_DIALOG";
};

// Registers the title's windows.
class PollekDialogManagerHelper : public vantrel::windows::dialogManager::DialogManagerHelper {
 public:
  using DialogManagerHelper::DialogManagerHelper;
  void registerDialogs() override;
};

// The title's dialog manager: its windows, and the default zoom and fade for
// a window whose template has no "open" or "close" animation.
class PollekDialogManager : public vantrel::windows::dialogManager::DialogManager {
 public:
  INJECT_DECLARE();
  static constexpr float SCALE_FROM = 0.7f;
  static constexpr float DURATION_OPEN = 0.4f;
  static constexpr float DURATION_CLOSE = 0.3f;

  void initHelper() override;
  TweenPtr createOpenTween(vantrel::windows::dialogManager::IDialogWindow& window,
                           foundation::Callback<void()> onComplete) override;
  TweenPtr createCloseTween(vantrel::windows::dialogManager::IDialogWindow& window,
                            foundation::Callback<void()> onComplete) override;
};

}  // namespace pollek::windows
