#pragma once
#include <map>
#include <memory>
#include <string>

#include "animation/cache/BaseAnimationCacheManager.h"

namespace rig::cache {

class FrameCache;

// Records animations of a mesh-generator armature (display type 2) as mesh
// snapshots for cached-mesh armatures. Recording disposes the animation's
// timelines in the armature data; its name, length and play times stay.
class MeshAnimationCacheManager : public BaseAnimationCacheManager {
 public:
  // Makes initWithArmatureData build this manager for display type 2. Runs
  // at start-up; the factory calls it again, for programs that link the
  // library piecemeal.
  static void install();

  void initAllAnimationCache() override;
  // An animation the armature lacks gets no cache (logged).
  void initAnimationCache(const std::string& animationName) override;
  void setCacheGeneratorArmature(core::ICacheableArmature* armature) override { cacheGeneratorArmature = armature; }
  void generateAnimationCache(const std::string& animationName, bool loop) override;

  // Kept for the manager's shape; mesh caches have no slot frames.
  std::map<std::string, std::shared_ptr<FrameCache>> slotFrameCacheDic;
};

}  // namespace rig::cache
