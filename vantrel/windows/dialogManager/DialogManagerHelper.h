#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "display/display/DisplayObject.h"
#include "vantrel/windows/dialogManager/DialogQueueNode.h"
#include "vantrel/windows/dialogManager/IDialogWindow.h"

namespace lumen::display {
class DisplayObjectContainer;
}

namespace vantrel::windows::dialogManager {

class DialogManager;
class WaitLoader;

// The manager's registry of window classes by name, its layers and its wait
// screen. A title's subclass registers the game's windows.
class DialogManagerHelper {
 public:
  // Makes a fresh window, with no arguments.
  using WindowFactory = std::function<std::shared_ptr<lumen::display::DisplayObject>()>;

  explicit DialogManagerHelper(DialogManager* manager);
  virtual ~DialogManagerHelper();

  virtual bool isDialogRegistred(const std::string& name) const;
  // The window of the node's name, added as the last child of its layer;
  // none when the factory made nothing that is a window.
  virtual std::shared_ptr<lumen::display::DisplayObject> makeWindow(const DialogQueueNode& node);
  virtual void removeWindow(lumen::display::DisplayObject& window);
  // The top dialog layer for a window whose container name is "top", else
  // the dialog layer; none without the application's layers.
  virtual lumen::display::DisplayObjectContainer* getDialogContainer(const IDialogWindow& window);
  // Throws "Dialog <name> is already registered" for a second registration
  // and refuses an empty factory, so a name never reaches the queue without
  // a class.
  virtual void registerDialog(const std::string& name, WindowFactory windowClass);
  template <class Window>
  void registerDialog(const std::string& name) {
    static_assert(std::is_base_of_v<lumen::display::DisplayObject, Window> && std::is_base_of_v<IDialogWindow, Window>,
                  "a dialog window is a display object and an IDialogWindow");
    registerDialog(name, [] { return std::static_pointer_cast<lumen::display::DisplayObject>(std::make_shared<Window>()); });
  }
  // Empty here: a title's helper registers its windows.
  virtual void registerDialogs() {}
  virtual void initWaitView();
  virtual void setWaitScreenVisible(bool visible, bool animation, bool background);
  virtual bool isWaitViewVisible() const { return _waitLoaderVisible; }

  WaitLoader* waitLoader() const { return _waitLoader.get(); }

 protected:
  DialogManager* _manager;
  std::map<std::string, WindowFactory> _registedDialogs;
  std::shared_ptr<WaitLoader> _waitLoader;
  bool _waitLoaderVisible = false;
};

}  // namespace vantrel::windows::dialogManager
