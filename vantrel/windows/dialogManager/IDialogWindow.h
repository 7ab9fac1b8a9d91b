#pragma once
#include <string>

#include "vantrel/windows/dialogManager/DialogQueueNode.h"

namespace lumen::display {
class DisplayObject;
}

namespace vantrel::windows::dialogManager {

class DialogManager;

// What the dialog manager needs of a window. Every window is also a display
// object, which the manager's helper puts on and takes off its layer.
class IDialogWindow {
 public:
  virtual ~IDialogWindow() = default;

  // Closing has begun.
  virtual bool closed() const = 0;
  // The open animation has ended.
  virtual bool opened() const = 0;
  // Shows or hides the window together with its blocker.
  virtual void updateVisibility(bool visible) = 0;
  // Hands the request over: the window takes its name and parameters, fills
  // itself and starts opening.
  virtual void setNode(const DialogQueueNodePtr& node) = 0;
  virtual std::string getName() const = 0;
  virtual std::string getAnalyticsKey() const = 0;
  virtual void close() = 0;
  virtual void setDialogManager(DialogManager* manager) = 0;
  virtual lumen::display::DisplayObject* getDialogContainer() = 0;
  // "top" for a window of the top dialog layer.
  virtual std::string getDialogContainerName() const = 0;
  virtual double getDialogScale() const = 0;
  virtual void updateAlign() = 0;
  virtual bool onEscapeButtonClicked() = 0;
  // Lengths in seconds; 0 when the template has no such animation.
  virtual float playOpenTween() = 0;
  virtual float playCloseTween() = 0;
  virtual void playIdleTween() = 0;
  // The request that opened the window; none before setNode.
  virtual DialogQueueNodePtr getQueueNode() const = 0;
  // The window could not be built (its template refused, a required part
  // missing): the manager takes it down instead of showing it.
  virtual bool buildFailed() const { return false; }
  // Takes a window that never opened down at once: its blocker given back,
  // itself disposed, no animation and no call back to the manager.
  virtual void abandon() = 0;
};

}  // namespace vantrel::windows::dialogManager
