#include "animation/objects/amfReader/skeleton/SkeletonCheck.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "animation/objects/ArmatureData.h"
#include "animation/objects/amfReader/AmfFormatError.h"

namespace rig::objects::amfReader::skeleton {

namespace {

[[noreturn]] void refuse(const ArmatureData& armature, const std::string& what) {
  throw AmfFormatError("Armature \"" + armature.name + "\": " + what);
}

// A display index names an entry of its list or none (negative); the
// default 0 of a slot without displays shows nothing either.
bool indexFits(std::int32_t index, std::size_t count) {
  return index < 0 || static_cast<std::size_t>(index) < count || (index == 0 && count == 0);
}

}  // namespace

void SkeletonCheck::checkArmature(const ArmatureData& armature) {
  std::unordered_set<const BoneData*> met;
  for (const auto& bone : armature.boneDataList()) {
    met.clear();
    for (const BoneData* b = bone.get(); b; b = b->parent.empty() ? nullptr : armature.getBoneData(b->parent))
      if (!met.insert(b).second) refuse(armature, "bone parents form a cycle at \"" + bone->name + "\"");
  }

  std::unordered_map<std::string, std::size_t> displayCounts;
  for (const auto& skin : armature.skinDataList())
    for (const auto& slot : skin->slotDataList()) {
      if (!armature.getBoneData(slot->parent))
        refuse(armature, "slot \"" + slot->name + "\" names no bone \"" + slot->parent + "\"");
      if (slot->zOrder < 0 || slot->zOrder > MAX_Z_ORDER)
        refuse(armature, "slot \"" + slot->name + "\" has z-order " + std::to_string(slot->zOrder));
      const std::size_t count = slot->displayDataList().size();
      if (!indexFits(slot->displayIndex, count))
        refuse(armature, "slot \"" + slot->name + "\" shows display " + std::to_string(slot->displayIndex));
      auto& known = displayCounts[slot->name];
      known = std::max(known, count);
    }

  for (const auto& animation : armature.animationDataList()) {
    for (const auto& timeline : animation->timelineList())
      if (timeline->frameList().empty())
        refuse(armature, "timeline \"" + timeline->name + "\" of \"" + animation->name + "\" has no frame");
    for (const auto& timeline : animation->slotTimelineList()) {
      auto slot = displayCounts.find(timeline->name);
      if (slot == displayCounts.end()) continue;
      for (std::size_t k = 0; k < timeline->frameList().size(); ++k)
        if (!indexFits(timeline->frame(k)->displayIndex, slot->second))
          refuse(armature, "slot \"" + timeline->name + "\" of \"" + animation->name + "\" shows display " +
                               std::to_string(timeline->frame(k)->displayIndex));
    }
  }
}

}  // namespace rig::objects::amfReader::skeleton
