#pragma once
#include "animation/objects/RigTransform.h"
#include "foundation/geom/Point.h"

namespace rig::fast {

// Stands in for the bone timeline state until it is built: the pose it hands to its bone.
class FastTimelineState {
 public:
  objects::RigTransform transform;
  foundation::geom::Point _pivot;
};

}  // namespace rig::fast
