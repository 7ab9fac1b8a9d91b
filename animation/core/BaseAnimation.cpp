/*
 * Provides the state handling and playback switches that controller subclasses build on. The play
 * calls here only return the current state; play() chooses between resuming, restarting and
 * starting the first animation, and goes through the virtual gotoAndPlay so that a subclass does
 * the work. Time reaches the state through advanceTime, which lets it pass only while _isPlaying
 * is set.
 */
#include "animation/core/BaseAnimation.h"

#include <cmath>

#include "animation/core/BaseAnimationState.h"
#include "animation/objects/AnimationData.h"

namespace rig::core {

BaseAnimation::~BaseAnimation() = default;

void BaseAnimation::dispose() {
  if (_disposed) return;
  // Set before the rest, so a nested or repeated call returns at once.
  _disposed = true;
  _armature = nullptr;
  _animationDataList.clear();
  _animationDataObj.clear();
  // The state is shared, so it is disposed explicitly; dropping this reference alone would leave
  // it undisposed while another owner holds it.
  if (_animationState != nullptr) _animationState->dispose();
  _animationState.reset();
}

BaseAnimationState* BaseAnimation::gotoAndPlay(const std::string& /*animationName*/, float /*fadeInTime*/,
                                               float /*duration*/, int /*playTimes*/, int /*layer*/,
                                               const std::string& /*group*/, const std::string& /*fadeOutMode*/,
                                               bool /*pauseFadeOut*/, bool /*pauseFadeIn*/) {
  return _animationState.get();
}

BaseAnimationState* BaseAnimation::gotoAndStop(const std::string& /*animationName*/, float /*time*/,
                                               float /*normalizedTime*/, float /*fadeInTime*/, float /*duration*/,
                                               int /*layer*/, const std::string& /*group*/,
                                               const std::string& /*fadeOutMode*/) {
  return _animationState.get();
}

void BaseAnimation::playFromStart() {
  if (_animationState != nullptr) {
    _animationState->setCurrentTime(0);
    // Cleared because isPlaying() answers false for a complete state, whatever the flag says.
    _animationState->setComplete(false);
    _animationState->play();
  }
  _isPlaying = true;
}

void BaseAnimation::play() {
  if (_animationDataList.empty()) return;
  if (_animationState != nullptr && _animationState->animationData() != nullptr) {
    // After stop() the flag is false, so play() resumes at the time reached. Completion does not
    // clear the flag, so play() on a finished animation takes the other branch and restarts it.
    if (!_isPlaying) {
      _isPlaying = true;
    } else {
      // Copy: the restart renames the state.
      const std::string name = _animationState->name();
      gotoAndPlay(name);
    }
    return;
  }
  // No state, or a state without data: start the first animation in the list.
  gotoAndPlay(_animationDataList.front()->name);
}

// Only the flag changes; the state keeps its time, which lets play() resume.
void BaseAnimation::stop() { _isPlaying = false; }

void BaseAnimation::advanceTime(float passedTime) {
  if (_isPlaying && _animationState != nullptr) _animationState->advanceTime(passedTime * _timeScale);
}

bool BaseAnimation::hasAnimation(const std::string& animationName) const {
  return _animationDataObj.find(animationName) != _animationDataObj.end();
}

objects::AnimationData* BaseAnimation::findAnimation(const std::string& animationName) const {
  auto it = _animationDataObj.find(animationName);
  return it != _animationDataObj.end() ? it->second : nullptr;
}

// Zero is kept and freezes playback, as each passed time is then multiplied by 0.
void BaseAnimation::setTimeScale(float value) { _timeScale = (std::isnan(value) || value < 0) ? 1.0f : value; }

bool BaseAnimation::isComplete() const { return _animationState != nullptr && _animationState->isComplete(); }

const std::string& BaseAnimation::lastAnimationName() const {
  static const std::string kNone;
  return _animationState != nullptr ? _animationState->name() : kNone;
}

void BaseAnimation::setAnimationState(const std::shared_ptr<IAnimationState>& value) {
  // A value of another type makes the cast null, which also drops the state held until now.
  _animationState = std::dynamic_pointer_cast<BaseAnimationState>(value);
}

IAnimationState* BaseAnimation::animationState() const { return _animationState.get(); }

int BaseAnimation::resolvePlayTimes(const objects::AnimationData& data, int playTimes) {
  // Only the default marker is replaced; an explicit 0 is passed through.
  return playTimes == utils::ConstValues::PLAY_TIME_DEFAULT ? data.playTimes : playTimes;
}

float BaseAnimation::resolveTimeScale(const objects::AnimationData& data, float duration) {
  // The data's duration is in milliseconds and the argument in seconds: 1000 ms of data asked to
  // last 2 s gives 1000 / 2000 = 0.5, half speed.
  if (duration >= 0) return static_cast<float>(data.duration) / (duration * 1000.0f);
  // A scale stretches time, so its inverse is the speed: scale 2 gives 0.5. A negative scale
  // counts as 1.
  return data.scale < 0 ? 1.0f : 1.0f / data.scale;
}

bool BaseAnimation::isPlaying() const {
  return _isPlaying && _animationState != nullptr && !_animationState->isComplete();
}

}  // namespace rig::core
