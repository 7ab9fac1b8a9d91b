/*
 * Adds one behaviour each to three kinds of dialog window: closing on a touch of the stage,
 * holding back the opening until billing has answered, and sliding a friends panel in and out
 * beside the window. They register with objects that can outlive them, such as the stage, the
 * billing events and the delayed calls, so each has a matching removal on its way out. Listeners
 * are built by small helpers so that adding and removing name the same window and method.
 */
#include "display/display/Stage.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/game/Delayed.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Cubic.h"
#include "foundation/events/ErrorEvent.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/Repository.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/windows/FriendsTopPanel.h"
#include "vantrel/windows/base/DialogWindowClickAreaClose.h"
#include "vantrel/windows/base/DialogWindowWithBilling.h"
#include "vantrel/windows/base/DialogWindowWithTopList.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::windows::base {

// --- DialogWindowClickAreaClose ---

namespace {
lumen::events::EventListener closeClickListener(DialogWindowClickAreaClose* window) {
  return lumen::events::EventListener(window, &DialogWindowClickAreaClose::onCloseClick);
}
}  // namespace

// Keeps a weak handle next to the raw stage pointer, so the destructor can tell whether the stage
// still exists. sharedFromThis throws bad_weak_ptr for a stage that no shared pointer owns; such a
// stage cannot be watched, and _stageShared tells the two cases apart.
DialogWindowClickAreaClose::DialogWindowClickAreaClose() : _stage(app::Repository::getInstance()->stage()) {
  if (!_stage) return;
  try {
    _stageAlive = _stage->sharedFromThis<lumen::display::DisplayObject>();
    _stageShared = true;
  } catch (const std::bad_weak_ptr&) {
  }
}
DialogWindowClickAreaClose::~DialogWindowClickAreaClose() {
  // Matters for a window destroyed without close(), which would otherwise leave the stage holding
  // a listener to a dead object. An expired stage is not touched.
  if (_listening && _stage && (!_stageShared || !_stageAlive.expired()))
    _stage->removeEventListener(lumen::events::TouchEvent::TOUCH, closeClickListener(this));
}

// Listening starts only once the opening animation is over, so a press made during it does not
// close the window.
void DialogWindowClickAreaClose::completeTweenOpen() {
  DialogWindowLumen::completeTweenOpen();
  if (_stage && !_listening) {
    _stage->addEventListener(lumen::events::TouchEvent::TOUCH, closeClickListener(this));
    _listening = true;
  }
}

void DialogWindowClickAreaClose::onCloseClick(lumen::events::Event* event) {
  auto* touch = dynamic_cast<lumen::events::TouchEvent*>(event);
  // Only the start of a touch counts; moves, releases and events of other kinds are ignored.
  if (touch && touch->getTouch(_stage, lumen::events::TouchPhase::BEGAN)) close();
}

void DialogWindowClickAreaClose::close() {
  if (_listening && _stage) {
    _stage->removeEventListener(lumen::events::TouchEvent::TOUCH, closeClickListener(this));
    // Clearing the flag makes a second close() and the destructor skip the removal.
    _listening = false;
  }
  DialogWindowLumen::close();
}

// --- DialogWindowWithBilling ---

namespace {
foundation::events::EventListener billingReadyListener(DialogWindowWithBilling* window) {
  return foundation::events::EventListener(window, &DialogWindowWithBilling::onBillingReady);
}
foundation::events::EventListener billingErrorListener(DialogWindowWithBilling* window) {
  return foundation::events::EventListener(window, &DialogWindowWithBilling::onBillingError);
}
}  // namespace

// _allowOffline is fixed here for the window's life, while _isBillingOffline is read afresh in
// checkAdditionalData().
DialogWindowWithBilling::DialogWindowWithBilling() : _allowOffline(!services::SocialApi::isBillingSupported()) {}
DialogWindowWithBilling::~DialogWindowWithBilling() { stopListening(); }

// Either answer, dispose() and the destructor all come here, and the flag lets just the first call
// after a registration do the removal.
void DialogWindowWithBilling::stopListening() {
  if (!_listening) return;
  _listening = false;
  auto& billing = services::SocialApi::billingEvents();
  billing.removeEventListener(foundation::events::Event::COMPLETE, billingReadyListener(this));
  billing.removeEventListener("error", billingErrorListener(this));
}

// Opens at once when billing is ready or unsupported. Otherwise the window stays hidden and
// unfilled, and onBillingReady() or onBillingError() carries on from here.
void DialogWindowWithBilling::checkAdditionalData() {
  _isBillingOffline = !services::SocialApi::isBillingSupported();
  if (services::SocialApi::isBillingReady() || _isBillingOffline) {
    initialize();
    openTween();
    return;
  }
  hideWhileLoadData();
  auto& billing = services::SocialApi::billingEvents();
  billing.addEventListener(foundation::events::Event::COMPLETE, billingReadyListener(this));
  billing.addEventListener("error", billingErrorListener(this));
  _listening = true;
  // Comes last so that an answer given during the call itself finds both listeners in place and
  // _listening set.
  services::SocialApi::initBilling();
}

void DialogWindowWithBilling::onBillingReady(foundation::events::Event&) {
  stopListening();
  services::SocialApi::billingReady() = true;
  showComleteLoadData();
  initialize();
  openTween();
}

void DialogWindowWithBilling::onBillingError(foundation::events::Event& event) {
  stopListening();
  showComleteLoadData();
  // A window that allows offline use opens all the same, with _isBillingOffline telling
  // initialize() that there is no billing.
  if (_allowOffline) {
    _isBillingOffline = true;
    initialize();
    openTween();
    return;
  }
  const auto* error = dynamic_cast<foundation::events::TextEvent*>(&event);
  const std::string text = error ? error->text : std::string();
  // Closed without ever having been filled.
  auto* manager = _dialogManager;
  // The text and the manager were copied to locals first, and nothing after this call reads a
  // member of the window.
  close();
  // One message at most is shown: the connection dialog for a timeout or a lost connection, else
  // an alert with the error's text, which is empty when the event carries none.
  if (text == "timeout") {
    services::ConnectDialog::show(nullptr, nullptr);
    return;
  }
  if (services::ConnectDialog::showIfOffline()) return;
  auto params = std::make_shared<dialogManager::dialogWindowParams::AlertDialogParams>();
  params->title = "Billing unavalibale";
  params->message = text;
  params->textOk = "Ok";
  params->textCancel = "Cancel";
  if (!manager) manager = app::Repository::getInstance()->dialogManager();
  if (manager) manager->createWindow(dialogManager::CommonDialogList::ALERT_DIALOG, params);
}

void DialogWindowWithBilling::dispose() {
  DialogWindowLumen::dispose();
  stopListening();
}

// --- DialogWindowWithTopList ---

DialogWindowWithTopList::DialogWindowWithTopList() = default;
DialogWindowWithTopList::~DialogWindowWithTopList() = default;

// The panel must already stand at its resting x, since that position is remembered as the end of
// the opening slide. It stays invisible until animateOpenFriendsPanel() runs. Passing null drops
// the panel, and the animations then skip it.
void DialogWindowWithTopList::setTopList(std::shared_ptr<FriendsTopPanel> panel) {
  _topList = std::move(panel);
  if (!_topList) return;
  _topList->setDialog(this);
  _topList->alpha(0);
  _desiredXPosForTopList = _topList->x();
}

void DialogWindowWithTopList::animateOpenFriendsPanel() {
  if (!_topList) return;
  // With a resting x of 300 and a distance of 200, the panel would start at 100 and slide right to
  // 300 while fading in.
  _topList->x(_desiredXPosForTopList - DISTANCE_OPEN_CLOSE_ANIMATION);
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("x", _desiredXPosForTopList)
      .prop("alpha", 1)
      .ease(tween::easing::Cubic::easeInOut)
      .onComplete(tween::core::TweenCallback(this, &DialogWindowWithTopList::onAnimateOpenFriendsPanelCompleted));
  // Kept so that onPositionUpdated() and dispose() can stop the slide; its completion callback
  // points at this window.
  _openTween = tween::Tween::to(_topList, TIME_ROLL_ANIMATION, vars);
}

void DialogWindowWithTopList::onAnimateOpenFriendsPanelCompleted() {
  _openTween.reset();
  if (_topList) _topList->onOpenAnimationCompleted();
}

void DialogWindowWithTopList::animateCloseFriendsPanel() {
  // Blocks further presses while the window is on its way out.
  touchable = false;
  if (_topList) {
    auto vars = std::make_shared<tween::TweenVars>();
    vars->prop("x", _desiredXPosForTopList - DISTANCE_OPEN_CLOSE_ANIMATION).prop("alpha", 0).ease(tween::easing::Cubic::easeInOut);
    tween::Tween::to(_topList, TIME_ROLL_ANIMATION, vars);
  }
  // The window's close animation starts while the panel still slides out.
  game::Delayed::call0(DELAY_BEFORE_ANIMATION, foundation::Callback<void()>(this, &DialogWindowWithTopList::closeCall));
}

// A running slide would go on moving the panel after the window is repositioned, so it is cut
// short and the panel put at its final place, fully visible. With no slide active the panel is
// left alone, so one not yet opened stays hidden.
void DialogWindowWithTopList::onPositionUpdated() {
  DialogWindowLumen::onPositionUpdated();
  if (!_openTween || !_openTween->isActive() || !_topList) return;
  _openTween->kill();
  _openTween.reset();
  _topList->alpha(1);
  _topList->x(_desiredXPosForTopList);
}

// Stops the opening slide and the delayed closeCall before the base class tears the window down,
// since both would call back into it.
void DialogWindowWithTopList::dispose() {
  if (_openTween) {
    _openTween->kill();
    _openTween.reset();
  }
  game::Delayed::killCallsTo(foundation::Callback<void()>(this, &DialogWindowWithTopList::closeCall));
  DialogWindowLumen::dispose();
}

// These registrations let the windows be created by class name; the empty metadata means that no
// fields are injected at this level.
INJECT_CLASS(DialogWindowClickAreaClose, "com.tramlo.vantrel.windows.base.DialogWindowClickAreaClose",
             "com.tramlo.vantrel.windows.base.DialogWindowLumen", "{}")
    .ctor<>();
INJECT_CLASS(DialogWindowWithBilling, "com.tramlo.vantrel.windows.base.DialogWindowWithBilling",
             "com.tramlo.vantrel.windows.base.DialogWindowLumen", "{}")
    .ctor<>();
INJECT_CLASS(DialogWindowWithTopList, "com.tramlo.vantrel.windows.base.DialogWindowWithTopList",
             "com.tramlo.vantrel.windows.base.DialogWindowLumen", "{}")
    .ctor<>();

}  // namespace vantrel::windows::base
