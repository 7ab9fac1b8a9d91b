/*
 * Starts a bone track on a shared origin transform but with its own pivot, and releases both after
 * the base has disposed the frames.
 */
#include "animation/objects/TransformTimeline.h"

namespace rig::objects {

const std::shared_ptr<RigTransform> TransformTimeline::globalTransform = std::make_shared<RigTransform>();

TransformTimeline::TransformTimeline()
    : originTransform(globalTransform), originPivot(std::make_shared<foundation::geom::Point>()) {}

void TransformTimeline::dispose() {
  Timeline::dispose();
  originTransform.reset();
  originPivot.reset();
}

}  // namespace rig::objects
