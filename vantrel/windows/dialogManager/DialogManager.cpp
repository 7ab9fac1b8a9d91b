/*
 * Takes requests for dialogs by name, queues them and moves them one at a time onto a stack of
 * open windows. createWindow queues a request and checkQueueStep decides whether the head may
 * open; openWindow then has the helper build the window, fills it and announces it. A closing
 * window comes back through dialogOnClose, which takes it off the stack and runs the queue again,
 * and a window that fails to build takes a similar way out through dropBrokenWindow. After each
 * change of the stack, visibility is set anew.
 */
#include "vantrel/windows/dialogManager/DialogManager.h"

#include <algorithm>

#include "display/display/DisplayObjectContainer.h"
#include "display/display/Stage.h"
#include "display/errors/AbstractMethodError.h"
#include "display/events/WheelEvent.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/analytics/CategoryInterface.h"
#include "vantrel/app/Repository.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"
#include "vantrel/windows/dialogManager/DialogManagerHelper.h"

namespace vantrel::windows::dialogManager {

namespace {
// The manager whose newest window names the dialog of interface events.
DialogManager* analyticsOwner = nullptr;
}  // namespace

// The newest manager takes over as the source of analytics keys. The lambda reads the static
// pointer instead of capturing this, so it answers an empty key when there is no owner or no
// window.
DialogManager::DialogManager() {
  analyticsOwner = this;
  analytics::CategoryInterface::setKeySource([] {
    IDialogWindow* window = analyticsOwner ? analyticsOwner->currentWindow() : nullptr;
    return window ? window->getAnalyticsKey() : std::string();
  });
}

DialogManager::~DialogManager() {
  // Only the current owner clears the source: if manager B was made after A, destroying A leaves
  // B's keys working.
  if (analyticsOwner == this) {
    analyticsOwner = nullptr;
    analytics::CategoryInterface::setKeySource(nullptr);
  }
  // Windows still open must not call back into a manager that is gone.
  for (const auto& entry : _windowStack) entry.window->setDialogManager(nullptr);
}

void DialogManager::initHelper() { throw foundation::errors::Error("Override me"); }

DialogManagerHelper& DialogManager::helper() {
  if (!_lumenHelper) initHelper();
  // Catches an override of initHelper that returns without setting the helper, before the null
  // pointer is dereferenced.
  if (!_lumenHelper) throw foundation::errors::Error("Override me");
  return *_lumenHelper;
}

void DialogManager::start() { registerDialogs(); }

void DialogManager::registerDialogs() { helper().registerDialogs(); }

IDialogWindow* DialogManager::currentWindow() const {
  return _windowStack.empty() ? nullptr : _windowStack.back().window;
}

bool DialogManager::isDialogRegisted(const std::string& name) { return helper().isDialogRegistred(name); }

void DialogManager::forceCreateWindow(const std::string& name, std::shared_ptr<foundation::Object> params) {
  const bool was = _showEnabled;
  // Set directly, not through showEnabled(true), which would run the queue and could open some
  // other waiting request first.
  _showEnabled = true;
  createWindow(name, std::move(params), true);
  // No queue run after the restore: a forced request that did not open
  // waits at the front.
  _showEnabled = was;
}

void DialogManager::createWindow(const std::string& name, std::shared_ptr<foundation::Object> params, bool top) {
  Cc::logch(CHANNEL, "Create window " + name);
  if (!isDialogRegisted(name)) return;
  auto node = std::make_shared<DialogQueueNode>(name, std::move(params), top);
  // Announced before the lock is read, so listeners hear of a request even when it is then
  // discarded. An unregistered name has already returned without an event.
  if (ed) {
    DialogEvent event(DialogEvent::CREATE_DIALOG, node);
    ed->dispatchEvent(event);
  }
  if (_lockAdd) {
    Cc::logch(CHANNEL, "Lock dialog add " + name);
    return;
  }
  // Waiting top requests come out newest first: A and then B, both top, leave the queue as B, A.
  if (node->top)
    _queue.push_front(node);
  else
    _queue.push_back(node);
  checkQueueStep();
}

// A window that is already closing does not count here, while getWindow still finds it until it
// leaves the stack.
bool DialogManager::isWindowOpened(const std::string& name) const {
  for (const auto& entry : _windowStack)
    if (entry.window->getName() == name && !entry.window->closed()) return true;
  return false;
}

IDialogWindow* DialogManager::getWindow(const std::string& name) const {
  for (const auto& entry : _windowStack)
    if (entry.window->getName() == name) return entry.window;
  return nullptr;
}

void DialogManager::closeWindow(const std::string& name) {
  // A copy: a window may leave the stack while it closes.
  const auto stack = _windowStack;
  // The copied entries also share ownership of the windows, so the raw pointers stay valid while
  // the stack changes.
  for (const auto& entry : stack)
    if (entry.window->getName() == name) entry.window->close();
}

void DialogManager::initWaitView() { helper().initWaitView(); }

void DialogManager::setWaitScreenVisible(bool visible, bool withLoader, bool withBackground) {
  Cc::logch(CHANNEL, std::string("set wait visible: ") + (visible ? "true" : "false"));
  helper().setWaitScreenVisible(visible, withLoader, withBackground);
}

void DialogManager::closeAll() {
  const auto stack = _windowStack;
  for (const auto& entry : stack) entry.window->close();
  clearQueue();
}

// Opens at most one request per call and looks only at the head. With one window open, an ordinary
// head waits and a top head opens over it. A top head whose own window is already open waits too,
// and holds back everything behind it.
void DialogManager::checkQueueStep() {
  if (_queue.empty()) return;
  const DialogQueueNodePtr head = _queue.front();
  if (!_showEnabled && head->windowName != CONNECT_DIALOG) return;
  if (!currentWindow() || (head->top && !isWindowOpened(head->windowName))) {
    // Popped before opening, because openWindow can come back here through its listeners or a
    // failed build and would otherwise find the same request again.
    _queue.pop_front();
    openWindow(head);
  }
}

void DialogManager::openWindow(const DialogQueueNodePtr& node) {
  if (!isDialogRegisted(node->windowName)) throw foundation::errors::Error("Never supposed to be here");
  std::shared_ptr<lumen::display::DisplayObject> object;
  try {
    object = helper().makeWindow(*node);
  } catch (const std::exception& e) {
    dropBrokenWindow(nullptr, nullptr, node, e.what());
    return;
  }
  auto* window = dynamic_cast<IDialogWindow*>(object.get());
  // Also reached when the helper returned null, since the cast of a null pointer gives null.
  if (!window) {
    dropBrokenWindow(object, nullptr, node, "not a dialog window");
    return;
  }
  Cc::logch(CHANNEL, "Open window " + node->windowName);
  // Pushed before the window is filled: requests made while it fills see it.
  _windowStack.push_back({object, window});
  try {
    // A window class without injection points need not be known to the injector.
    if (injector && inject::reflection::ClassRegistry::instance().classOf(*object)) injector->injectInto(object);
    // The order matters: injected fields and the manager are in place before setNode fills the
    // window, and alignment comes last, on the filled content. The failure flag is read twice to
    // tell a refused template from content that could not be filled.
    window->setDialogManager(this);
    if (window->buildFailed()) throw foundation::errors::Error("its template was refused");
    window->setNode(node);
    if (window->buildFailed()) throw foundation::errors::Error("it could not be filled");
    window->updateAlign();
  } catch (const std::exception& e) {
    dropBrokenWindow(object, window, node, e.what());
    return;
  }
  checkWindowsStackForTogglingWheelEnabled();
  updateDialogsVibility();
  if (ed) {
    DialogEvent event(DialogEvent::OPEN_DIALOG, node);
    ed->dispatchEvent(event);
  }
}

void DialogManager::dropBrokenWindow(const std::shared_ptr<lumen::display::DisplayObject>& object,
                                     IDialogWindow* window, const DialogQueueNodePtr& node,
                                     const std::string& reason) {
  // A window that cannot be built must not hold the queue: it goes, the
  // request ends as a closed one, and the next request may open.
  Cc::errorch(CHANNEL, "Window " + node->windowName + " failed to build: " + reason);
  auto keep = object;
  // Null when the failure came before the push, so there is no entry to take off.
  if (window) {
    auto it = std::find_if(_windowStack.begin(), _windowStack.end(),
                           [&](const StackEntry& e) { return e.window == window; });
    // Its push was never announced to the wheel, so its removal is not either.
    if (it != _windowStack.end()) _windowStack.erase(it);
  }
  if (object) {
    helper().removeWindow(*object);
    // Gives its blocker back and frees it, without a close animation.
    if (window)
      window->abandon();
    else
      object->dispose();
  }
  updateDialogsVibility();
  if (ed) {
    DialogEvent event(DialogEvent::CLOSE_DIALOG, node);
    ed->dispatchEvent(event);
  }
  // Each failure has already used up its request, so a run of broken windows empties the queue
  // instead of retrying one of them.
  checkQueueStep();
}

void DialogManager::updateDialogsVibility() {
  // With three windows, indexes 0 and 1 get false and index 2, the newest, gets true.
  for (std::size_t i = 0; i < _windowStack.size(); ++i) _windowStack[i].window->updateVisibility(i + 1 == _windowStack.size());
}

bool DialogManager::dialogOnClose(IDialogWindow* window) {
  // Kept alive through the steps below: the window disposes itself after.
  std::shared_ptr<lumen::display::DisplayObject> keep;
  for (const auto& entry : _windowStack)
    if (entry.window == window) keep = entry.object;
  // Removal comes before the event, so a listener that asks for the current window gets the one
  // beneath, or none. The queue runs last, once the stack has settled.
  const DialogQueueNodePtr node = window->getQueueNode();
  removeWindow(window);
  if (ed && node) {
    DialogEvent event(DialogEvent::CLOSE_DIALOG, node);
    ed->dispatchEvent(event);
  }
  checkQueueStep();
  return true;
}

void DialogManager::removeWindow(IDialogWindow* window) {
  auto it = std::find_if(_windowStack.begin(), _windowStack.end(), [&](const StackEntry& e) { return e.window == window; });
  std::shared_ptr<lumen::display::DisplayObject> object;
  if (it != _windowStack.end()) object = it->object;
  // The display object is detached while the local pointer still owns it. For a window not on the
  // stack nothing is detached or erased.
  if (object && isDialogRegisted(window->getName())) helper().removeWindow(*object);
  if (it != _windowStack.end()) _windowStack.erase(it);
  checkWindowsStackForTogglingWheelEnabled();
  updateDialogsVibility();
}

void DialogManager::showEnabled(bool value) {
  _showEnabled = value;
  // Switching off leaves open windows alone; switching on takes one queue step.
  if (value) checkQueueStep();
}

DialogManager::TweenPtr DialogManager::createOpenTween(IDialogWindow&, foundation::Callback<void()>) {
  throw lumen::errors::AbstractMethodError("Abstract method");
}

DialogManager::TweenPtr DialogManager::createCloseTween(IDialogWindow&, foundation::Callback<void()>) {
  throw lumen::errors::AbstractMethodError("Abstract method");
}

void DialogManager::playOpenSound() {
  if (soundManager) soundManager->playSound("window_open");
}

void DialogManager::playCloseSound() {
  if (soundManager) soundManager->playSound("window_close");
}

void DialogManager::checkWindowsStackForTogglingWheelEnabled() {
  const char* type = nullptr;
  // Scrolling is disabled for the first window and enabled again after the last. At two or more
  // nothing is sent, and going from two to one only repeats the disable.
  if (_windowStack.size() == 1)
    type = lumen::events::WheelEvent::SCROLL_DISABLE;
  else if (_windowStack.empty())
    type = lumen::events::WheelEvent::SCROLL_ENABLE;
  if (!type) return;
  auto* repository = app::Repository::getInstance();
  if (!repository || !repository->stage()) return;
  lumen::events::WheelEvent event(type);
  repository->stage()->broadcastEvent(&event);
}

bool DialogManager::onEscapeButtonClicked() {
  // A running tutorial or a visible wait screen takes the key without passing it on.
  if ((_tutorial && _tutorial->tutorialStarted) || isWaitViewVisible()) return true;
  IDialogWindow* window = currentWindow();
  if (!window) return false;
  // During its open or close animation the window is not told, yet the key still counts as taken.
  if (!window->closed() && window->opened()) window->onEscapeButtonClicked();
  return true;
}

// Reads the field, not helper(), so that asking does not create the helper.
bool DialogManager::isWaitViewVisible() { return _lumenHelper && _lumenHelper->isWaitViewVisible(); }

// All three fields are optional injections, which is why the code tests each for null before use.
// The names in the metadata must match those given to field().
INJECT_CLASS(DialogManager, "com.tramlo.vantrel.windows.dialogManager.DialogManager", nullptr,
             R"({"vars":[{"name":"ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"injector","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"mvc.framework.api.IInjector"},)"
             R"({"name":"soundManager","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.sound.SoundManager"}]})")
    .ctor<>()
    .field("ed", &DialogManager::ed)
    .field("injector", &DialogManager::injector)
    .field("soundManager", &DialogManager::soundManager);

}  // namespace vantrel::windows::dialogManager
