/*
 * Runs the time of one animation and derives from it the position within a loop, the loop number
 * and the events to queue. fadeIn loads an animation and resets the counters; advanceTime scales a
 * step and hands it to advanceTimelinesTime, which adds it to _time and folds the sum into
 * _currentTime. updateMainTimeline compares _currentTime with _lastTime to enter frames, so it
 * belongs after a step. A null _armature, as dispose leaves it, stops both events and frames.
 */
#include "animation/core/BaseAnimationState.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "animation/core/BaseArmature.h"
#include "animation/events/AnimationEvent.h"
#include "animation/objects/AnimationData.h"

namespace rig::core {

using events::AnimationEvent;

void BaseAnimationState::dispose() {
  resetTimelineStateList();
  _armature = nullptr;
}

BaseAnimationState* BaseAnimationState::play() {
  _isPlaying = true;
  return this;
}

BaseAnimationState* BaseAnimationState::stop() {
  _isPlaying = false;
  return this;
}

BaseAnimationState* BaseAnimationState::setCurrentTime(float seconds) {
  if (std::isnan(seconds) || seconds < 0) seconds = 0;
  _time = seconds;
  _currentTime = static_cast<std::int32_t>(seconds * 1000);
  return this;
}

// With the name gone, the next fadeIn of the same named animation goes through fadeInOther and
// reads its duration again.
void BaseAnimationState::resetTimelineStateList() { _name.clear(); }

int BaseAnimationState::frameCount() const {
  const double frameRate = _animationData != nullptr ? _animationData->frameRate : 0;
  return static_cast<int>(std::floor(_totalTime * frameRate * 0.001 + 0.5));
}

void BaseAnimationState::fadeIn(objects::AnimationData* animationData, int playTimes, float timeScale,
                                float fadeTotalTime) {
  _animationData = animationData;
  if (animationData == nullptr) return;
  if (_name == animationData->name) {
    fadeInSame(animationData, playTimes, timeScale, fadeTotalTime);
  } else {
    fadeInOther(animationData, playTimes, timeScale, fadeTotalTime);
  }
}

void BaseAnimationState::fadeInOther(objects::AnimationData* animationData, int playTimes, float timeScale,
                                     float fadeTotalTime) {
  _name = animationData->name;
  // Duration and time scale must be in place before fadeInSame, which uses them for the frame
  // count and the fade time.
  _totalTime = animationData->duration;
  autoTween = animationData->autoTween;
  setTimeScale(timeScale);
  fadeInSame(animationData, playTimes, timeScale, fadeTotalTime);
  _name = animationData->name;
}

void BaseAnimationState::fadeInSame(objects::AnimationData* /*animationData*/, int playTimes, float /*timeScale*/,
                                    float fadeTotalTime) {
  setPlayTimes(playTimes);
  _isComplete = false;
  _currentFrameIndex = -1;
  _currentPlayTimes = -1;
  // -1 means not yet started and makes the first step queue START; an animation of fewer than two
  // frames begins at its end instead, so it queues no START.
  _currentTime = frameCount() < 2 ? _totalTime : -1;
  _fadeTotalTime = _timeScale * fadeTotalTime;
  _fading = _fadeTotalTime > 0;
  _isPlaying = true;
  _listenCompleteEvent = _armature != nullptr && _armature->hasEventListener(AnimationEvent::COMPLETE);
  _time = 0;
  _progress = 0;
}

void BaseAnimationState::advanceTime(float passedTime) { advanceTimelinesTime(passedTime * _timeScale); }

void BaseAnimationState::updateByProgress(float /*progress*/) {}

void BaseAnimationState::advanceTimelinesTime(float passedTime) {
  if (_isPlaying) _time += passedTime;
  const std::int32_t t = static_cast<std::int32_t>(_time * 1000);

  bool complete = false;
  float progress = 0;
  std::int32_t position = 0;
  int loop = 1;
  // For two plays of 1000 ms, 1500 ms gives loop 2, progress 0.5 and position 500, while 2000 ms
  // completes at position 1000. The product is taken in 64 bits so that it cannot overflow.
  if (_playTimes != 0 && static_cast<std::int64_t>(t) >= static_cast<std::int64_t>(_playTimes) * _totalTime) {
    complete = true;
    progress = 1;
    position = _totalTime;
    loop = _playTimes;
  } else if (_totalTime > 0) {
    const float q = static_cast<float>(static_cast<double>(t) / _totalTime);
    loop = std::max(1, static_cast<int>(std::ceil(q)));
    progress = q - std::trunc(q);
    position = t % _totalTime;
  }
  // An endless animation of no length stays at 0 in its first loop.

  _progress = progress;
  _isComplete = complete;
  updateByProgress(progress);

  // After completion the position stays at _totalTime, so this return keeps COMPLETE from being
  // queued again at every further step.
  if (position == _currentTime) return;

  bool loopEnded = false;
  if (loop != _currentPlayTimes) {
    loopEnded = _currentPlayTimes > 0 && loop > 1;
    _currentPlayTimes = loop;
  }
  const std::int32_t oldPosition = _currentTime;
  _lastTime = oldPosition;
  _currentTime = position;

  if (_armature == nullptr) return;
  auto queue = [this](const char* type) {
    if (!_armature->hasEventListener(type)) return;
    auto event = std::make_shared<AnimationEvent>(type);
    event->animationState = this;
    _armature->addEvent(std::move(event));
  };
  if (oldPosition < 0) queue(AnimationEvent::START);
  if (complete) {
    queue(AnimationEvent::COMPLETE);
  } else if (loopEnded) {
    queue(AnimationEvent::LOOP_COMPLETE);
  }
}

void BaseAnimationState::showFirstFrame() { updateByProgress(0); }

void BaseAnimationState::setAnimationCache(std::shared_ptr<cache::BaseAnimationCache> /*value*/) {}

void BaseAnimationState::updateMainTimeline(bool isThisComplete) {
  if (_animationData == nullptr || _armature == nullptr) return;
  const auto& frames = _animationData->frameList();
  const int count = static_cast<int>(frames.size());
  if (count == 0) return;
  auto outside = [this](const objects::Frame* frame) {
    return _currentTime < frame->position || _currentTime >= frame->position + frame->duration;
  };
  int entered = 0;
  const objects::Frame* frame = _currentFrameIndex >= 0 ? frames[_currentFrameIndex].get() : nullptr;
  // Time that ran backwards means a new loop, so a frame is entered even if the current one still
  // holds the time: with frames 0-500 and 500-1000, going from 400 to 100 enters the second, then
  // the first. The limit on entered ends the walk after one round when no frame holds the time.
  while (entered < count && (frame == nullptr || outside(frame) || (_currentTime < _lastTime && entered == 0))) {
    // At completion the time lies at the end of the last frame; without this the walk would wrap
    // round to the first.
    if (frame != nullptr && isThisComplete && _currentFrameIndex == count - 1) break;
    _currentFrameIndex = (_currentFrameIndex + 1) % count;
    frame = frames[_currentFrameIndex].get();
    _currentFramePosition = frame->position;
    _currentFrameDuration = frame->duration;
    ++entered;
    _armature->arriveAtFrame(const_cast<objects::Frame*>(frame), this);
    if (_armature == nullptr) return;
  }
}

BaseAnimationState* BaseAnimationState::setTimeScale(float value) {
  _timeScale = (std::isnan(value) || std::isinf(value)) ? 1.0f : value;
  return this;
}

BaseAnimationState* BaseAnimationState::setPlayTimes(int value) {
  // Too short to loop, so 0 (endless) becomes one play; a negative count becomes -1, whose end is
  // already reached at time 0.
  if (frameCount() < 2) {
    _playTimes = value < 0 ? -1 : 1;
  } else {
    _playTimes = std::abs(value);
  }
  return this;
}

}  // namespace rig::core
