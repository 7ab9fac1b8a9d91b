#include "animation/objects/amfReader/skeleton/SkeletonCheck.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

  // The most displays any skin gives a slot of that name: sorted by name,
  // scratch kept between armatures (one parse at a time).
  static std::vector<std::pair<std::string_view, std::size_t>> displayCounts;
  displayCounts.clear();
  auto countOf = [](std::string_view name) -> const std::size_t* {
    auto it = std::lower_bound(displayCounts.begin(), displayCounts.end(), name,
                               [](const auto& entry, std::string_view n) { return entry.first < n; });
    return it == displayCounts.end() || it->first != name ? nullptr : &it->second;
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
      displayCounts.emplace_back(slot->name, count);
    }
  // Largest count first within a name, then one entry per name.
  std::sort(displayCounts.begin(), displayCounts.end(),
            [](const auto& a, const auto& b) { return a.first < b.first || (a.first == b.first && a.second > b.second); });
  displayCounts.erase(std::unique(displayCounts.begin(), displayCounts.end(),
                                  [](const auto& a, const auto& b) { return a.first == b.first; }),
                      displayCounts.end());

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
