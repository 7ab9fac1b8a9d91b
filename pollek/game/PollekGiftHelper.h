#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/gifts/M3GiftHelper.h"

namespace pollek::game {

// The title's gift helper: requests to friends go through the friends-list
// dialog.
class PollekGiftHelper : public vantrel::gifts::M3GiftHelper {
 public:
  PollekGiftHelper();
  ~PollekGiftHelper() override;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::game
