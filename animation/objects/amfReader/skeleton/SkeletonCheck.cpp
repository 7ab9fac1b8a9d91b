#include "animation/objects/amfReader/skeleton/SkeletonCheck.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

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
  const std::size_t bones = armature.boneDataList().size();
  const auto index = armature.boneIndex();
  auto find = [&index](const std::string& name) -> const BoneData* {
    auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
  };
  for (const auto& bone : armature.boneDataList()) {
    // More steps up than there are bones: the chain came back on itself.
    std::size_t steps = 0;
    for (const BoneData* b = bone.get(); b; b = b->parent.empty() ? nullptr : find(b->parent))
      if (++steps > bones) refuse(armature, "bone parents form a cycle at \"" + bone->name + "\"");
  }

  // The most displays any skin gives a slot of that name.
  std::unordered_map<std::string_view, std::size_t> displayCounts;
  auto countOf = [&displayCounts](const std::string& name) -> std::size_t* {
    auto it = displayCounts.find(name);
    return it == displayCounts.end() ? nullptr : &it->second;
  };
  for (const auto& skin : armature.skinDataList())
    for (const auto& slot : skin->slotDataList()) {
      if (!find(slot->parent))
        refuse(armature, "slot \"" + slot->name + "\" names no bone \"" + slot->parent + "\"");
      if (slot->zOrder < 0 || slot->zOrder > MAX_Z_ORDER)
        refuse(armature, "slot \"" + slot->name + "\" has z-order " + std::to_string(slot->zOrder));
      const std::size_t count = slot->displayDataList().size();
      if (!indexFits(slot->displayIndex, count))
        refuse(armature, "slot \"" + slot->name + "\" shows display " + std::to_string(slot->displayIndex));
      if (std::size_t* known = countOf(slot->name)) *known = std::max(*known, count);
      else displayCounts.emplace(slot->name, count);
    }

  for (const auto& animation : armature.animationDataList()) {
    for (const auto& timeline : animation->timelineList())
      if (timeline->frameList().empty())
        refuse(armature, "timeline \"" + timeline->name + "\" of \"" + animation->name + "\" has no frame");
    for (const auto& timeline : animation->slotTimelineList()) {
      const std::size_t* count = countOf(timeline->name);
      if (!count) continue;
      for (std::size_t k = 0; k < timeline->frameList().size(); ++k)
        if (!indexFits(timeline->frame(k)->displayIndex, *count))
          refuse(armature, "slot \"" + timeline->name + "\" of \"" + animation->name + "\" shows display " +
                               std::to_string(timeline->frame(k)->displayIndex));
    }
  }
}

}  // namespace rig::objects::amfReader::skeleton
