/*
 * Builds frames that borrow shared placeholder objects until they get their own, and drops the
 * references on dispose.
 */
#include "animation/objects/TransformFrame.h"

namespace rig::objects {

const std::shared_ptr<RigTransform> TransformFrame::globalTransform = std::make_shared<RigTransform>();
const std::shared_ptr<foundation::geom::Point> TransformFrame::globalPoint = std::make_shared<foundation::geom::Point>();

TransformFrame::TransformFrame()
    : global(globalTransform), transform(std::make_shared<RigTransform>()), pivot(globalPoint), scaleOffset(globalPoint) {}

void TransformFrame::initScaleOffset() {
  // Compares pointers, not values: an own offset that happens to equal the placeholder is kept on
  // a second call.
  if (scaleOffset == globalPoint) scaleOffset = std::make_shared<foundation::geom::Point>();
}

void TransformFrame::dispose() {
  global.reset();
  transform.reset();
  pivot.reset();
  scaleOffset.reset();
}

}  // namespace rig::objects
