#pragma once
#include "animation/core/BaseAnimation.h"

namespace rig::fast {

class FastArmature;
class FastAnimationState;

// The controller of a fast armature: one animation at a time, no layers or
// groups (those arguments are accepted and ignored).
class FastAnimation : public core::BaseAnimation {
 public:
  explicit FastAnimation(FastArmature* armature);

  core::BaseAnimationState* gotoAndPlay(const std::string& animationName, float fadeInTime, float duration,
                                        int playTimes, int layer, const std::string& group,
                                        const std::string& fadeOutMode, bool pauseFadeOut,
                                        bool pauseFadeIn) override;
  core::BaseAnimationState* gotoAndStop(const std::string& animationName, float time, float normalizedTime,
                                        float fadeInTime, float duration, int layer, const std::string& group,
                                        const std::string& fadeOutMode) override;

  FastAnimationState* fastState() const;

 private:
  FastArmature* _fastArmature = nullptr;
};

}  // namespace rig::fast
