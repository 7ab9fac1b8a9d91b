/*
 * Keeps the clock of the current animation and turns it into a pose by one of two routes, chosen
 * in isUseCache. With recorded frames, the slots are pointed at a frame index; without them,
 * FastTimelineState objects drive the bones and slots. Those objects are borrowed from a pool in
 * updateTimelineStateList and must go back to it, on a reset or on destruction. A fade comes first
 * and holds back the animation's own time until it is over.
 */
#include "animation/fast/FastAnimationState.h"

#include "animation/cache/AnimationCache.h"
#include "animation/cache/BaseAnimationCacheManager.h"
#include "animation/cache/SlotTimelineCache.h"
#include "animation/core/BaseAnimation.h"
#include "animation/fast/FastArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "animation/fast/FastTimelineState.h"
#include "animation/objects/AnimationData.h"

namespace rig::fast {

FastAnimationState::FastAnimationState(FastArmature* armature) : core::BaseAnimationState(armature) {}

FastAnimationState::~FastAnimationState() {
  for (auto it = _timelineStateList.rbegin(); it != _timelineStateList.rend(); ++it) {
    FastTimelineState::returnObject(*it);
  }
}

FastArmature* FastAnimationState::fastArmature() const { return static_cast<FastArmature*>(_armature); }

namespace {
// An animation of no length records no frame: it plays from its timelines,
// which show its pose at time 0.
bool hasFrames(const cache::BaseAnimationCache* cache) { return cache != nullptr && cache->frameNum > 0; }
}  // namespace

// False while a fade runs, because updateFade works on timeline states and not on recorded frames.
bool FastAnimationState::isUseCache() const {
  return _armature != nullptr && _armature->enableCache() && hasFrames(_animationCache.get()) && !_fading;
}

void FastAnimationState::resetTimelineStateList() {
  for (auto it = _timelineStateList.rbegin(); it != _timelineStateList.rend(); ++it) {
    FastTimelineState::returnObject(*it);
  }
  // With the name gone too, the next fadeIn does not take the animation for a repeat and look for
  // held states to fade again.
  _timelineStateList.clear();
  _name.clear();
}

void FastAnimationState::fadeIn(objects::AnimationData* animationData, int playTimes, float timeScale,
                                float fadeTotalTime) {
  // Compared before the base call, since fadeInOther assigns _name and would make a new animation
  // look like a repeat.
  const bool same = animationData != nullptr && _name == animationData->name;
  core::BaseAnimationState::fadeIn(animationData, playTimes, timeScale, fadeTotalTime);
  // The held timeline states fade again; without a fade they go on as they are.
  if (same && _fading) {
    for (FastTimelineState* state : _timelineStateList) state->fadeInAgain();
  }
}

void FastAnimationState::fadeInOther(objects::AnimationData* animationData, int playTimes, float timeScale,
                                     float fadeTotalTime) {
  core::BaseAnimationState::fadeInOther(animationData, playTimes, timeScale, fadeTotalTime);
  updateTimelineStateList();
  hideBones();
  // Set last because the reset inside updateTimelineStateList clears it. animationData must not be
  // null here.
  _name = animationData->name;
}

void FastAnimationState::updateTimelineStateList() {
  FastArmature* armature = fastArmature();
  bool cached = false;
  if (armature != nullptr && armature->enableCache() && armature->animation() != nullptr &&
      armature->animation()->animationCacheManager() != nullptr) {
    // Looked up before resetTimelineStateList, which empties _name, the key used here.
    cached = hasFrames(armature->animation()->animationCacheManager()->getAnimationCache(_name).get());
  }
  resetTimelineStateList();
  // A cached animation runs without timeline states.
  if (cached || armature == nullptr || _animationData == nullptr) return;
  const auto& boneTimelines = _animationData->timelineList();
  const auto& slotTimelines = _animationData->slotTimelineList();
  // The two lists are read as pairs by index, up to the end of the shorter one. The bone
  // timeline's name finds both the bone and the slot, so a slot under another name gets no state.
  for (std::size_t i = 0; i < boneTimelines.size() && i < slotTimelines.size(); ++i) {
    objects::TransformTimeline* boneTimeline = boneTimelines[i].get();
    objects::SlotTimeline* slotTimeline = slotTimelines[i].get();
    if (boneTimeline == nullptr || slotTimeline == nullptr) continue;
    FastBone* bone = armature->getBone(boneTimeline->name);
    FastSlot* slot = armature->getSlot(boneTimeline->name);
    if (bone == nullptr || slot == nullptr || slot->displayList().empty()) continue;
    FastTimelineState* state = FastTimelineState::borrowObject();
    state->fadeIn(slot, bone, this, slotTimeline, boneTimeline);
    _timelineStateList.push_back(state);
  }
}

// Names the armature lacks are passed over, as happens in a partial build that left out some bones
// and slots.
void FastAnimationState::hideBones() {
  FastArmature* armature = fastArmature();
  if (armature == nullptr || _animationData == nullptr) return;
  for (const std::string& name : _animationData->hideTimelineNameMap) {
    if (FastBone* bone = armature->getBone(name)) bone->hideSlots();
  }
  for (const std::string& name : _animationData->hideSlotTimelineNameMap) {
    if (FastSlot* slot = armature->getSlot(name)) slot->resetToOrigin();
  }
}

void FastAnimationState::advanceTime(float passedTime) {
  passedTime *= _timeScale;
  if (_fading) {
    _time += passedTime;
    const float progress = _time / _fadeTotalTime;
    // The step that ends the fade is passed on whole. With a fade of 0.5 and time scale 1, a step
    // of 0.25 gives progress 0.5 and returns; a second step of 0.25 reaches 1, sets _time back to
    // 0 and gives the full 0.25 to the animation.
    if (progress >= 1) {
      _progress = 0;
      _time = 0;
      _fading = false;
    } else {
      for (FastTimelineState* state : _timelineStateList) state->updateFade(progress);
      return;
    }
  }
  advanceTimelinesTime(passedTime);
}

void FastAnimationState::updateByProgress(float progress) {
  if (isUseCache()) {
    updateCaches(_animationCache->update(progress));
  } else {
    updateTransformTimeline(_progress);
  }
}

void FastAnimationState::showFirstFrame() {
  if (isUseCache()) {
    updateCaches(0);
  } else if (_armature != nullptr) {
    // A step of 0 gets past the armature's check for a stopped animation, so the pose is made even
    // then.
    _armature->advanceTime(0);
  }
}

void FastAnimationState::setAnimationCache(std::shared_ptr<cache::BaseAnimationCache> value) {
  std::shared_ptr<cache::AnimationCache> frames = std::dynamic_pointer_cast<cache::AnimationCache>(std::move(value));
  // The same cache again, or none after none, leaves the slots bound as they are.
  if (frames == _animationCache) return;
  _animationCache = std::move(frames);
  bindSlotsCaches();
}

// Slots get plain pointers into lists owned by the cache, so they must be bound again whenever
// _animationCache changes. A slot the cache does not know gets null, which also removes a binding
// left from the previous cache.
void FastAnimationState::bindSlotsCaches() {
  FastArmature* armature = fastArmature();
  if (armature == nullptr) return;
  for (FastSlot* slot : armature->slotList()) {
    if (slot == nullptr) continue;
    const cache::SlotTimelineCache* timeline =
        _animationCache != nullptr ? _animationCache->getSlotTimelineCache(slot->name()) : nullptr;
    slot->frameCaches = timeline != nullptr ? &timeline->frameCacheList : nullptr;
  }
}

void FastAnimationState::updateCaches(int frameIndex) {
  FastArmature* armature = fastArmature();
  if (armature == nullptr) return;
  // Also shown outside the armature's step (a first frame, a stop): its next
  // live step must take the slots off the recorded frames.
  armature->useCache = true;
  for (FastSlot* slot : armature->slotList()) {
    if (slot == nullptr) continue;
    slot->useCacheFrame(frameIndex);
    slot->updateByCache();
  }
}

void FastAnimationState::updateTransformTimeline(float progress) {
  for (auto it = _timelineStateList.rbegin(); it != _timelineStateList.rend(); ++it) (*it)->update(progress);
}

// gotoAndStop uses this when the wanted animation is already the current one: the held states are
// kept and reset before the seek, not built anew.
void FastAnimationState::resetSlotTimelineUpdateMode() {
  for (auto it = _timelineStateList.rbegin(); it != _timelineStateList.rend(); ++it) (*it)->resetUpdateMode();
}

}  // namespace rig::fast
