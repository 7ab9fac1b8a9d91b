#pragma once
#include "pollek/windows/PollekLevelWinDialog.h"

namespace pollek::windows {

// The win dialog of boss levels: its own layouts, the boss flag (the win
// post names it) and the boss friends' top.
class PollekLevelWinBossDialog : public PollekLevelWinDialog {
 public:
  static constexpr const char* TEMPLATE_BOSS_LANDSCAPE = "levelWinBossDialog_landscape.json";
  static constexpr const char* TEMPLATE_BOSS_PORTRAIT = "levelWinBossDialog_portrait.json";

  PollekLevelWinBossDialog();
  std::shared_ptr<vantrel::windows::FriendsTopPanel> getFriendsTopPanel() override;
};

}  // namespace pollek::windows
