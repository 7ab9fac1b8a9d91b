#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/windows/dialogManager/DialogQueueNode.h"
#include "vantrel/windows/dialogManager/IDialogWindow.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace inject {
class Injector;
}
namespace lumen::display {
class DisplayObject;
}
namespace tween {
class Tween;
}
namespace vantrel::sound {
class SoundManager;
}
namespace vantrel::tutorial {
class ITutorialManager;
}

namespace vantrel::windows::dialogManager {

class DialogManagerHelper;

// Opens every modal window of the game by name: a registry of window
// classes, a queue of requests and a stack of open windows. One request
// opens at a time; an ordinary one waits until no window is on the stack, a
// top one goes to the front and may open over others. Only the newest window
// shows. A title's subclass supplies the helper (its window registrations)
// and the open and close animations.
class DialogManager : public foundation::Object {
 public:
  INJECT_DECLARE();
  static constexpr const char* CHANNEL = "Dailog";
  static constexpr const char* CONNECT_DIALOG = "ConnectDialog";
  using TweenPtr = std::shared_ptr<tween::Tween>;

  DialogManager();
  ~DialogManager() override;

  // Makes the helper; "Override me" here. Run on the first need of the helper
  // (a base constructor cannot reach the subclass's).
  virtual void initHelper();
  virtual void start();
  virtual void registerDialogs();
  // The newest window on the stack, closing or not; none when it is empty.
  virtual IDialogWindow* currentWindow() const;
  virtual void lockAddDialogs() { _lockAdd = true; }
  virtual void unlockAddDialogs() { _lockAdd = false; }
  virtual bool isDialogRegisted(const std::string& name);
  // A top request that may open while showing is switched off.
  virtual void forceCreateWindow(const std::string& name, std::shared_ptr<foundation::Object> params = nullptr);
  virtual void createWindow(const std::string& name, std::shared_ptr<foundation::Object> params = nullptr,
                            bool top = false);
  virtual bool isWindowOpened(const std::string& name) const;
  virtual IDialogWindow* getWindow(const std::string& name) const;
  virtual void closeWindow(const std::string& name);
  virtual void initWaitView();
  virtual void setWaitScreenVisible(bool visible, bool withLoader = false, bool withBackground = true);
  virtual void closeAll();
  virtual void clearQueue() { _queue.clear(); }
  virtual void checkQueueStep();
  virtual void openWindow(const DialogQueueNodePtr& node);
  virtual void updateDialogsVibility();
  // Called by a window at the end of its close animation.
  virtual bool dialogOnClose(IDialogWindow* window);
  virtual void removeWindow(IDialogWindow* window);
  virtual void showEnabled(bool value);
  virtual bool showEnabled() const { return _showEnabled; }
  // Start the window's open or close animation and call onComplete once it
  // has ended; the tween that runs it, or none. Abstract here.
  virtual TweenPtr createOpenTween(IDialogWindow& window, foundation::Callback<void()> onComplete);
  virtual TweenPtr createCloseTween(IDialogWindow& window, foundation::Callback<void()> onComplete);
  virtual void playOpenSound();
  virtual void playCloseSound();
  virtual void checkWindowsStackForTogglingWheelEnabled();
  virtual bool hasWindow(const std::string& name) { return isDialogRegisted(name); }
  // Whether the back key was taken.
  virtual bool onEscapeButtonClicked();
  virtual bool isWaitViewVisible();
  virtual int queueWindowsCount() const { return static_cast<int>(_queue.size()); }

  DialogManagerHelper& helper();
  std::size_t windowsCount() const { return _windowStack.size(); }
  // The tutorial manager whose running tutorial swallows the back key.
  void tutorialManager(tutorial::ITutorialManager* value) { _tutorial = value; }
  tutorial::ITutorialManager* tutorialManager() const { return _tutorial; }

  foundation::events::IEventDispatcher* ed = nullptr;
  inject::Injector* injector = nullptr;
  sound::SoundManager* soundManager = nullptr;

 protected:
  // Takes a window that could not be built off the stack and its layer.
  void dropBrokenWindow(const std::shared_ptr<lumen::display::DisplayObject>& object, IDialogWindow* window,
                        const DialogQueueNodePtr& node, const std::string& reason);

  struct StackEntry {
    std::shared_ptr<lumen::display::DisplayObject> object;
    IDialogWindow* window;
  };

  tutorial::ITutorialManager* _tutorial = nullptr;
  bool _showEnabled = true;
  std::vector<StackEntry> _windowStack;
  std::deque<DialogQueueNodePtr> _queue;
  bool _lockAdd = false;
  std::unique_ptr<DialogManagerHelper> _lumenHelper;
};

}  // namespace vantrel::windows::dialogManager
