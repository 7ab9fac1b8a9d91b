/*
 * Passes the boss template names up the constructor chain and makes the boss friends' top.
 */
#include "pollek/windows/PollekLevelWinBossDialog.h"

#include "vantrel/windows/FriendsTopPanel.h"

namespace pollek::windows {

PollekLevelWinBossDialog::PollekLevelWinBossDialog()
    : PollekLevelWinDialog(TEMPLATE_BOSS_LANDSCAPE, TEMPLATE_BOSS_PORTRAIT) {
  // Set in the body, after the base constructors have finished.
  _bossLevel = true;
}

std::shared_ptr<vantrel::windows::FriendsTopPanel> PollekLevelWinBossDialog::getFriendsTopPanel() {
  return std::make_shared<vantrel::windows::FriendsTopPanel>(vantrel::windows::FriendsTopPanel::TYPE_BOSS);
}

}  // namespace pollek::windows
