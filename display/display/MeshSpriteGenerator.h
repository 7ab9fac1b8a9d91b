#pragma once
#include <memory>

#include "display/display/MeshSnapshot.h"
#include "display/display/MeshSprite.h"

namespace lumen::display {

// A mesh sprite that records its frames as snapshots instead of drawing them.
class MeshSpriteGenerator : public MeshSprite {
 public:
  void UpdateColor() override {}
  void updateMesh() override {}

  // The current frame; parts that did not change since the last snapshot
  // share that snapshot's arrays.
  std::shared_ptr<MeshSnapshot> getMeshSnapshot();

 private:
  MeshSnapshot mRecord;
};

}  // namespace lumen::display
