/*
 * Provides two doubles for dialog tests. The recording manager replaces the real one and turns
 * each call into a stored request, flag or count that a test reads back, while its current window
 * depends on a flag the test sets. The instant window goes the other way: it is handed to a real
 * manager, takes its name from the queue node and reports its own closing back.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/DialogManagerHelper.h"

namespace testsupport {

// A dialog manager that opens nothing: it records what callers ask of it
// (requests, wait screen, closing everything) for the tests of those callers.
class RecordingDialogManager : public vantrel::windows::dialogManager::DialogManager {
 public:
  INJECT_DECLARE();

  struct Request {
    std::string name;
    std::shared_ptr<foundation::Object> params;
    bool top;
    bool forced;
  };

  // Still builds a real helper around this manager, since the helper's slot belongs to the base
  // class.
  void initHelper() override {
    _lumenHelper = std::make_unique<vantrel::windows::dialogManager::DialogManagerHelper>(this);
  }
  void createWindow(const std::string& name, std::shared_ptr<foundation::Object> params = nullptr,
                    bool top = false) override {
    requests.push_back({name, std::move(params), top, false});
  }
  void forceCreateWindow(const std::string& name, std::shared_ptr<foundation::Object> params = nullptr) override {
    // A forced request is stored with `top` true although the caller passes no such argument, so
    // only `forced` tells it from createWindow(name, params, true).
    requests.push_back({name, std::move(params), true, true});
  }
  void setWaitScreenVisible(bool visible, bool withLoader = false, bool withBackground = true) override {
    waitScreenVisible = visible;
    // Both details are masked by `visible`: hiding with the default arguments passes
    // withBackground as true, yet waitScreenBackground ends up false.
    waitScreenLoader = visible && withLoader;
    waitScreenBackground = visible && withBackground;
  }
  void closeAll() override { ++closed; }
  void initWaitView() override { waitViewReady = true; }
  // A window stands open while the test says so.
  vantrel::windows::dialogManager::IDialogWindow* currentWindow() const override {
    // The cast is needed only because fakeWindow() is not const; it changes no member of the
    // manager.
    return windowOpen ? const_cast<RecordingDialogManager*>(this)->fakeWindow() : nullptr;
  }
  bool onEscapeButtonClicked() override { return windowOpen; }

  std::vector<Request> requests;
  bool windowOpen = false;
  bool waitScreenVisible = false;
  bool waitScreenLoader = false;
  bool waitScreenBackground = false;
  int closed = 0;
  bool waitViewReady = false;

 private:
  vantrel::windows::dialogManager::IDialogWindow* fakeWindow();
};

// A window that is open as soon as it is made and gone as soon as it is
// closed, for tests that need a dialog on a real manager's stack.
class InstantWindow : public lumen::display::Sprite, public vantrel::windows::dialogManager::IDialogWindow {
 public:
  bool closed() const override { return _closed; }
  bool opened() const override { return true; }
  void updateVisibility(bool value) override { visible(value); }
  void setNode(const vantrel::windows::dialogManager::DialogQueueNodePtr& node) override {
    _node = node;
    // The name comes from the node, so getName() and getAnalyticsKey() answer with the queue's
    // window name only after this call, and the node must not be null.
    name(node->windowName);
  }
  std::string getName() const override { return name(); }
  std::string getAnalyticsKey() const override { return name(); }
  void close() override {
    if (_closed) return;
    // Set before the manager is told, so a close() that comes back from dialogOnClose returns at
    // once and the manager hears of one closing only.
    _closed = true;
    // The manager may drop its last reference inside dialogOnClose; this one keeps the window
    // alive until close() returns.
    auto keep = sharedFromThis<InstantWindow>();
    if (_manager) _manager->dialogOnClose(this);
  }
  void setDialogManager(vantrel::windows::dialogManager::DialogManager* manager) override { _manager = manager; }
  lumen::display::DisplayObject* getDialogContainer() override { return this; }
  std::string getDialogContainerName() const override { return "default"; }
  double getDialogScale() const override { return 1; }
  void updateAlign() override {}
  bool onEscapeButtonClicked() override {
    ++escapes;
    return true;
  }
  float playOpenTween() override { return 0; }
  float playCloseTween() override { return 0; }
  void playIdleTween() override {}
  vantrel::windows::dialogManager::DialogQueueNodePtr getQueueNode() const override { return _node; }
  void abandon() override {}

  int escapes = 0;

 private:
  // Not owned: the manager must still exist when close() runs, unless it was set to null.
  vantrel::windows::dialogManager::DialogManager* _manager = nullptr;
  vantrel::windows::dialogManager::DialogQueueNodePtr _node;
  bool _closed = false;
};

}  // namespace testsupport
