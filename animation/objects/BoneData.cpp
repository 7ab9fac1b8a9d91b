/*
 * Builds bones that start on one common global transform object, so writing through it before
 * replacing it reaches them all.
 */
#include "animation/objects/BoneData.h"

namespace rig::objects {

const std::shared_ptr<RigTransform> BoneData::globalTransform = std::make_shared<RigTransform>();

BoneData::BoneData() : global(globalTransform), transform(std::make_shared<RigTransform>()) {}

}  // namespace rig::objects
