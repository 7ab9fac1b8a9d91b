/*
 * Keeps the registry of window factories, places built windows on a dialog layer and runs the wait
 * screen. The manager asks makeWindow for a window and hands it back to removeWindow. Factories
 * must be registered before a request, and initWaitView must run before the wait screen can be
 * shown.
 */
#include "vantrel/windows/dialogManager/DialogManagerHelper.h"

#include "display/display/BaseLayer.h"
#include "display/display/DisplayObjectContainer.h"
#include "foundation/errors/ArgumentError.h"
#include "foundation/errors/Error.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/windows/dialogManager/WaitLoader.h"

namespace vantrel::windows::dialogManager {

DialogManagerHelper::DialogManagerHelper(DialogManager* manager) : _manager(manager) {}
// The wait screen stays with its layer: the display list may be gone already.
DialogManagerHelper::~DialogManagerHelper() = default;

bool DialogManagerHelper::isDialogRegistred(const std::string& name) const { return _registedDialogs.count(name) != 0; }

std::shared_ptr<lumen::display::DisplayObject> DialogManagerHelper::makeWindow(const DialogQueueNode& node) {
  auto it = _registedDialogs.find(node.windowName);
  if (it == _registedDialogs.end()) return nullptr;
  auto object = it->second();
  auto* window = dynamic_cast<IDialogWindow*>(object.get());
  // Returned without a parent, so the manager can report it and dispose of it.
  if (!window) return object;
  if (auto* layer = getDialogContainer(*window)) layer->addChild(object);
  return object;
}

void DialogManagerHelper::removeWindow(lumen::display::DisplayObject& window) {
  if (window.parent()) window.removeFromParent();
}

lumen::display::DisplayObjectContainer* DialogManagerHelper::getDialogContainer(const IDialogWindow& window) {
  auto* layers = app::ApplicationLayers::getInstance();
  if (!layers) return nullptr;
  // Any other container name means the ordinary layer. Without layers the window is still built,
  // just not attached.
  if (window.getDialogContainerName() == "top") return layers->dialogLayerTop.get();
  return layers->dialogLayer.get();
}

void DialogManagerHelper::registerDialog(const std::string& name, WindowFactory windowClass) {
  // A repeat throws because emplace would silently keep the first factory.
  if (isDialogRegistred(name)) throw foundation::errors::Error("Dialog " + name + " is already registered");
  if (!windowClass) throw foundation::errors::ArgumentError("Dialog " + name + " has no window class");
  _registedDialogs.emplace(name, std::move(windowClass));
}

void DialogManagerHelper::initWaitView() {
  // A second call hides and reuses the live loader; a disposed one is replaced.
  if (_waitLoader && !_waitLoader->disposed)
    _waitLoader->hide();
  else
    _waitLoader = std::make_shared<WaitLoader>();
  auto* layers = app::ApplicationLayers::getInstance();
  if (layers && layers->dialogLayerTop) layers->dialogLayerTop->addChild(_waitLoader);
}

void DialogManagerHelper::setWaitScreenVisible(bool visible, bool animation, bool background) {
  if (!_waitLoader || _waitLoader->disposed) return;
  _waitLoaderVisible = visible;
  if (!visible) {
    _waitLoader->hide();
    return;
  }
  // Windows may have joined the layer since, so the loader moves to the end to be drawn above
  // them: with three children, to index 2.
  if (auto* layer = _waitLoader->parent()) layer->setChildIndex(_waitLoader.get(), layer->numChildren() - 1);
  _waitLoader->show(animation, background);
}

}  // namespace vantrel::windows::dialogManager
