/*
 * Stores settings in the AnimationVars base: the delay and the completion callback go to fields of
 * their own, the ease and the other callbacks through setters keyed by name.
 */
#include "display/tween/TweenVars.h"

namespace tween {

std::shared_ptr<TweenVars> TweenVars::clone(bool) const {
  auto copy = std::make_shared<TweenVars>();
  copy->_props = _props;
  copy->_hasProps = _hasProps;
  return copy;
}

TweenVars& TweenVars::prop(const std::string& property, float value) {
  _setProp(property, value, false);
  return *this;
}

// An Animation copies the delay in its constructor, so a later call here leaves one already built
// unchanged.
TweenVars& TweenVars::setDelay(float value) {
  _delay = value;
  return *this;
}

TweenVars& TweenVars::ease(core::EaseRef e) {
  Setting s;
  s.ease = std::move(e);
  _setSetting("ease", std::move(s));
  return *this;
}

// The reference aliases an empty owner and so never frees the ease, which must outlive every use
// of it.
TweenVars& TweenVars::ease(const easing::Ease* e) { return ease(core::EaseRef(core::EaseRef(), e)); }

core::EaseRef TweenVars::getEase() const { return easeSetting(); }

TweenVars& TweenVars::onComplete(core::TweenCallback callback) {
  _onComplete = std::move(callback);
  return *this;
}

TweenVars& TweenVars::onStart(core::TweenCallback callback) {
  setCallback("onStart", std::move(callback));
  return *this;
}

TweenVars& TweenVars::onUpdate(core::TweenCallback callback) {
  setCallback("onUpdate", std::move(callback));
  return *this;
}

TweenVars& TweenVars::onReverseComplete(core::TweenCallback callback) {
  setCallback("onReverseComplete", std::move(callback));
  return *this;
}

}  // namespace tween
