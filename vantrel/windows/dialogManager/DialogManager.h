#pragma once
#include <memory>
#include <string>
#include <vector>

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

  // Asks for a dialog by name; at the top of the queue or at its end. The
  // requests are kept in order for the dialog framework to open.
  virtual void createWindow(const std::string& name, std::shared_ptr<foundation::Object> params = nullptr,
                            bool top = false) {
    requests.push_back({name, std::move(params), top, false});
  }
  // The same even while showing dialogs is disabled.
  virtual void forceCreateWindow(const std::string& name, std::shared_ptr<foundation::Object> params = nullptr) {
    requests.push_back({name, std::move(params), true, true});
  }

  struct Request {
    std::string name;
    std::shared_ptr<foundation::Object> params;
    bool top;
    bool forced;
  };
  std::vector<Request> requests;

  std::shared_ptr<foundation::Object> window;

  bool waitScreenVisible = false;
  bool waitScreenLoader = false;
  bool waitScreenBackground = false;
  int closed = 0;
};

}  // namespace vantrel::windows::dialogManager
