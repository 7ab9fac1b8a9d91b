/*
 * Stores an armature's bones, skins, slots and animations in lists sized beforehand and looks
 * records up by name. Adding an animation also notes which slots and display indexes its timelines
 * use; getPartialData and getTotalObjectCount work from those notes. setSkinData refills the
 * armature's own slots from one skin, so slots and skins must be in place before it runs. The
 * lists hold the records through shared pointers, while the lookups hand out plain pointers that
 * do not keep a record alive.
 */
#include "animation/objects/ArmatureData.h"

#include <algorithm>

#include "animation/utils/PartialAnimationData.h"
#include "foundation/errors/ArgumentError.h"
#include "foundation/errors/Error.h"

namespace rig::objects {

using foundation::errors::ArgumentError;

namespace {
// Fills a place that the init call has already made and never grows the list, so an add before the
// matching init throws.
template <class T>
void store(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> item, std::size_t index) {
  if (!item || index >= list.size()) throw ArgumentError();
  list[index] = std::move(item);
}
}  // namespace

void ArmatureData::addBoneData(std::shared_ptr<BoneData> bone, std::size_t index) { store(_boneDataList, std::move(bone), index); }
void ArmatureData::addSkinData(std::shared_ptr<SkinData> skin, std::size_t index) { store(_skinDataList, std::move(skin), index); }
void ArmatureData::addSlotData(std::shared_ptr<SlotData> slot, std::size_t index) { store(_slotDataList, std::move(slot), index); }

// The timelines must be complete by now: both tables are filled from them here, and a timeline
// added later is not seen.
void ArmatureData::addAnimationData(std::shared_ptr<AnimationData> animation, std::size_t index) {
  if (!animation || index >= _animationDataList.size()) throw ArgumentError();
  AnimationData* a = animation.get();
  _animationDataList[index] = std::move(animation);
  _animationDataObj[a->name] = a;
  auto& bones = _bonesForAnimation[a->name];
  auto& slots = _slotsForAnimation[a->name];
  // An earlier animation of the same name may have left entries for slots that this one does not
  // use.
  bones.clear();
  slots.clear();
  for (const auto& timeline : a->slotTimelineList()) {
    bones[timeline->name] = true;
    slots[timeline->name] = timeline->usedIndexes;
  }
}

BoneData* ArmatureData::getBoneData(const std::string& boneName) const {
  // Walks from the back and skips places that init made but no add has filled.
  for (auto it = _boneDataList.rbegin(); it != _boneDataList.rend(); ++it)
    if (*it && (*it)->name == boneName) return it->get();
  return nullptr;
}

SlotData* ArmatureData::getSlotData(const std::optional<std::string>& slotName) const {
  if (!slotName) return _slotDataList.empty() ? nullptr : _slotDataList.front().get();
  for (auto it = _slotDataList.rbegin(); it != _slotDataList.rend(); ++it)
    if (*it && (*it)->name == *slotName) return it->get();
  return nullptr;
}

SkinData* ArmatureData::getSkinData(const std::optional<std::string>& skinName) const {
  if (!skinName) return _skinDataList.empty() ? nullptr : _skinDataList.front().get();
  for (auto it = _skinDataList.rbegin(); it != _skinDataList.rend(); ++it)
    if (*it && (*it)->name == *skinName) return it->get();
  return nullptr;
}

AnimationData* ArmatureData::getAnimationData(const std::string& animationName) const {
  auto it = _animationDataObj.find(animationName);
  return it == _animationDataObj.end() ? nullptr : it->second;
}

// The keys are views of the bones' own name strings, so the index must not outlive the bones or a
// rename. With a duplicate name the key still views the first bone's string, while the value is
// the last bone.
std::unordered_map<std::string_view, BoneData*> ArmatureData::boneIndex() const {
  std::unordered_map<std::string_view, BoneData*> index;
  index.reserve(_boneDataList.size());
  for (const auto& bone : _boneDataList)
    if (bone) index[bone->name] = bone.get();
  return index;
}

void ArmatureData::sortBoneDataList() {
  std::vector<LevelBone> levels;
  levels.reserve(_boneDataList.size());
  const int most = static_cast<int>(_boneDataList.size());
  const auto index = boneIndex();
  auto parentOf = [&index](const BoneData* b) -> BoneData* {
    if (b->parent.empty()) return nullptr;
    auto it = index.find(b->parent);
    return it == index.end() ? nullptr : it->second;
  };
  // A level is the number of bones on the chain up to the root: a root gets 1, its child 2, a
  // grandchild 3. An unknown parent name ends the chain as a root does, and an unfilled place gets
  // 0 and sorts to the front.
  for (const auto& bone : _boneDataList) {
    // A chain longer than the bone count comes back on itself: the walk
    // stops there, so parent names in a cycle cannot hold it.
    int level = 0;
    for (BoneData* b = bone.get(); b && level < most; b = parentOf(b)) ++level;
    levels.emplace_back(level, bone);
  }
  std::stable_sort(levels.begin(), levels.end(), compareLevel);
  // Each entry in levels holds its own reference, so overwriting a place cannot destroy a bone
  // that is still to be put back.
  for (std::size_t i = 0; i < levels.size(); ++i) _boneDataList[i] = std::move(levels[i].second);
}

void ArmatureData::setSkinData(const std::optional<std::string>& skinName) {
  // The field starts as a filler name rather than as none, so that a first call without a name
  // gets past this test.
  if (skinName == _currentSkin) return;
  _currentSkin = skinName;
  // The slots are disposed before the skin is looked up, so an unknown name disposes them too and
  // then fills nothing.
  for (auto& slot : _slotDataList)
    if (slot) slot->dispose();
  SkinData* skin = nullptr;
  if (!skinName) {
    if (!_skinDataList.empty()) skin = _skinDataList.front().get();
  } else {
    for (const auto& s : _skinDataList)
      if (s && s->name == *skinName) {
        skin = s.get();
        break;
      }
  }
  if (!skin) return;
  for (const auto& skinSlot : skin->slotDataList()) {
    if (!skinSlot) continue;
    // Displays reach a slot by name; a skin slot without a counterpart in the armature is passed
    // over.
    SlotData* slot = getSlotData(skinSlot->name);
    if (!slot) continue;
    slot->initArray(skinSlot->displayDataList().size());
    for (const auto& display : skinSlot->displayDataList())
      if (display) slot->addDisplayData(display);
  }
}

std::shared_ptr<utils::PartialAnimationData> ArmatureData::getPartialData(const std::vector<std::string>& names) {
  std::string key;
  for (const auto& n : names) key += n;
  if (auto it = _cachedDataForPartialAnimations.find(key); it != _cachedDataForPartialAnimations.end()) return it->second;
  auto data = std::make_shared<utils::PartialAnimationData>();
  for (const auto& animationName : names) {
    auto found = _slotsForAnimation.find(animationName);
    if (found == _slotsForAnimation.end()) throw foundation::errors::Error("No animation " + animationName);
    for (const auto& [slotName, used] : found->second) {
      const int count = static_cast<int>(std::count(used->begin(), used->end(), true));
      // Objects are counted per animation but slots only once. If two animations use one slot with
      // flags [1,0] and [0,1,1], totalObjectCount grows by 1 + 2 = 3, bonesCount by 1, and the
      // merged flags are [1,1,1].
      data->totalObjectCount += count;
      auto entry = data->avaliableDisplayObject.find(slotName);
      if (entry == data->avaliableDisplayObject.end()) {
        // Stores a copy of the flags, so that merging later animations into it leaves this
        // animation's own flags as they were.
        data->avaliableDisplayObject.emplace(slotName, *used);
        ++data->bonesCount;
      } else {
        std::vector<bool>& stored = entry->second;
        if (stored.size() < used->size()) stored.resize(used->size(), false);
        for (std::size_t i = 0; i < used->size(); ++i)
          if ((*used)[i]) stored[i] = true;
      }
    }
  }
  // Reached only when every name was found, so a request that throws leaves nothing in the cache.
  _cachedDataForPartialAnimations[key] = data;
  return data;
}

// A display used by two animations counts twice.
int ArmatureData::getTotalObjectCount() const {
  int total = 0;
  for (const auto& [animationName, slots] : _slotsForAnimation)
    for (const auto& [slotName, used] : slots) total += static_cast<int>(std::count(used->begin(), used->end(), true));
  return total;
}

void ArmatureData::clearAnimationData(const std::string& animationName) {
  if (AnimationData* a = getAnimationData(animationName)) a->dispose();
  _bonesForAnimation.erase(animationName);
  _slotsForAnimation.erase(animationName);
}

void ArmatureData::dispose() {
  for (auto& bone : _boneDataList)
    if (bone) bone->dispose();
  for (auto& skin : _skinDataList)
    if (skin) skin->dispose();
  for (auto& slot : _slotDataList)
    if (slot) slot->dispose();
  for (auto it = _animationDataList.rbegin(); it != _animationDataList.rend(); ++it)
    if (*it) (*it)->dispose();
  // The name lookup holds plain pointers, so it is emptied before the list that keeps the
  // animations alive.
  _animationDataObj.clear();
  _boneDataList.clear();
  _skinDataList.clear();
  _slotDataList.clear();
  _animationDataList.clear();
}

}  // namespace rig::objects
