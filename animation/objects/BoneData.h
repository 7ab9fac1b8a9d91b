#pragma once
#include <limits>
#include <memory>
#include <string>

#include "animation/objects/RigTransform.h"

namespace rig::objects {

// One bone. `transform` is the bind transform, the very object a runtime
// bone uses as its origin; `global` starts as the shared identity.
class BoneData {
 public:
  BoneData();
  BoneData(const BoneData&) = delete;
  BoneData& operator=(const BoneData&) = delete;

  void dispose() {
    global.reset();
    transform.reset();
  }

  std::string name;
  std::string parent;  // empty for a root bone
  float length = 0;
  std::shared_ptr<RigTransform> global;
  std::shared_ptr<RigTransform> transform;
  bool inheritScale = false;
  bool inheritRotation = true;

  static const std::shared_ptr<RigTransform> globalTransform;
};

}  // namespace rig::objects
