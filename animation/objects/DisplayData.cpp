/*
 * Starts displays on a shared pivot and without a matrix until createMatrix is called.
 */
#include "animation/objects/DisplayData.h"

#include "animation/objects/TransformFrame.h"
#include "animation/utils/TransformUtil.h"

namespace rig::objects {

DisplayData::DisplayData() : pivot(TransformFrame::globalPoint) {}

void DisplayData::createMatrix(const RigTransform& transform) {
  // A new matrix each time, so a holder of the earlier one keeps its values.
  transformMatrix = std::make_shared<foundation::geom::Matrix>();
  utils::TransformUtil::transformToMatrix(transform, *transformMatrix);
}

}  // namespace rig::objects
