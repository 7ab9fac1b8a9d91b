/*
 * Takes a dialog window from template build through opening, idling and closing to disposal.
 * build() only marks the work as pending, and the first of setDialogManager, setNode, setup or
 * buildFailed carries it out. setNode and setup then go through checkAdditionalData, which fills
 * the window and starts the open tween. The completion callbacks move the state on:
 * completeTweenOpen sets _opened, and completeTweenClose releases the blocker, tells the manager
 * and disposes. _currentTimeLine holds one whole-template animation at a time, while single-layer
 * ones run beside it in _singleLayerTimeLines.
 */
#include "vantrel/windows/base/DialogWindowLumen.h"

#include "display/game/Delayed.h"
#include "display/tween/RepeatTimeline.h"
#include "display/tween/Tween.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/Repository.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/DialogWindowParams.h"
#include "vantrel/windows/dialogManager/blocker/BlockerLayerAlpha.h"
#include "vantrel/windows/dialogManager/blocker/BlockerManager.h"

namespace vantrel::windows::base {

namespace {
constexpr const char* CHANNEL = "Dailog";
}

DialogWindowLumen::DialogWindowLumen() {
  autoScale(true);
  try {
    setAtlases(DIALOGS_ATLAS);
  } catch (const std::exception& e) {
    // Pictures then show as missing; the window still works.
    Cc::errorch(CHANNEL, std::string("Dialog atlas missing: ") + e.what());
  }
  // The blocker is optional: without the layers or their clickBlocker the member stays null, so
  // its users test it first.
  if (auto* layers = app::ApplicationLayers::getInstance(); layers && layers->clickBlocker)
    _clickBlocker = layers->clickBlocker->createBlocker();
}

DialogWindowLumen::~DialogWindowLumen() = default;

std::shared_ptr<ui::constructor::TemplateData> DialogWindowLumen::dialogTemplate(const std::string& file) {
  auto* templates = ui::UITemplateManager::getInstance();
  if (templates->hasLib(DIALOGS_LIB) && templates->hasTemplateJson(DIALOGS_LIB, file))
    return templates->getTemplateData(DIALOGS_LIB, file);
  Cc::errorch(CHANNEL, "No dialog template " + file);
  return nullptr;
}

// A failed lookup leaves the earlier template in place instead of clearing it.
void DialogWindowLumen::loadTemplate(const std::string& file) {
  if (auto found = dialogTemplate(file)) _templateUnversal = std::move(found);
}

void DialogWindowLumen::build() { _buildPending = true; }

// The flag drops before onResize runs, so a nested call returns at once and the build happens once
// per build() call.
void DialogWindowLumen::ensureBuilt() {
  if (!_buildPending) return;
  _buildPending = false;
  if (_templateUnversal) onResize(nullptr);
}

// Forces a pending build first, hence the const_cast: the answer then describes a real attempt and
// not a window still waiting for one.
bool DialogWindowLumen::buildFailed() const {
  const_cast<DialogWindowLumen*>(this)->ensureBuilt();
  return _buildRefused || !currentTemplate();
}

void DialogWindowLumen::setDialogManager(dialogManager::DialogManager* manager) {
  _dialogManager = manager;
  ensureBuilt();
}

// The node must not be null. Name and parameters are stored before checkAdditionalData, because
// initialize reads the parameters and openTween logs the name.
void DialogWindowLumen::setNode(const dialogManager::DialogQueueNodePtr& node) {
  ensureBuilt();
  queueNode = node;
  setName(node->windowName);
  _params = node->windowParam;
  checkAdditionalData();
}

void DialogWindowLumen::setup(std::shared_ptr<foundation::Object> params) {
  ensureBuilt();
  _params = std::move(params);
  checkAdditionalData();
}

void DialogWindowLumen::setName(const std::string& value) { name(value); }
std::string DialogWindowLumen::getName() const { return name(); }
std::string DialogWindowLumen::getAnalyticsKey() const { return _analyticsKey.empty() ? getName() : _analyticsKey; }

// Null both when no parameters were given and when they are of another type, so callers must test
// the result.
dialogManager::DialogWindowParams* DialogWindowLumen::params() const {
  return dynamic_cast<dialogManager::DialogWindowParams*>(_params.get());
}

void DialogWindowLumen::updateVisibility(bool value) {
  visible(value);
  if (_clickBlocker) _clickBlocker->updateVisibility(value);
}

// Filling comes before the open tween, so the animation starts on a window that already has its
// contents.
void DialogWindowLumen::checkAdditionalData() {
  initialize();
  openTween();
}

// Without a manager there is no tween and no completion callback, so _opened stays false.
void DialogWindowLumen::openTween() {
  _opened = false;
  Cc::logch(CHANNEL, "Dailog openTween(): " + getName());
  if (!_dialogManager) return;
  _tweenOpenClose = _dialogManager->createOpenTween(*this, foundation::Callback<void()>(this, &DialogWindowLumen::completeTweenOpen));
  _dialogManager->playOpenSound();
}

// Dropping the finished tween leaves closeTween nothing to kill and onPreResize nothing to finish.
void DialogWindowLumen::completeTweenOpen() {
  Cc::logch(CHANNEL, "Dailog completeTweenOpen: " + getName());
  _tweenOpenClose.reset();
  _opened = true;
}

// Touches go off before the animation starts, so the window takes no taps while it is closing.
void DialogWindowLumen::close() {
  touchable = false;
  Cc::logch(CHANNEL, "Close: " + getName());
  closeTween();
}

// The _closed guard makes a repeated close harmless: one close tween, one sound and one
// completion.
void DialogWindowLumen::closeTween() {
  if (_closed) return;
  _closed = true;
  // An open animation still running gives way to the close.
  if (auto running = std::move(_tweenOpenClose)) running->kill();
  // The open completion may also be waiting as a delayed call; left there, it would set _opened on
  // a window already closing.
  game::Delayed::killCallsTo(foundation::Callback<void()>(this, &DialogWindowLumen::completeTweenOpen));
  // With no manager the completion runs inside this call, so the window is already disposed when
  // closeTween returns.
  if (!_dialogManager) {
    completeTweenClose();
    return;
  }
  _tweenOpenClose =
      _dialogManager->createCloseTween(*this, foundation::Callback<void()>(this, &DialogWindowLumen::completeTweenClose));
  _dialogManager->playCloseSound();
}

void DialogWindowLumen::completeTweenClose() {
  Cc::logch(CHANNEL, "Dailog completeClose: " + getName());
  // Alive until the end of this step: the manager lets go of it below.
  auto keep = sharedFromThis<DialogWindowLumen>();
  _tweenOpenClose.reset();
  destroyBlocker();
  // The manager hears of the close before dispose, while the window still has its contents.
  if (_dialogManager) _dialogManager->dialogOnClose(this);
  dispose();
}

// Both completeTweenClose and abandon come here. The pointer is kept after the release, so the
// flag, not a null test, prevents a second destroy.
void DialogWindowLumen::destroyBlocker() {
  if (_blockerReleased) return;
  _blockerReleased = true;
  if (_clickBlocker) _clickBlocker->destroy();
}

// Ends the window with no animation, no sound and no call to the manager. Setting _closed turns
// any later closeTween into a no-op.
void DialogWindowLumen::abandon() {
  auto keep = sharedFromThis<DialogWindowLumen>();
  _closed = true;
  touchable = false;
  destroyBlocker();
  dispose();
}

void DialogWindowLumen::hideWhileLoadData() {
  if (auto* canvas = getChildByName(CANVAS)) canvas->visible(false);
  if (auto* dialogs = app::Repository::getInstance()->dialogManager()) dialogs->setWaitScreenVisible(true, true, false);
}

void DialogWindowLumen::showComleteLoadData() {
  if (auto* dialogs = app::Repository::getInstance()->dialogManager()) dialogs->setWaitScreenVisible(false);
  if (auto* canvas = getChildByName(CANVAS)) canvas->visible(true);
}

lumen::display::DisplayObject* DialogWindowLumen::canvas() {
  if (auto* canvas = getChildByName(CANVAS)) return canvas;
  return this;
}

// The running timeline is killed first, since it animates objects that the rebuild may replace. A
// failed update counts as refused only when no template is in place; a window that still has its
// earlier layout goes on working.
bool DialogWindowLumen::buildOrUpdateUI(const std::shared_ptr<ui::constructor::TemplateData>& data) {
  killOldTimeline();
  const bool built = UIOrientation::buildOrUpdateUI(data);
  if (!built && !currentTemplate()) _buildRefused = true;
  return built;
}

void DialogWindowLumen::killOldTimeline() {
  if (!_currentTimeLine) return;
  _currentTimeLine->kill();
  _currentTimeLine.reset();
}

// The local copy keeps the tween alive during render, because the completion it triggers resets
// _tweenOpenClose.
void DialogWindowLumen::onPreResize() {
  // The default zoom is driven by this tween: ending it at once runs its
  // completion, so the window is never left between states.
  if (auto running = _tweenOpenClose) running->render(9999, false, true);
}

// Replaces whatever whole-template animation is running. A length of 0 means the layers have
// nothing to play under that name, so the timeline is dropped and callers get 0 as the sign that
// there is no animation.
float DialogWindowLumen::playWholeTemplate(const char* animation) {
  killOldTimeline();
  if (!currentTemplate()) return 0;
  _currentTimeLine = tween::RepeatTimeline::create();
  const float length = tweenLayers(&currentTemplate()->layers, animation, *_currentTimeLine);
  if (length != 0) {
    _currentTimeLine->play();
  } else {
    _currentTimeLine->kill();
    _currentTimeLine.reset();
  }
  return length;
}

float DialogWindowLumen::playOpenTween() { return playWholeTemplate(OPEN_TWEEN); }

void DialogWindowLumen::cancelIdle() {
  // Both ways an idle animation is scheduled: by itself, and by the manager
  // once the window has opened.
  game::Delayed::killCallsTo(foundation::Callback<void()>(this, &DialogWindowLumen::idleCall));
  // The cast forms the callback on the IDialogWindow part of the object, whose address can differ
  // from this under multiple inheritance.
  game::Delayed::killCallsTo(
      foundation::Callback<void()>(static_cast<dialogManager::IDialogWindow*>(this), &dialogManager::IDialogWindow::playIdleTween));
}

// A pending idle call would reach playWholeTemplate and kill the close animation halfway, so it is
// cancelled first.
float DialogWindowLumen::playCloseTween() {
  cancelIdle();
  return playWholeTemplate(CLOSE_TWEEN);
}

// Repeats by scheduling itself: an idle of length 3 calls idleCall after 3, which plays it again.
// A length of 0 schedules nothing, so a template without an idle animation does not spin.
void DialogWindowLumen::playIdleTween() {
  const float length = playWholeTemplate(IDLE_TWEEN);
  if (length != 0) game::Delayed::call0(length, foundation::Callback<void()>(this, &DialogWindowLumen::idleCall));
}

void DialogWindowLumen::idleCall() { playIdleTween(); }

// Shows the layer before its animation starts, so that the opening can be seen. Returns 0 when
// there is no template or no such layer.
float DialogWindowLumen::playOpenForLayer(const std::string& path) {
  if (!currentTemplate()) return 0;
  const auto* layer = getLayer(path, &currentTemplate()->layers);
  if (!layer) return 0;
  // count is asked first because operator[] alone would insert an empty entry for an unknown path.
  auto target = _namedObjects.count(path) ? _namedObjects[path] : nullptr;
  if (target) target->visible(true);
  _closedLayers.erase(path);
  auto timeline = tween::RepeatTimeline::create();
  const float length = tweenLayer(*layer, OPEN_TWEEN, *timeline, 0);
  onSingleLayerComplete(*timeline, target, true);
  timeline->play();
  _singleLayerTimeLines.push_back(timeline);
  return length;
}

float DialogWindowLumen::playCloseForLayer(const std::string& path) {
  if (!currentTemplate()) return 0;
  const auto* layer = getLayer(path, &currentTemplate()->layers);
  if (!layer) return 0;
  auto target = _namedObjects.count(path) ? _namedObjects[path] : nullptr;
  // The path counts as closed from the start of the animation, while the object itself stays
  // visible until the completion hides it.
  _closedLayers.insert(path);
  auto timeline = tween::RepeatTimeline::create();
  const float length = tweenLayer(*layer, CLOSE_TWEEN, *timeline, 0);
  onSingleLayerComplete(*timeline, target, false);
  timeline->play();
  _singleLayerTimeLines.push_back(timeline);
  return length;
}

void DialogWindowLumen::onSingleLayerComplete(tween::RepeatTimeline& timeline,
                                              const std::shared_ptr<lumen::display::DisplayObject>& target, bool visible) {
  // Weak: the timeline must not keep itself alive through its own callback.
  std::weak_ptr<lumen::display::DisplayObject> weakTarget = target;
  std::weak_ptr<tween::RepeatTimeline> weakTimeline =
      timeline.sharedFromThis<tween::RepeatTimeline>();
  // this is captured raw, so dispose has to kill the listed timelines before the window goes.
  timeline.onComplete(tween::core::TweenCallback::lambda([this, weakTarget, weakTimeline, visible] {
    completeSingleLayerTween({foundation::Value(std::static_pointer_cast<foundation::Object>(weakTarget.lock())),
                              foundation::Value(visible),
                              foundation::Value(std::static_pointer_cast<foundation::Object>(weakTimeline.lock()))});
  }));
}

void DialogWindowLumen::completeSingleLayerTween(const std::vector<foundation::Value>& list) {
  if (list.size() < 3) return;
  // The target was held weakly and may be gone by now; it then arrives as null and only the
  // timeline is removed.
  if (auto target = list[0].as<lumen::display::DisplayObject>()) target->visible(list[1].asBool());
  auto timeline = list[2].as<tween::RepeatTimeline>();
  std::erase_if(_singleLayerTimeLines, [&](const auto& t) { return t == timeline; });
}

void DialogWindowLumen::dispose() {
  killOldTimeline();
  for (const auto& timeline : _singleLayerTimeLines) timeline->kill();
  _singleLayerTimeLines.clear();
  // Nothing scheduled for the window may reach it once it is gone.
  cancelIdle();
  game::Delayed::killCallsTo(foundation::Callback<void()>(this, &DialogWindowLumen::completeTweenOpen));
  game::Delayed::killCallsTo(foundation::Callback<void()>(this, &DialogWindowLumen::completeTweenClose));
  if (auto running = std::move(_tweenOpenClose)) running->kill();
  // The base goes last, once the animations and delayed calls that work on its objects have been
  // stopped.
  UIOrientation::dispose();
}

INJECT_CLASS(DialogWindowLumen, "com.tramlo.vantrel.windows.base.DialogWindowLumen",
             "com.tramlo.vantrel.ui.constructor.UIOrientation", "{}")
    .ctor<>();

}  // namespace vantrel::windows::base
