/*
 * Turns the progress of the running animation into one mesh snapshot and puts it on the armature's
 * sprite player. The cache set through setAnimationCache supplies the snapshots; a shared empty
 * one stands in when it has none.
 */
#include "animation/mesh/CachedMeshAnimationState.h"

#include "animation/cache/MeshAnimationCache.h"
#include "animation/mesh/CachedMeshArmature.h"
#include "display/display/MeshSnapshot.h"
#include "display/display/MeshSpritePlayer.h"

namespace rig::mesh {

namespace {
// Shown when there is no recorded frame: clears the player's mesh.
const std::shared_ptr<lumen::display::MeshSnapshot>& emptySnapshot() {
  // Built on first use and then shared by all states.
  static const auto empty = std::make_shared<lumen::display::MeshSnapshot>();
  return empty;
}
}  // namespace

CachedMeshAnimationState::CachedMeshAnimationState(CachedMeshArmature* armature)
    : core::BaseAnimationState(armature), meshSprite(armature != nullptr ? armature->meshSprite() : nullptr) {}

void CachedMeshAnimationState::updateByProgress(float progress) {
  if (meshSprite == nullptr) return;
  const std::shared_ptr<lumen::display::MeshSnapshot>* shown = &emptySnapshot();
  if (_animationCache != nullptr) {
    const auto& frame = _animationCache->getFrame(progress);
    // A null frame keeps the empty snapshot, which is still sent below, so the player does not go
    // on showing an earlier mesh.
    if (frame) shown = &frame;
  }
  meshSprite->setMeshSnapshot(*shown);
}

void CachedMeshAnimationState::updateMainTimeline(bool /*isThisComplete*/) {}

void CachedMeshAnimationState::setAnimationCache(std::shared_ptr<cache::BaseAnimationCache> value) {
  // A failed cast leaves mesh null, so a cache of another kind also removes the one held.
  auto mesh = std::dynamic_pointer_cast<cache::MeshAnimationCache>(std::move(value));
  if (mesh == _animationCache) return;
  _animationCache = std::move(mesh);
}

}  // namespace rig::mesh
