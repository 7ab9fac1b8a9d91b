#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "animation/objects/RigTransform.h"

namespace rig::objects {
class ArmatureData;
class AnimationData;
class BoneData;
class TransformFrame;
class TransformTimeline;
}  // namespace rig::objects

namespace rig::utils {

// The steps that finish a read armature: bind transforms, hidden bones and,
// for files with global transforms, frames made local to their parents.
class RigDataUtil {
 public:
  static void transformArmatureData(objects::ArmatureData& armature);
  static void transformArmatureDataAnimations(objects::ArmatureData&) {}
  static void transformRelativeAnimationData(objects::AnimationData&, objects::ArmatureData&) {}
  static void addHideTimeline(objects::AnimationData& animation, const objects::ArmatureData& armature,
                              bool addHideSlot = false);
  // Bones by position for the walks up parent chains, built once per
  // armature: `index` finds a name as getBoneData does (the last bone of
  // the name), `parent[i]` is the position of bone i's parent, -1 for none.
  struct BoneLinks {
    explicit BoneLinks(const objects::ArmatureData& armature);
    std::unordered_map<std::string_view, std::int32_t> index;
    std::vector<std::int32_t> parent;
  };

  static void transformAnimationData(objects::AnimationData& animation, const objects::ArmatureData& armature,
                                     bool isGlobalData);
  static void transformAnimationData(objects::AnimationData& animation, const objects::ArmatureData& armature,
                                     bool isGlobalData, const BoneLinks& links);
  static void setFrameTransform(const objects::AnimationData& animation, const objects::ArmatureData& armature,
                                const objects::BoneData& bone, objects::TransformFrame& frame);
  // The parent space that setFrameTransform divides a frame of `bone` at
  // `position` by: none when the bone has no parent or the parent no
  // timeline in the animation.
  static std::optional<objects::RigTransform> getParentGlobalTransform(const objects::AnimationData& animation,
                                                                       const objects::ArmatureData& armature,
                                                                       const objects::BoneData& bone,
                                                                       std::int32_t position);
  static void getTimelineTransform(const objects::TransformTimeline& timeline, std::int32_t position,
                                   objects::RigTransform& result, bool isGlobal);
};

}  // namespace rig::utils
