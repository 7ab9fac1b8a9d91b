#pragma once
#include "pollek/windows/PollekLevelWinDialog.h"

namespace pollek::windows {

// The win dialog of hard levels: its own layouts and the hard friends' top.
class PollekLevelWinHardDialog : public PollekLevelWinDialog {
 public:
  static constexpr const char* TEMPLATE_HARD_LANDSCAPE = "levelWinHardDialog_landscape.json";
  static constexpr const char* TEMPLATE_HARD_PORTRAIT = "levelWinHardDialog_portrait.json";

  PollekLevelWinHardDialog();
  std::shared_ptr<vantrel::windows::FriendsTopPanel> getFriendsTopPanel() override;
};

}  // namespace pollek::windows
