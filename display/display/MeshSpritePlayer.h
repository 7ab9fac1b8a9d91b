#pragma once
#include <memory>

#include "display/display/BaseMeshSprite.h"

namespace lumen::display {

struct MeshSnapshot;

// Shows recorded snapshots, writing only the arrays that are not the objects
// of the snapshot shown before.
class MeshSpritePlayer : public BaseMeshSprite {
 public:
  void setMeshSnapshot(const std::shared_ptr<MeshSnapshot>& snapshot);

 private:
  std::shared_ptr<MeshSnapshot> mPrevious;
};

}  // namespace lumen::display
