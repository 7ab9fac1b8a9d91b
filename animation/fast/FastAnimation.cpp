/*
 * Starts and stops the one animation a fast armature plays, through a single FastAnimationState
 * made in the constructor and reused. gotoAndPlay finds the animation, builds slots it still
 * needs, lets the state fade in, attaches recorded frames and shows the first frame. gotoAndStop
 * goes through gotoAndPlay when the name differs, then seeks and freezes. Both hand back that same
 * state, so a pointer kept from an earlier call describes the newest animation.
 */
#include "animation/fast/FastAnimation.h"

#include "animation/cache/BaseAnimationCache.h"
#include "animation/cache/BaseAnimationCacheManager.h"
#include "animation/fast/FastAnimationState.h"
#include "animation/fast/FastArmature.h"
#include "animation/fast/FastSlot.h"
#include "animation/objects/AnimationData.h"

namespace rig::fast {

FastAnimation::FastAnimation(FastArmature* armature) : core::BaseAnimation(armature), _fastArmature(armature) {
  _animationState = std::make_shared<FastAnimationState>(armature);
}

// The cast is unchecked and relies on the constructor having put a FastAnimationState here.
FastAnimationState* FastAnimation::fastState() const {
  return static_cast<FastAnimationState*>(_animationState.get());
}

core::BaseAnimationState* FastAnimation::gotoAndPlay(const std::string& animationName, float fadeInTime,
                                                     float duration, int playTimes, int /*layer*/,
                                                     const std::string& /*group*/,
                                                     const std::string& /*fadeOutMode*/, bool /*pauseFadeOut*/,
                                                     bool /*pauseFadeIn*/) {
  if (_animationDataList.empty()) return nullptr;
  objects::AnimationData* data = findAnimation(animationName);
  if (data == nullptr || _animationState == nullptr) return nullptr;
  // Must come before fadeIn, whose timeline setup skips slots with an empty display list.
  if (_fastArmature != nullptr && _fastArmature->isPartial() && _fastArmature->allowChange) {
    const std::vector<std::string> names{animationName};
    _fastArmature->buildSlotsForAnimations(&names, false);
  }
  _isPlaying = true;
  float fade = fadeInTime;
  // A negative fade asks for the animation's own: -1 with data->fadeTime 0.2 gives 0.2, and with
  // data->fadeTime -1 gives 0.3.
  if (fade < 0) fade = data->fadeTime < 0 ? 0.3f : data->fadeTime;
  _animationState->setAnimationCache(nullptr);
  _animationState->fadeIn(data, resolvePlayTimes(*data, playTimes), resolveTimeScale(*data, duration), fade);
  // While a fade runs isUseCache() stays false, so frames attached here take over only once it
  // ends.
  if (_armature != nullptr && _armature->enableCache() && _animationCacheManager != nullptr) {
    _animationState->setAnimationCache(_animationCacheManager->getAnimationCache(animationName));
  }
  _animationState->showFirstFrame();
  // A cached first frame is shown without a step of the armature.
  if (_fastArmature != nullptr && _fastArmature->displayType == 1) _fastArmature->updateMesh();
  if (_fastArmature != nullptr) {
    const auto& children = _fastArmature->childArmatureSlots();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      core::BaseArmature* child = (*it)->childArmature();
      if (child != nullptr && child->animation() != nullptr) child->animation()->gotoAndPlay(animationName);
    }
  }
  return _animationState.get();
}

core::BaseAnimationState* FastAnimation::gotoAndStop(const std::string& animationName, float time,
                                                     float normalizedTime, float fadeInTime, float duration,
                                                     int /*layer*/, const std::string& /*group*/,
                                                     const std::string& /*fadeOutMode*/) {
  if (_animationState == nullptr) return nullptr;
  if (_animationState->name() != animationName) {
    // The override declares no default arguments, so the short call below has to go through the
    // base type.
    core::BaseAnimation& self = *this;
    self.gotoAndPlay(animationName, fadeInTime < 0 ? 0 : fadeInTime, duration < 0 ? -1 : duration);
  } else {
    fastState()->resetSlotTimelineUpdateMode();
  }
  if (normalizedTime >= 0) {
    // A normalizedTime of 0 or more wins over time: 0.25 with a total time of 2 seeks to 0.5.
    _animationState->setCurrentTime(normalizedTime * _animationState->totalTime());
  } else {
    _animationState->setCurrentTime(time);
    _animationState->advanceTime(0);
  }
  _isPlaying = false;
  _animationState->stop();
  // Stopped, the armature steps no more: the frame shown goes up now.
  if (_fastArmature != nullptr && _fastArmature->displayType == 1) _fastArmature->updateMesh();
  return _animationState.get();
}

}  // namespace rig::fast
