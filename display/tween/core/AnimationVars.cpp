/*
 * Keeps an animation's end values in a list searched from the front, and its callbacks and ease in
 * a map keyed by name. Both setters take an empty value as a removal. onComplete bypasses the map
 * in getCallback and setCallback alike.
 */
#include "display/tween/core/AnimationVars.h"

#include <cmath>

#include "foundation/errors/Error.h"

namespace tween::core {

AnimationVars::~AnimationVars() = default;

// Overwriting keeps the property's place in the order. _hasProps stays true after an erase, so
// removing the last property leaves propsList() an empty list, not null.
AnimationVars& AnimationVars::_setProp(const std::string& property, float value, bool) {
  _hasProps = true;
  for (auto it = _props.begin(); it != _props.end(); ++it) {
    if (it->first != property) continue;
    if (std::isnan(value))
      _props.erase(it);
    else
      it->second = value;
    return *this;
  }
  if (!std::isnan(value)) _props.emplace_back(property, value);
  return *this;
}

AnimationVars& AnimationVars::_setSetting(const std::string& name, Setting value) {
  // isCallback picks the member that counts: a callback passed with the flag false and no ease is
  // empty and removes the entry.
  const bool empty = value.isCallback ? !value.callback : !value.ease;
  if (empty) {
    if (auto it = _settings.find(name); it != _settings.end()) _settings.erase(it);
  } else {
    _settings[name] = std::move(value);
  }
  return *this;
}

TweenCallback AnimationVars::getCallback(std::string_view name) const {
  if (name == "onComplete") return _onComplete;
  auto it = _settings.find(name);
  if (it == _settings.end()) return TweenCallback();
  if (!it->second.isCallback) throw foundation::errors::Error("Setting " + std::string(name) + " is not a callback");
  return it->second.callback;
}

AnimationVars& AnimationVars::setCallback(const std::string& name, TweenCallback callback) {
  if (name == "onComplete") {
    _onComplete = std::move(callback);
    return *this;
  }
  Setting s;
  s.callback = std::move(callback);
  s.isCallback = true;
  return _setSetting(name, std::move(s));
}

EaseRef AnimationVars::easeSetting() const {
  auto it = _settings.find(std::string_view("ease"));
  if (it == _settings.end() || it->second.isCallback) return nullptr;
  return it->second.ease;
}

}  // namespace tween::core
