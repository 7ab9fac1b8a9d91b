#include "animation/mesh/CachedMeshAnimationState.h"

#include "animation/mesh/CachedMeshArmature.h"
#include "display/display/MeshSnapshot.h"
#include "display/display/MeshSpritePlayer.h"

namespace rig::mesh {

namespace {
// Shown when there is no recorded frame: clears the player's mesh.
const std::shared_ptr<lumen::display::MeshSnapshot>& emptySnapshot() {
  static const auto empty = std::make_shared<lumen::display::MeshSnapshot>();
  return empty;
}
}  // namespace

CachedMeshAnimationState::CachedMeshAnimationState(CachedMeshArmature* armature)
    : core::BaseAnimationState(armature), meshSprite(armature != nullptr ? armature->meshSprite() : nullptr) {}

void CachedMeshAnimationState::updateByProgress(float /*progress*/) {
  if (meshSprite == nullptr) return;
  meshSprite->setMeshSnapshot(emptySnapshot());
}

void CachedMeshAnimationState::updateMainTimeline(bool /*isThisComplete*/) {}

void CachedMeshAnimationState::setMeshCache(std::shared_ptr<cache::MeshAnimationCache> value) {
  if (value == _animationCache) return;
  _animationCache = std::move(value);
}

}  // namespace rig::mesh
