#pragma once
#include <vector>

#include "animation/core/BaseAnimationState.h"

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
  void fadeInOther(objects::AnimationData* animationData, int playTimes, float timeScale,
                   float fadeTotalTime) override;
  void advanceTime(float passedTime) override;
  void updateByProgress(float progress) override;
  void showFirstFrame() override;
  void setAnimationCache(cache::AnimationCache* value) override;

  virtual void updateTimelineStateList();
  virtual void bindSlotsCaches();
  virtual void updateTransformTimeline(float progress);
  virtual void resetSlotTimelineUpdateMode();
  virtual void hideBones();

  float fadeTotalTime() const { return _fadeTotalTime; }
  bool fading() const { return _fading; }
  const std::vector<FastTimelineState*>& timelineStateList() const { return _timelineStateList; }

 private:
  FastArmature* fastArmature() const;

  std::vector<FastTimelineState*> _timelineStateList;
  cache::AnimationCache* _animationCache = nullptr;
};

}  // namespace rig::fast
