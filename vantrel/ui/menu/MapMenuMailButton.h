#pragma once
#include "vantrel/ui/MailButton.h"

namespace vantrel::ui::menu {

// The mail button of the map menu's panel: only its badge swings, and a
// press goes to the panel (the mail tab) instead of the mailbox.
class MapMenuMailButton : public MailButton {
 public:
  INJECT_DECLARE();
  lumen::display::DisplayObject* getAnimationTarget() override;
  void triggered() override;
};

}  // namespace vantrel::ui::menu
