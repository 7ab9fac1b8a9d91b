#pragma once
#include <memory>

#include "animation/core/BaseArmature.h"

namespace lumen::display {
class MeshSpritePlayer;
}

namespace rig::mesh {

// The cheapest armature: no bones and no slots, only the recorded mesh
// snapshots of a mesh cache manager swapped into one mesh sprite player.
// Shows nothing until a manager that recorded the animation is bound.
class CachedMeshArmature : public core::BaseArmature {
 public:
  explicit CachedMeshArmature(std::shared_ptr<lumen::display::MeshSpritePlayer> display);
  ~CachedMeshArmature() override;

  void advanceTime(float passedTime) override;

  lumen::display::MeshSpritePlayer* meshSprite() const { return _meshSprite; }

 private:
  lumen::display::MeshSpritePlayer* _meshSprite = nullptr;
};

}  // namespace rig::mesh
