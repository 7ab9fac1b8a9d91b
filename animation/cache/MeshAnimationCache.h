#pragma once
#include <memory>
#include <vector>

#include "animation/cache/BaseAnimationCache.h"

namespace lumen::display {
class MeshSpriteGenerator;
struct MeshSnapshot;
}  // namespace lumen::display

namespace rig::cache {

// The recorded meshes of one animation, one snapshot per frame; consecutive
// snapshots share the arrays that did not change.
class MeshAnimationCache : public BaseAnimationCache {
 public:
  void initSlotTimelines(int totalFrames) override;
  // Stores the generator sprite's current mesh at frameNum.
  void addFrame() override;
  // The snapshot at int((frameNum − 1) × progress); null when nothing was
  // recorded.
  const std::shared_ptr<lumen::display::MeshSnapshot>& getFrame(float progress) const;

  std::vector<std::shared_ptr<lumen::display::MeshSnapshot>> frames;
  // Set only while recording.
  lumen::display::MeshSpriteGenerator* meshSprite = nullptr;
};

}  // namespace rig::cache
