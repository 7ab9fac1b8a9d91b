#pragma once
#include "foundation/geom/Matrix.h"

namespace rig::cache {

class SlotFrameCache;

// One recorded frame: the global matrix at that moment. Never changed once
// recorded; any number of slots may show it.
class FrameCache {
 public:
  FrameCache() = default;
  FrameCache(const FrameCache&) = delete;
  FrameCache& operator=(const FrameCache&) = delete;
  virtual ~FrameCache() = default;

  virtual void copy(const FrameCache& other) { globalTransformMatrix = other.globalTransformMatrix; }
  // A cast without RTTI cost: slots read one of these per frame.
  virtual const SlotFrameCache* asSlotFrame() const { return nullptr; }

  foundation::geom::Matrix globalTransformMatrix;
};

}  // namespace rig::cache
