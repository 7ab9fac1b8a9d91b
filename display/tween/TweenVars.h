#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/tween/core/AnimationVars.h"

namespace tween {

// The settings callers fill for a tween: end values, delay, ease, callbacks.
// Setters return the record for chaining.
class TweenVars : public core::AnimationVars {
 public:
  static constexpr float version = 1;

  TweenVars() { _delay = 0; }

  // Holds the same property end values and nothing else, whatever onlyProps says.
  virtual std::shared_ptr<TweenVars> clone(bool onlyProps = false) const;
  // A NaN value removes the property.
  virtual TweenVars& prop(const std::string& property, float value);
  virtual TweenVars& setDelay(float delay);
  virtual TweenVars& ease(core::EaseRef ease);
  TweenVars& ease(const easing::Ease* ease);
  // Null when none is set.
  virtual core::EaseRef getEase() const;
  virtual TweenVars& onComplete(core::TweenCallback callback);
  virtual TweenVars& onStart(core::TweenCallback callback);
  virtual TweenVars& onUpdate(core::TweenCallback callback);
  virtual TweenVars& onReverseComplete(core::TweenCallback callback);
  // `callback(params)`; a null callback clears the setting.
  template <class P>
  TweenVars& onCompleteWParams(foundation::Callback<void(P)> callback, P params) {
    return onComplete(bindParams(std::move(callback), std::move(params)));
  }
  template <class P>
  TweenVars& onStartWParams(foundation::Callback<void(P)> callback, P params) {
    return onStart(bindParams(std::move(callback), std::move(params)));
  }
  // The end values, or null when no property was set.
  const PropList* props() const { return propsList(); }

  bool immediateRender = false;
  bool runBackwards = false;

 private:
  template <class P>
  static core::TweenCallback bindParams(foundation::Callback<void(P)> callback, P params) {
    if (!callback) return nullptr;
    return core::TweenCallback::lambda([callback, params]() { callback(params); });
  }
};

using TweenVarsPtr = std::shared_ptr<TweenVars>;

}  // namespace tween
