#pragma once

namespace rig::objects {
class ArmatureData;
}

namespace rig::objects::amfReader::skeleton {

// What the runtime trusts of a read armature, checked before it is
// finished: parent names without cycles, slots on existing bones with
// z-orders in 0..255, display indexes within their lists, and at least one
// frame in every timeline. A breach throws AmfFormatError.
class SkeletonCheck {
 public:
  static constexpr int MAX_Z_ORDER = 255;

  static void checkArmature(const ArmatureData& armature);
};

}  // namespace rig::objects::amfReader::skeleton
