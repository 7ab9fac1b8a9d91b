/*
 * Defines the one shared helper, which starts with both pointers null.
 */
#include "animation/objects/ParentTransformObject.h"

namespace rig::objects {

ParentTransformObject ParentTransformObject::helper;

}  // namespace rig::objects
