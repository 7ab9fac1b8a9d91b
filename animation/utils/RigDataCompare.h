#pragma once
#include <memory>
#include <string>

namespace foundation::geom {
class Point;
}
namespace rig::objects {
class RigData;
class ArmatureData;
class BoneData;
class SkinData;
class SlotData;
class AnimationData;
class TransformTimeline;
class SlotTimeline;
class RigTransform;
}  // namespace rig::objects

namespace rig::utils {

// A debugging aid: walks two parsed skeletons in parallel and throws
// foundation::errors::Error "<first> != <second>" at the first difference.
// Two NaNs count as equal, so two parses of one file compare equal; one
// missing and one present transform or point differ.
class RigDataCompare {
 public:
  void compare(const objects::RigData* a, const objects::RigData* b);

 private:
  void armature(const objects::ArmatureData& a, const objects::ArmatureData& b);
  void bone(const objects::BoneData& a, const objects::BoneData& b);
  void skin(const objects::SkinData& a, const objects::SkinData& b);
  void slot(const objects::SlotData& a, const objects::SlotData& b);
  void animation(const objects::AnimationData& a, const objects::AnimationData& b);
  void boneTimeline(const objects::TransformTimeline& a, const objects::TransformTimeline& b);
  void slotTimeline(const objects::SlotTimeline& a, const objects::SlotTimeline& b);
  void transform(const objects::RigTransform* a, const objects::RigTransform* b);
  void point(const foundation::geom::Point* a, const foundation::geom::Point* b);

  const objects::RigData* _a = nullptr;
  const objects::RigData* _b = nullptr;
};

}  // namespace rig::utils
