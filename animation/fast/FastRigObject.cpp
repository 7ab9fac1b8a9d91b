/*
 * Drops the links of a bone or slot and restores its own matrix.
 */
#include "animation/fast/FastRigObject.h"

namespace rig::fast {

void FastRigObject::dispose() {
  userData = foundation::Value();
  _ownMatrix.identity();
  _globalTransformMatrix = &_ownMatrix;
  armature = nullptr;
  _parent = nullptr;
}

}  // namespace rig::fast
