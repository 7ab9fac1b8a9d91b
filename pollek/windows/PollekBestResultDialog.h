#pragma once
#include "vantrel/windows/BestResultDialog.h"

namespace pollek::windows {

// The title's best result dialog, registered as "BestResultTemplate"; it
// keeps the engine's columns and wall post as they are.
class PollekBestResultDialog : public vantrel::windows::BestResultDialog {
 public:
  INJECT_DECLARE();
  PollekBestResultDialog();
};

}  // namespace pollek::windows
