/*
 * Keeps a requirement count's icon swelling and shrinking while the count is in use. Two tween
 * steps form the loop: each one's completion callback starts the other, so it runs until the tween
 * is killed or the icon is gone. New content stops the pulse, changes text and icon, then starts
 * again from the icon's scale at that moment.
 */
#include "vantrel/windows/prefailDialog/prefailItems/AnimatedRequirementCount.h"

#include "display/display/Image.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/RepeatTweenVars.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/loader/CoreLoaderBase.h"

namespace vantrel::windows::prefailDialog::prefailItems {

INJECT_CLASS(AnimatedRequirementCount, "com.tramlo.vantrel.windows.prefailDialog.prefailItems.AnimatedRequirementCount",
             "com.tramlo.vantrel.windows.dialogItems.RequirementCount", nullptr)
    .ctor<>();

INJECT_CLASS(BossAnimatedRequirementCount,
             "com.tramlo.vantrel.windows.prefailDialog.prefailItems.BossAnimatedRequirementCount",
             "com.tramlo.vantrel.windows.prefailDialog.prefailItems.AnimatedRequirementCount", nullptr)
    .ctor<>();

using loader::CoreLoaderBase;

AnimatedRequirementCount::AnimatedRequirementCount() : RequirementCount(Deferred{}) {
  build(CoreLoaderBase::DIALOGS_ATLAS);
}

// The tween callbacks are bound to this object, so the tween must not outlive it, even if
// dispose() was not called.
AnimatedRequirementCount::~AnimatedRequirementCount() { stopPulse(); }

void AnimatedRequirementCount::stopPulse() {
  if (_icon) tween::RepeatTween::killTweensOf(tween::TweenTarget(_icon), false);
}

void AnimatedRequirementCount::dispose() {
  // Comes before the base dispose because the tween is looked up through _icon.
  stopPulse();
  RequirementCount::dispose();
}

void AnimatedRequirementCount::startPulse() {
  if (!_icon) return;
  // Both steps aim at offsets from this stored scale, not from the current one: a start of 1
  // swings between 1.1 and 0.9, at 0.7 seconds a step.
  _iconStartScaleX = _icon->scaleX();
  _iconStartScaleY = _icon->scaleY();
  playAnimation();
}

void AnimatedRequirementCount::setContent(int count, const std::string& iconName, const std::string&) {
  // The kill goes by the current _icon, so it must precede anything that may replace that icon.
  stopPulse();
  ItemCount::setContent(count, iconName, DEFAULT);
  startPulse();
}

void AnimatedRequirementCount::playAnimation() {
  if (!_icon) return;
  auto vars = std::make_shared<tween::RepeatTweenVars>();
  vars->prop("scaleX", static_cast<float>(_iconStartScaleX + PULSE_SCALE))
      .prop("scaleY", static_cast<float>(_iconStartScaleY + PULSE_SCALE))
      .onComplete(tween::core::TweenCallback(this, &AnimatedRequirementCount::scaleDownAnimation));
  tween::RepeatTween::to(tween::TweenTarget(_icon), PULSE_DURATION, vars);
}

void AnimatedRequirementCount::scaleDownAnimation() {
  if (!_icon) return;
  auto vars = std::make_shared<tween::RepeatTweenVars>();
  vars->prop("scaleX", static_cast<float>(_iconStartScaleX - PULSE_SCALE))
      .prop("scaleY", static_cast<float>(_iconStartScaleY - PULSE_SCALE))
      .onComplete(tween::core::TweenCallback(this, &AnimatedRequirementCount::playAnimation));
  tween::RepeatTween::to(tween::TweenTarget(_icon), PULSE_DURATION, vars);
}

// The Deferred base constructor leaves building to this one; the public one would already have
// built once.
BossAnimatedRequirementCount::BossAnimatedRequirementCount() : AnimatedRequirementCount(Deferred{}) {
  build(loader::CoreLoaderBase::DIALOGS_ATLAS);
}

void BossAnimatedRequirementCount::setContent(int count, const std::string& iconName, const std::string&) {
  stopPulse();
  // ItemCount::setContent() is bypassed, so both fields are stored by hand; a count of 15 then
  // reads "15%".
  _count = count;
  _iconName = iconName;
  updateText(std::to_string(count) + "%");
  updateIcon(iconName);
  startPulse();
}

}  // namespace vantrel::windows::prefailDialog::prefailItems
