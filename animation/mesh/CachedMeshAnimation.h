#pragma once
#include "animation/core/BaseAnimation.h"

namespace rig::cache {
class MeshAnimationCache;
}

namespace rig::mesh {

class CachedMeshArmature;
class CachedMeshAnimationState;

// The controller of a cached-mesh armature: one animation at a time, never
// fading; layers, groups and fade-out modes are accepted and ignored.
class CachedMeshAnimation : public core::BaseAnimation {
 public:
  explicit CachedMeshAnimation(CachedMeshArmature* armature);

  core::BaseAnimationState* gotoAndPlay(const std::string& animationName, float fadeInTime, float duration,
                                        int playTimes, int layer, const std::string& group,
                                        const std::string& fadeOutMode, bool pauseFadeOut,
                                        bool pauseFadeIn) override;
  core::BaseAnimationState* gotoAndStop(const std::string& animationName, float time, float normalizedTime,
                                        float fadeInTime, float duration, int layer, const std::string& group,
                                        const std::string& fadeOutMode) override;

  CachedMeshAnimationState* meshState() const;
  CachedMeshArmature* meshArmature() const { return _fastArmature; }

 private:
  // The bound manager's snapshots of the animation, or none.
  std::shared_ptr<cache::MeshAnimationCache> cacheFor(const std::string& animationName) const;

  CachedMeshArmature* _fastArmature = nullptr;
};

}  // namespace rig::mesh
