#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/Object.h"
#include "foundation/memory/Recycler.h"

namespace tween::easing {
class Ease;
}

namespace tween::core {

using TweenCallback = foundation::Callback<void()>;
// Static eases are held without ownership, configured ones with it.
using EaseRef = std::shared_ptr<const easing::Ease>;

// The settings record every animation holds: delay, placement, callbacks by
// name, the ease and the end values of tweened properties.
class AnimationVars : public foundation::Object {
 public:
  // A setting: a callback, or the ease (under "ease").
  struct Setting {
    TweenCallback callback;
    EaseRef ease;
    bool isCallback = false;
  };
  // End values and settings live in recycled blocks: the effects make and
  // drop settings records for every tween of every move.
  using PropList = std::vector<std::pair<std::string, float>,
                               foundation::memory::RecyclingAllocator<std::pair<std::string, float>>>;
  using SettingMap = std::map<std::string, Setting, std::less<>,
                              foundation::memory::RecyclingAllocator<std::pair<const std::string, Setting>>>;

  AnimationVars() = default;
  ~AnimationVars() override;

  virtual void delay(float value) { _delay = value; }
  // A NaN value removes the property.
  virtual AnimationVars& _setProp(const std::string& property, float value, bool requirePlugin = false);
  // An empty setting removes the entry.
  virtual AnimationVars& _setSetting(const std::string& name, Setting value);
  // "onComplete" is the field; others come from the settings (empty when
  // missing; a setting that is not a callback is a programming error).
  virtual TweenCallback getCallback(std::string_view name) const;
  virtual AnimationVars& setCallback(const std::string& name, TweenCallback callback);

  // The ease setting, or null.
  EaseRef easeSetting() const;
  // End values by property, in the order they were set; null when none was set.
  const PropList* propsList() const { return _hasProps ? &_props : nullptr; }

  float _delay = 0;
  bool useFrames = false;
  bool reversed = false;
  bool paused = false;
  TweenCallback _onComplete;
  SettingMap _settings;
  PropList _props;
  // A property was set (props() is not null from then on).
  bool _hasProps = false;
};

using AnimationVarsPtr = std::shared_ptr<AnimationVars>;

}  // namespace tween::core
