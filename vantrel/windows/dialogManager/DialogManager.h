#pragma once
#include "foundation/Object.h"

namespace vantrel::windows::dialogManager {

// Stands in for the dialog framework's manager; so far the wait screen and
// closing every dialog.
class DialogManager : public foundation::Object {
 public:
  DialogManager();
  ~DialogManager() override;

  virtual void setWaitScreenVisible(bool visible, bool withLoader = false, bool withBackground = true) {
    waitScreenVisible = visible;
    waitScreenLoader = visible && withLoader;
    waitScreenBackground = visible && withBackground;
  }
  virtual void closeAll() { ++closed; }

  bool waitScreenVisible = false;
  bool waitScreenLoader = false;
  bool waitScreenBackground = false;
  int closed = 0;
};

}  // namespace vantrel::windows::dialogManager
