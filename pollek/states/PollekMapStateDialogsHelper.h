#pragma once
#include "vantrel/state/MapStateDialogsHelper.h"

namespace pollek::states {

// The title's map dialogs: the mail on the map menu dialog's mail tab, the
// opened bonus location and, once a run, the chest present of a bonus
// location not yet completed.
class PollekMapStateDialogsHelper : public vantrel::state::MapStateDialogsHelper {
 public:
  static constexpr const char* MAP_MENU_DIALOG = "MAP_MENU_DIALOG";
  static constexpr const char* MAIL_TAB = "MAIL";

  void showMailDialog() override;
  void showBonusLocOpenDialog() override;
  void checkChestPresentDialog() override;

  bool presentDialogShowed() const { return _presentDialogShowed; }

 protected:
  bool _presentDialogShowed = false;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::states
