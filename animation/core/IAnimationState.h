/*
 * Lets code read the name, progress and times of an animation state, and set its time, without
 * depending on the class that keeps the clock.
 */
#pragma once
#include <string>

namespace rig::core {

class IAnimationState {
 public:
  virtual ~IAnimationState() = default;
  virtual float progress() const = 0;
  virtual float totalTime() const = 0;
  virtual float realTotalTime() const = 0;
  virtual float currentTime() const = 0;
  virtual const std::string& name() const = 0;
  virtual bool isUseCache() const = 0;
  virtual void resetTimelineStateList() = 0;
  virtual IAnimationState* setCurrentTime(float seconds) = 0;
};

}  // namespace rig::core
