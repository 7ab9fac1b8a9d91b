#pragma once
#include <memory>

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
  // The window on top of the dialog stack; none while no dialog is open.
  virtual foundation::Object* currentWindow() const { return window.get(); }

  std::shared_ptr<foundation::Object> window;

  bool waitScreenVisible = false;
  bool waitScreenLoader = false;
  bool waitScreenBackground = false;
  int closed = 0;
};

}  // namespace vantrel::windows::dialogManager
