#include "animation/mesh/CachedMeshArmature.h"

#include "animation/core/BaseAnimationState.h"
#include "animation/mesh/CachedMeshAnimation.h"
#include "display/display/MeshSpritePlayer.h"

namespace rig::mesh {

CachedMeshArmature::CachedMeshArmature(std::shared_ptr<lumen::display::MeshSpritePlayer> display)
    : core::BaseArmature(display), _meshSprite(display.get()) {
  _animation = std::make_shared<CachedMeshAnimation>(this);
}

CachedMeshArmature::~CachedMeshArmature() = default;

void CachedMeshArmature::advanceTime(float passedTime) {
  if (_animation == nullptr) return;
  const core::BaseAnimationState* state = _animation->lastAnimationState();
  if (passedTime != 0 && (!_animation->isPlaying() || state == nullptr || state->isComplete())) return;
  // A listener may drop the last outside reference; finish the step first.
  auto self = weak_from_this().lock();
  // A listener's restart steps inside this step; disposal waits for the outer one.
  const bool outer = _lockDispose;
  _lockDispose = true;
  _animation->advanceTime(passedTime);
  dispatchEventList();
  _lockDispose = outer;
  if (_delayDispose) dispose();
}

}  // namespace rig::mesh
