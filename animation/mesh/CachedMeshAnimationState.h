#pragma once
#include <memory>

#include "animation/core/BaseAnimationState.h"

namespace lumen::display {
class MeshSpritePlayer;
}
namespace rig::cache {
class MeshAnimationCache;
}

namespace rig::mesh {

class CachedMeshArmature;

// The clock of a cached-mesh armature: shows the recorded snapshot for its
// progress. Without recorded frames the player shows nothing.
class CachedMeshAnimationState : public core::BaseAnimationState {
 public:
  explicit CachedMeshAnimationState(CachedMeshArmature* armature);

  void updateByProgress(float progress) override;
  void updateMainTimeline(bool isThisComplete) override;
  // Keeps a mesh cache, anything else as none; the same cache again changes
  // nothing.
  void setAnimationCache(std::shared_ptr<cache::BaseAnimationCache> value) override;

  cache::MeshAnimationCache* meshCache() const { return _animationCache.get(); }
  lumen::display::MeshSpritePlayer* meshSprite = nullptr;

 private:
  std::shared_ptr<cache::MeshAnimationCache> _animationCache;
};

}  // namespace rig::mesh
