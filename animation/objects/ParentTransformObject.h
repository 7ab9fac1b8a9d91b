#pragma once
#include "animation/objects/RigTransform.h"
#include "foundation/geom/Matrix.h"

namespace rig::objects {

// Hands a parent bone's global transform and matrix to its children; one
// shared instance, filled and released around each use.
class ParentTransformObject {
 public:
  ParentTransformObject* setTo(const RigTransform* transform, const foundation::geom::Matrix* matrix) {
    parentGlobalTransform = transform;
    parentGlobalTransformMatrix = matrix;
    return this;
  }
  void release() {
    parentGlobalTransform = nullptr;
    parentGlobalTransformMatrix = nullptr;
  }

  const RigTransform* parentGlobalTransform = nullptr;
  const foundation::geom::Matrix* parentGlobalTransformMatrix = nullptr;

  static ParentTransformObject helper;
};

}  // namespace rig::objects
