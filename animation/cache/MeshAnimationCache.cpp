/*
 * Stores one mesh snapshot of the generator sprite per frame and finds the one for a given
 * progress.
 */
#include "animation/cache/MeshAnimationCache.h"

#include "display/display/MeshSnapshot.h"
#include "display/display/MeshSpriteGenerator.h"

namespace rig::cache {

void MeshAnimationCache::initSlotTimelines(int totalFrames) {
  frames.assign(static_cast<std::size_t>(totalFrames > 0 ? totalFrames : 0), nullptr);
  frameNum = 0;
}

void MeshAnimationCache::addFrame() {
  // Without a sprite nothing is stored and frameNum stays put, so no frame is counted that has no
  // snapshot.
  if (meshSprite == nullptr) return;
  const auto index = static_cast<std::size_t>(frameNum);
  // Grows the list when more frames arrive than initSlotTimelines made room for.
  if (index >= frames.size()) frames.resize(index + 1);
  frames[index] = meshSprite->getMeshSnapshot();
  ++frameNum;
}

const std::shared_ptr<lumen::display::MeshSnapshot>& MeshAnimationCache::getFrame(float progress) const {
  // The method returns a reference, so the empty answer must be an object that outlives the call.
  static const std::shared_ptr<lumen::display::MeshSnapshot> none;
  if (frameNum <= 0 || frames.empty()) return none;
  const auto index = static_cast<std::size_t>(update(progress));
  return index < frames.size() ? frames[index] : none;
}

}  // namespace rig::cache
