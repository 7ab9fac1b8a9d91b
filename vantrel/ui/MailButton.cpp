/*
 * Shows the number of letters on a button and wiggles it while there are any. onUIInitialized
 * takes the mail manager, subscribes, counts the letters and starts the animation, in that order,
 * because each step uses what the one before has set. The animation is a timeline whose callbacks
 * start separate tweens, and its last callback begins the next round. The manager is held weakly,
 * so a vanished one reads as an empty mailbox.
 */
#include "vantrel/ui/MailButton.h"

#include <algorithm>
#include <string>

#include "display/text/TextField.h"
#include "display/tween/RepeatTimeline.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Cubic.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/mails/MailManager.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::ui {

// Adjacent string literals are joined by the compiler, so field, path and type must be literals
// and not variables.
#define MAIL_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

INJECT_CLASS(MailButton, "com.tramlo.vantrel.ui.MailButton", "com.tramlo.vantrel.ui.constructor.elements.UIButton",
             R"({"vars":[)" MAIL_IG("_newMail", "NewMail", "lumen.display.DisplayObject")
             "," MAIL_IG("_tfCount", "NewMail.tfCount", "lumen.text.TextField") "]}")
    .ctor<>()
    .field("_newMail", &MailButton::_newMail)
    .field("_tfCount", &MailButton::_tfCount);

#undef MAIL_IG

namespace {
const char* const MAIL_EVENTS[] = {domain::mails::MailManager::MAIL_LOAD_COMPLETE,
                                   domain::mails::MailManager::MAIL_UPDATE_STATUS};

std::shared_ptr<tween::TweenVars> vars() { return std::make_shared<tween::TweenVars>(); }
}  // namespace

MailButton::MailButton() = default;

MailButton::~MailButton() {
  // The timeline's callbacks capture this object, so it must not outlive the button.
  killTimeLine();
  listenMail(false);
}

void MailButton::listenMail(bool on) {
  auto manager = _mailManager.lock();
  for (const char* type : MAIL_EVENTS)
    foundation::events::setListening(manager.get(), type, on, this, &MailButton::onMailEvent);
}

void MailButton::onUIInitialized() {
  UIButton::onUIInitialized();
  // Must come before listenMail and update, which both lock this pointer.
  _mailManager = domain::mails::MailManager::getSharedInstance();
  listenMail(true);
  update();
  playIdleAnimation();
}

void MailButton::update() {
  auto manager = _mailManager.lock();
  const foundation::Value* list = manager ? &manager->list() : nullptr;
  // A list that is not an array counts as no letters.
  const int letters = list && list->isArray() ? static_cast<int>(list->size()) : 0;
  // The capped number is what is shown; the animation only asks whether it is at least 1.
  _count = std::min(letters, MAX_COUNT);
  setCount(_count);
  if (_newMail) _newMail->visible(manager && manager->hasNewMail());
}

void MailButton::setCount(int count) {
  if (_tfCount) _tfCount->text(std::to_string(count));
}

void MailButton::mailLoadHandler(foundation::events::Event*) { update(); }

void MailButton::triggered() {
  // The press opens the mailbox itself; nobody else hears of it.
  if (auto* repository = app::Repository::getInstance())
    if (auto* dialogs = repository->dialogManager()) dialogs->createWindow(MAIL_DIALOG);
}

lumen::display::DisplayObject* MailButton::getAnimationTarget() { return this; }

void MailButton::playIdleAnimation() {
  killTimeLine();
  // Each round comes back through here, so a mailbox emptied meanwhile stops the animation when
  // the current round ends.
  if (_count < 1) return;
  _timeLine = tween::RepeatTimeline::create();
  // Each step starts where the previous one ends; the steps build their
  // tweens when they start, from the target's values at that moment.
  const float rightAt = TIME_SCALE;
  // Turning right takes half of TIME_ROTATION and turning left all of it. With a scale time of 1
  // and a rotation time of 2, the steps start at 0, 1, 2 and 4, and the last tween ends at 5.
  const float leftAt = rightAt + TIME_ROTATION * 0.5f;
  const float normalAt = leftAt + TIME_ROTATION;
  _timeLine->call(tween::core::TweenCallback::lambda([this] { scaleUp(); }), 0);
  _timeLine->call(tween::core::TweenCallback::lambda([this] { rotateRight(); }), rightAt);
  _timeLine->call(tween::core::TweenCallback::lambda([this] { rotateLeft(); }), leftAt);
  _timeLine->call(tween::core::TweenCallback::lambda([this] { returnToNormal(); }), normalAt);
  _timeLine->call(tween::core::TweenCallback::lambda([this] { completeTimeLine(); }), CYCLE);
  _timeLine->play();
}

void MailButton::scaleUp() {
  auto* target = getAnimationTarget();
  if (!target) return;
  // Starts every round upright, whatever angle an interrupted one left behind.
  target->rotation(0);
  auto v = vars();
  v->prop("scaleX", 1.1).prop("scaleY", 1.1);
  tween::Tween::to(tween::TweenTarget(target), TIME_SCALE, v);
}

void MailButton::rotateRight() {
  auto* target = getAnimationTarget();
  if (!target) return;
  target->rotation(0);
  auto v = vars();
  v->prop("rotation", ANGLE_ROTATION).ease(tween::easing::Cubic::easeInOut);
  tween::Tween::to(tween::TweenTarget(target), TIME_ROTATION * 0.5f, v);
}

void MailButton::rotateLeft() {
  auto* target = getAnimationTarget();
  if (!target) return;
  auto v = vars();
  v->prop("rotation", -ANGLE_ROTATION).ease(tween::easing::Cubic::easeInOut);
  // The swing from one side to the other covers twice the angle of the first turn, so it gets
  // twice the time and keeps the same average speed.
  tween::Tween::to(tween::TweenTarget(target), TIME_ROTATION, v);
}

void MailButton::returnToNormal() {
  auto* target = getAnimationTarget();
  if (!target) return;
  auto v = vars();
  // Undoes both the tilt and the enlargement, so that the next round starts from normal size.
  v->prop("rotation", 0).prop("scaleX", 1).prop("scaleY", 1);
  tween::Tween::to(tween::TweenTarget(target), TIME_ROTATION * 0.5f, v);
}

// Runs inside the finishing timeline, which playIdleAnimation kills and replaces by a new one with
// a fresh look at the count.
void MailButton::completeTimeLine() { playIdleAnimation(); }

void MailButton::killTimeLine() {
  // Kept until the kill is over: the timeline may be running this very call.
  if (auto running = std::move(_timeLine)) running->kill();
}

void MailButton::dispose() {
  killTimeLine();
  // Killing the timeline only prevents further steps; a tween already started by one runs on its
  // own and has to be stopped separately.
  if (auto* target = getAnimationTarget()) tween::Tween::killTweensOf(tween::TweenTarget(target));
  listenMail(false);
  stopTween();
  UIButton::dispose();
}

}  // namespace vantrel::ui
