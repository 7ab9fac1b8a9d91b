#pragma once
#include "foundation/Value.h"

namespace vantrel::windows {

// Stands in for the cross-promotion dialog: what the user record reads of it.
class GameChangeDialog {
 public:
  // Related-game key -> shown mark; none before the dialog first opened.
  static foundation::Value& showTimesDict() {
    static foundation::Value dict;
    return dict;
  }
  static bool& dontShowAgain() {
    static bool value = false;
    return value;
  }
};

}  // namespace vantrel::windows
