#pragma once
#include <memory>
#include <vector>

#include "animation/core/BaseAnimationState.h"

namespace rig::cache {
class AnimationCache;
}

namespace rig::fast {

class FastArmature;
class FastTimelineState;

// The clock of a fast armature: fades its bones into a new animation, then
// drives one timeline state per animated bone.
class FastAnimationState : public core::BaseAnimationState {
 public:
  explicit FastAnimationState(FastArmature* armature);
  ~FastAnimationState() override;

  bool isUseCache() const override;
  void resetTimelineStateList() override;
  void fadeIn(objects::AnimationData* animationData, int playTimes, float timeScale, float fadeTotalTime) override;
  void fadeInOther(objects::AnimationData* animationData, int playTimes, float timeScale,
                   float fadeTotalTime) override;
  void advanceTime(float passedTime) override;
  void updateByProgress(float progress) override;
  void showFirstFrame() override;
  // Anything but a frame cache is kept as none.
  void setAnimationCache(std::shared_ptr<cache::BaseAnimationCache> value) override;

  virtual void updateTimelineStateList();
  virtual void bindSlotsCaches();
  // Every slot shows its recorded frame at the index (or the empty frame).
  virtual void updateCaches(int frameIndex);
  virtual void updateTransformTimeline(float progress);
  virtual void resetSlotTimelineUpdateMode();
  virtual void hideBones();

  float fadeTotalTime() const { return _fadeTotalTime; }
  bool fading() const { return _fading; }
  const std::vector<FastTimelineState*>& timelineStateList() const { return _timelineStateList; }
  const std::shared_ptr<cache::AnimationCache>& animationCache() const { return _animationCache; }

 private:
  FastArmature* fastArmature() const;

  std::vector<FastTimelineState*> _timelineStateList;
  std::shared_ptr<cache::AnimationCache> _animationCache;
};

}  // namespace rig::fast
