#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "animation/core/IAnimationState.h"

namespace rig::objects {
class AnimationData;
class Frame;
}  // namespace rig::objects
namespace rig::cache {
class BaseAnimationCache;
}

namespace rig::core {

class BaseArmature;

// The clock of the one animation a controller plays: integer milliseconds,
// loops counted, completion reported; its events are queued on the armature.
class BaseAnimationState : public IAnimationState {
 public:
  explicit BaseAnimationState(BaseArmature* armature) : _armature(armature) {}
  ~BaseAnimationState() override = default;
  BaseAnimationState(const BaseAnimationState&) = delete;
  BaseAnimationState& operator=(const BaseAnimationState&) = delete;

  virtual void dispose();
  virtual BaseAnimationState* play();
  virtual BaseAnimationState* stop();
  // Negative or not a number counts as 0; milliseconds are truncated.
  BaseAnimationState* setCurrentTime(float seconds) override;
  void resetTimelineStateList() override;
  virtual void fadeIn(objects::AnimationData* animationData, int playTimes, float timeScale, float fadeTotalTime);
  virtual void fadeInSame(objects::AnimationData* animationData, int playTimes, float timeScale, float fadeTotalTime);
  virtual void fadeInOther(objects::AnimationData* animationData, int playTimes, float timeScale, float fadeTotalTime);
  virtual void advanceTime(float passedTime);
  virtual void updateByProgress(float progress);
  // passedTime in seconds, already scaled.
  virtual void advanceTimelinesTime(float passedTime);
  virtual void showFirstFrame();
  // The recorded frames to play, or none; subclasses keep the kind they play.
  virtual void setAnimationCache(std::shared_ptr<cache::BaseAnimationCache> value);
  virtual void updateMainTimeline(bool isThisComplete);
  // Not a number or infinite stores 1; any other value is kept.
  virtual BaseAnimationState* setTimeScale(float value);
  virtual BaseAnimationState* setPlayTimes(int value);
  virtual int currentPlayTimes() const { return _currentPlayTimes < 0 ? 0 : _currentPlayTimes; }
  virtual bool isPlaying() const { return _isPlaying && !_isComplete; }
  float totalTime() const override { return static_cast<float>(_totalTime) * 0.001f; }
  float realTotalTime() const override { return static_cast<float>(_totalTime) * 0.001f / _timeScale; }
  float currentTime() const override { return _currentTime < 0 ? 0.0f : static_cast<float>(_currentTime) * 0.001f; }
  bool isUseCache() const override { return false; }
  const std::string& name() const override { return _name; }

  float progress() const override { return _progress; }
  int playTimes() const { return _playTimes; }
  bool isComplete() const { return _isComplete; }
  float timeScale() const { return _timeScale; }
  objects::AnimationData* animationData() const { return _animationData; }
  BaseArmature* armature() const { return _armature; }
  // Lets the controller restart a completed state.
  void setComplete(bool value) { _isComplete = value; }

  bool autoTween = true;

 protected:
  // Frames of the animation at its own frame rate, rounded halves up.
  int frameCount() const;

  float _progress = 0;
  BaseArmature* _armature = nullptr;
  objects::AnimationData* _animationData = nullptr;
  std::string _name;
  float _time = 0;
  int _currentFrameIndex = -1;
  std::int32_t _currentFramePosition = 0;
  std::int32_t _currentFrameDuration = 0;
  int _currentPlayTimes = -1;
  std::int32_t _totalTime = 0;
  std::int32_t _currentTime = -1;
  std::int32_t _lastTime = 0;
  bool _isComplete = false;
  bool _isPlaying = false;
  float _timeScale = 1;
  int _playTimes = 0;
  bool _fading = false;
  bool _listenCompleteEvent = false;
  bool _listenLoopCompleteEvent = false;
  float _fadeTotalTime = 0;
};

}  // namespace rig::core
