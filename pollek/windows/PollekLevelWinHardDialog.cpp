/*
 * Passes the hard template names up the constructor chain and makes the friends' top of the hard
 * kind; the rest is inherited from the ordinary win dialog.
 */
#include "pollek/windows/PollekLevelWinHardDialog.h"

#include "vantrel/windows/FriendsTopPanel.h"

namespace pollek::windows {

PollekLevelWinHardDialog::PollekLevelWinHardDialog()
    : PollekLevelWinDialog(TEMPLATE_HARD_LANDSCAPE, TEMPLATE_HARD_PORTRAIT) {}

std::shared_ptr<vantrel::windows::FriendsTopPanel> PollekLevelWinHardDialog::getFriendsTopPanel() {
  return std::make_shared<vantrel::windows::FriendsTopPanel>(vantrel::windows::FriendsTopPanel::TYPE_HARD);
}

}  // namespace pollek::windows
