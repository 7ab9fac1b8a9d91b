/*
 * Starts and seeks the animations of a cached-mesh armature through one state object, made in the
 * constructor and reused for every play. gotoAndPlay finds the animation's data, starts the state
 * on it and then hands over the recorded frames; gotoAndStop plays first if another name is held,
 * then sets the clock and stops. Both return that same state, so a later play changes what an
 * earlier caller still holds.
 */
#include "animation/mesh/CachedMeshAnimation.h"

#include "animation/cache/BaseAnimationCacheManager.h"
#include "animation/cache/MeshAnimationCache.h"
#include "animation/mesh/CachedMeshAnimationState.h"
#include "animation/mesh/CachedMeshArmature.h"
#include "animation/objects/AnimationData.h"

namespace rig::mesh {

CachedMeshAnimation::CachedMeshAnimation(CachedMeshArmature* armature)
    : core::BaseAnimation(armature), _fastArmature(armature) {
  _animationState = std::make_shared<CachedMeshAnimationState>(armature);
}

CachedMeshAnimationState* CachedMeshAnimation::meshState() const {
  // The unchecked cast relies on the constructor having stored a CachedMeshAnimationState here.
  return static_cast<CachedMeshAnimationState*>(_animationState.get());
}

std::shared_ptr<cache::MeshAnimationCache> CachedMeshAnimation::cacheFor(const std::string& animationName) const {
  if (_animationCacheManager == nullptr) return nullptr;
  // A cache of another kind fails the cast and gives null, just as having no manager does.
  return std::dynamic_pointer_cast<cache::MeshAnimationCache>(_animationCacheManager->getAnimationCache(animationName));
}

core::BaseAnimationState* CachedMeshAnimation::gotoAndPlay(const std::string& animationName, float /*fadeInTime*/,
                                                           float duration, int playTimes, int /*layer*/,
                                                           const std::string& /*group*/,
                                                           const std::string& /*fadeOutMode*/,
                                                           bool /*pauseFadeOut*/, bool /*pauseFadeIn*/) {
  if (_animationDataList.empty()) return nullptr;
  objects::AnimationData* data = findAnimation(animationName);
  if (data == nullptr || _animationState == nullptr) return nullptr;
  _isPlaying = true;
  CachedMeshAnimationState* state = meshState();
  // The old cache comes off before fadeIn, so that nothing shown during the switch can come from
  // the previous animation's frames.
  state->setAnimationCache(nullptr);
  state->fadeIn(data, resolvePlayTimes(*data, playTimes), resolveTimeScale(*data, duration), 0);
  state->setAnimationCache(cacheFor(animationName));
  state->showFirstFrame();
  return state;
}

core::BaseAnimationState* CachedMeshAnimation::gotoAndStop(const std::string& animationName, float time,
                                                           float normalizedTime, float fadeInTime, float duration,
                                                           int /*layer*/, const std::string& /*group*/,
                                                           const std::string& /*fadeOutMode*/) {
  if (_animationState == nullptr) return nullptr;
  // If the name is already held, the play is not restarted and cacheFor is not asked again.
  if (_animationState->name() != animationName) {
    core::BaseAnimation& self = *this;
    // Called through the base type because default arguments follow the static type, and this
    // class's override declares none for playTimes and the rest.
    if (self.gotoAndPlay(animationName, fadeInTime < 0 ? 0 : fadeInTime, duration) == nullptr) return nullptr;
  }
  // A normalizedTime of 0 or more wins over time: 0.5 with a totalTime of 2 sets the clock to 1.
  if (normalizedTime >= 0) {
    _animationState->setCurrentTime(normalizedTime * _animationState->totalTime());
  } else {
    _animationState->setCurrentTime(time);
    _animationState->advanceTime(0);
  }
  // Cleared only now, since gotoAndPlay above may have set it to true.
  _isPlaying = false;
  _animationState->stop();
  return _animationState.get();
}

}  // namespace rig::mesh
