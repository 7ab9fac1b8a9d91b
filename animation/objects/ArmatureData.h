#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "animation/objects/AnimationData.h"
#include "animation/objects/BoneData.h"
#include "animation/objects/SkinData.h"
#include "animation/objects/SlotData.h"

namespace rig::utils {
class PartialAnimationData;
}

namespace rig::objects {

// One armature: bones (parents first once read), skins, the armature's own
// slot records and animations, with the per-animation lookups built on demand.
class ArmatureData {
 public:
  using UsedIndexes = std::shared_ptr<std::vector<bool>>;

  ArmatureData() = default;
  ArmatureData(const ArmatureData&) = delete;
  ArmatureData& operator=(const ArmatureData&) = delete;

  void initBoneDataList(std::size_t n) { _boneDataList.assign(n, nullptr); }
  void initSkinDataList(std::size_t n) { _skinDataList.assign(n, nullptr); }
  void initSlotDataList(std::size_t n) { _slotDataList.assign(n, nullptr); }
  void initAnimationDataList(std::size_t n) { _animationDataList.assign(n, nullptr); }
  // Null records and indexes past the array throw ArgumentError.
  void addBoneData(std::shared_ptr<BoneData> bone, std::size_t index);
  void addSkinData(std::shared_ptr<SkinData> skin, std::size_t index);
  void addSlotData(std::shared_ptr<SlotData> slot, std::size_t index);
  void addAnimationData(std::shared_ptr<AnimationData> animation, std::size_t index);

  BoneData* getBoneData(const std::string& name) const;
  // Bones by name, as getBoneData finds them (the last of a name wins), for
  // walks up many parent chains.
  std::unordered_map<std::string_view, BoneData*> boneIndex() const;
  // No name: the first slot (skin) when there is one.
  SlotData* getSlotData(const std::optional<std::string>& name) const;
  SkinData* getSkinData(const std::optional<std::string>& name) const;
  AnimationData* getAnimationData(const std::string& name) const;

  using LevelBone = std::pair<int, std::shared_ptr<BoneData>>;
  static bool compareLevel(const LevelBone& a, const LevelBone& b) {
    return a.first < b.first;
  }
  // Parents before children, file order among bones of one level.
  void sortBoneDataList();
  // Gives the armature's slots the displays of the named skin (none: the first).
  void setSkinData(const std::optional<std::string>& name);
  // Throws foundation::errors::Error "No animation <name>" for an unknown name.
  std::shared_ptr<utils::PartialAnimationData> getPartialData(const std::vector<std::string>& names);
  int getTotalObjectCount() const;
  void clearAnimationData(const std::string& name);
  void dispose();

  const std::vector<std::shared_ptr<BoneData>>& boneDataList() const { return _boneDataList; }
  const std::vector<std::shared_ptr<SkinData>>& skinDataList() const { return _skinDataList; }
  const std::vector<std::shared_ptr<SlotData>>& slotDataList() const { return _slotDataList; }
  const std::vector<std::shared_ptr<AnimationData>>& animationDataList() const { return _animationDataList; }
  const std::unordered_map<std::string, AnimationData*>& animationDataObj() const { return _animationDataObj; }
  const std::map<std::string, std::map<std::string, UsedIndexes>>& slotsForAnimation() const { return _slotsForAnimation; }
  const std::map<std::string, std::map<std::string, bool>>& bonesForAnimation() const { return _bonesForAnimation; }

  std::string name;

 private:
  std::vector<std::shared_ptr<BoneData>> _boneDataList;
  std::vector<std::shared_ptr<SkinData>> _skinDataList;
  std::vector<std::shared_ptr<SlotData>> _slotDataList;
  std::vector<std::shared_ptr<AnimationData>> _animationDataList;
  std::unordered_map<std::string, AnimationData*> _animationDataObj;
  std::optional<std::string> _currentSkin = std::string("SkinNameThatReallyNotPresent");
  std::map<std::string, std::map<std::string, UsedIndexes>> _slotsForAnimation;
  std::map<std::string, std::map<std::string, bool>> _bonesForAnimation;
  std::map<std::string, std::shared_ptr<utils::PartialAnimationData>> _cachedDataForPartialAnimations;
};

}  // namespace rig::objects
