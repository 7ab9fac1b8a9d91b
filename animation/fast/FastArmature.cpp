/*
 * Builds the bones and slots of one skeleton from its data and steps them. Bones are built first,
 * since a slot is attached to its bone by name. The shared pointers in _bones and _slots own the
 * objects, while the other lists and the dictionaries hold plain pointers that must be changed
 * along with them. A step advances the animation, poses bones and slots or leaves them to recorded
 * frames, steps child armatures, fixes the draw order and then sends events. Disposal asked for
 * during a step waits until the step is done.
 */
#include "animation/fast/FastArmature.h"

#include <algorithm>
#include <limits>

#include "animation/cache/BaseAnimationCacheManager.h"
#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/fast/FastAnimation.h"
#include "animation/fast/FastBone.h"
#include "animation/factory/BaseFactory.h"
#include "animation/fast/FastSlot.h"
#include "animation/objects/ArmatureData.h"
#include "animation/objects/BoneData.h"
#include "animation/objects/DisplayData.h"
#include "animation/objects/RigData.h"
#include "animation/objects/SlotData.h"
#include "animation/textures/ITextureAtlas.h"
#include "display/display/MeshDisplay.h"
#include "display/display/MeshSprite.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "animation/utils/PartialAnimationData.h"
#include "display/display/DisplayObject.h"
#include "foundation/Cc.h"
#include "foundation/errors/ArgumentError.h"

namespace rig::fast {

std::array<FastSlot*, FastArmature::Z_ORDER_TABLE_SIZE> FastArmature::TEMP_Z_ORDER_LIST{};

// The controller keeps a plain pointer back to this armature, so it must not be used once the
// armature is gone.
FastArmature::FastArmature(std::shared_ptr<lumen::display::DisplayObject> display)
    : core::BaseArmature(std::move(display)) {
  _animation = std::make_shared<FastAnimation>(this);
}

FastArmature::~FastArmature() {
  // Timeline states go back to the pool while the bones they point at live.
  if (_animation != nullptr && _animation->lastAnimationState() != nullptr) {
    _animation->lastAnimationState()->resetTimelineStateList();
  }
}

FastBone* FastArmature::getBone(const std::string& name) const {
  auto it = _boneDic.find(name);
  return it != _boneDic.end() ? it->second : nullptr;
}

FastSlot* FastArmature::getSlot(const std::string& name) const {
  auto it = _slotDic.find(name);
  return it != _slotDic.end() ? it->second : nullptr;
}

void FastArmature::cacheGeneratorMode(bool value) {
  for (auto it = _slotList.rbegin(); it != _slotList.rend(); ++it) {
    if (*it != nullptr) (*it)->cacheGeneratorMode(value);
  }
}

// Only the first call has an effect; a later one with another length is ignored, so places already
// filled survive.
void FastArmature::initBoneList(std::size_t length) {
  if (_boneListMade) return;
  _boneListMade = true;
  _boneList.assign(length, nullptr);
  _bones.assign(length, nullptr);
}

void FastArmature::initSlotList(std::size_t length) {
  if (_slotListMade) return;
  _slotListMade = true;
  _slots.assign(length, nullptr);
  // Stays empty, with room reserved, because addSlot fills it from the places in _slots.
  _slotList.clear();
  _slotList.reserve(length);
}

FastSlot* FastArmature::getSlotByDisplay(const lumen::display::DisplayObject* display) const {
  // Without this check, null would match the first slot that has no display at the moment.
  if (display == nullptr) return nullptr;
  for (FastSlot* slot : _slotList) {
    if (slot != nullptr && slot->display() == display) return slot;
  }
  return nullptr;
}

FastBone* FastArmature::getBoneByDisplay(const lumen::display::DisplayObject* display) const {
  FastSlot* slot = getSlotByDisplay(display);
  return slot != nullptr ? slot->parent() : nullptr;
}

void FastArmature::_updateBonesByCache() {
  for (auto it = _boneList.rbegin(); it != _boneList.rend(); ++it) {
    if (*it != nullptr) (*it)->update(false);
  }
}

// The index must lie within the size given to initBoneList. The parent is looked up among bones
// already added, so parents have to be added before their children; a name not found leaves the
// bone without a parent.
void FastArmature::addBone(std::shared_ptr<FastBone> bone, std::size_t index, const std::string& parentName) {
  if (bone == nullptr || index >= _boneList.size()) throw foundation::errors::ArgumentError("");
  FastBone* parent = parentName.empty() ? nullptr : getBone(parentName);
  if (parent != nullptr) parent->boneList.push_back(bone.get());
  bone->armature = this;
  bone->setParent(parent);
  _boneList[index] = bone.get();
  _boneDic[bone->name()] = bone.get();
  // Moved last, as the lines above still read through the pointer.
  _bones[index] = std::move(bone);
}

void FastArmature::addSlot(std::shared_ptr<FastSlot> slot, std::size_t index, const std::string& boneName) {
  FastBone* bone = getBone(boneName);
  if (bone == nullptr || slot == nullptr) throw foundation::errors::ArgumentError("");
  // Places are sized by the build; a slot past them still gets one.
  if (index >= _slots.size()) _slots.resize(index + 1, nullptr);
  slot->armature = this;
  bone->addSlot(slot.get());
  slot->addDisplayToContainer(display(), -1);
  _slotDic[slot->name()] = slot.get();
  // The flag is read only here, so it must be set before the slot is added for the child armature
  // to be stepped.
  if (slot->hasChildArmature) slotHasChildArmatureList.push_back(slot.get());
  _slots[index] = std::move(slot);
  // Places the build skipped (a slot on a missing bone) stay out of the list.
  _slotList.clear();
  for (const auto& placed : _slots) {
    if (placed != nullptr) _slotList.push_back(placed.get());
  }
}

void FastArmature::buildFastBones(const std::vector<std::string>* animationNames) {
  if (_armatureData == nullptr) return;
  const auto& dataList = _armatureData->boneDataList();
  const utils::PartialAnimationData* partial = nullptr;
  std::shared_ptr<utils::PartialAnimationData> partialData;
  std::size_t count = dataList.size();
  // Only a partial armature that may not change leaves bones out. With allowChange all bones are
  // built, because a later animation may need slots on them.
  if (_isPartial && !allowChange && animationNames != nullptr) {
    partialData = _armatureData->getPartialData(*animationNames);
    partial = partialData.get();
    count = static_cast<std::size_t>(std::max(0, partial->bonesCount));
  }
  initBoneList(count);
  std::size_t k = 0;
  for (const auto& data : dataList) {
    if (data == nullptr) continue;
    if (partial != nullptr && partial->avaliableDisplayObject.count(data->name) == 0) continue;
    // Also keeps the unsigned index below from wrapping under 0 when the data holds more bones
    // than bonesCount.
    if (k >= count) break;
    // Places are filled from the back. For root, arm, hand the indexes are 2, 1, 0, so a walk from
    // last to first meets root before arm and arm before hand, given data that lists parents
    // first. Null data leaves empty places at the front, which is why the walks test for null.
    addBone(FastBone::initWithBoneData(*data), count - k - 1, data->parent);
    ++k;
  }
}

namespace {

// Child armatures nest through the data; a skeleton that holds itself would
// never end.
int gChildArmatureDepth = 0;
// One counter serves all armatures. At a depth of 16 the next child is not built: a warning is
// logged and its display stays null.
constexpr int MAX_CHILD_ARMATURE_DEPTH = 16;

std::shared_ptr<objects::ArmatureData> armatureNamed(const objects::RigData* data, const std::string& name) {
  if (data == nullptr || name.empty()) return nullptr;
  const auto& list = data->armatureDataList();
  // Searched from the end, so of two armatures with the same name the later one is found.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (*it && (*it)->name == name) return *it;
  return nullptr;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) {
    if (!out.empty()) out += ",";
    out += n;
  }
  return out;
}

}  // namespace

// Runs once at the start and again when a changeable partial armature meets a new animation.
// Existing slots are kept and only their missing displays are made; new slots are created, filled
// and added.
void FastArmature::buildSlotsForAnimations(const std::vector<std::string>* animationNames, bool isInit) {
  if (_armatureData == nullptr || factory == nullptr) return;
  if (_isPartial && !isInit && !allowChange) return;
  std::shared_ptr<utils::PartialAnimationData> partial;
  int displayCount = 0;
  if (_isPartial && animationNames != nullptr) {
    partial = _armatureData->getPartialData(*animationNames);
    displayCount = partial->totalObjectCount;
    bool added = false;
    for (const std::string& name : *animationNames) {
      if (std::find(_buildedAnimations.begin(), _buildedAnimations.end(), name) == _buildedAnimations.end()) {
        _buildedAnimations.push_back(name);
        added = true;
      }
    }
    // Animations built before have their displays already, so a repeated call ends here. The first
    // build goes on even with no names, since the slots themselves must still be made.
    if (!added && !isInit) return;
  } else if (displayType != 0) {
    displayCount = _armatureData->getTotalObjectCount();
  }
  // True for a partial armature that is fixed after its first build: slots its animations do not
  // use are left out altogether. With allowChange such slots are made too, with null displays that
  // a later build can fill.
  const bool restricted = _isPartial && !allowChange && partial != nullptr;
  const auto& slotDataList = _armatureData->slotDataList();
  initSlotList(restricted ? static_cast<std::size_t>(std::max(0, partial->bonesCount)) : slotDataList.size());
  auto* meshSprite = displayType != 0 ? dynamic_cast<lumen::display::MeshSprite*>(display()) : nullptr;
  if (meshSprite != nullptr && isInit) {
    // Room for every quad a later build may add too: the counts of the
    // animation lists leave out displays no timeline names, and a mesh
    // sprite cannot grow once made.
    int quads = 0;
    for (const auto& slotData : slotDataList)
      if (slotData) quads += static_cast<int>(slotData->displayDataList().size());
    // With a displayCount of 5 and slots holding 4, 2 and 3 displays, room is made for 9 quads.
    meshSprite->initMesh(std::max(displayCount, quads));
  }
  std::size_t i = 0;
  for (const auto& slotData : slotDataList) {
    if (!slotData) continue;
    const std::vector<bool>* flags = nullptr;
    if (partial) {
      auto it = partial->avaliableDisplayObject.find(slotData->name);
      if (it != partial->avaliableDisplayObject.end()) flags = &it->second;
    }
    if (restricted && flags == nullptr) continue;
    FastBone* bone = getBone(slotData->parent);
    if (bone == nullptr) continue;
    FastSlot* slot = bone->slot();
    std::shared_ptr<FastSlot> made;
    const auto& dataList = slotData->displayDataList();
    FastSlot::DisplayList displays;
    if (slot != nullptr) {
      // Starts from the displays already made, so the loop below keeps them and fills only the
      // null entries.
      displays = slot->displayList();
    } else {
      made = displayType == 0 ? factory->generateFastSlot() : factory->generateMeshFastSlot();
      if (!made) continue;
      made->initWithSlotData(*slotData);
      slot = made.get();
    }
    if (displays.size() < dataList.size()) displays.resize(dataList.size());
    // The test reads k before lowering it, so the unsigned index runs down to 0 and stops without
    // wrapping.
    for (std::size_t k = dataList.size(); k-- > 0;) {
      if (displays[k] != nullptr) continue;
      // With flags true, false, true, displays 0 and 2 are made and 1 stays null, keeping its
      // place so that display indexes still match the data. A slot without flags gets no displays
      // at all.
      if (partial && (flags == nullptr || k >= flags->size() || !(*flags)[k])) continue;
      const objects::DisplayData* displayData = dataList[k].get();
      if (displayData == nullptr) continue;
      if (displayData->type == objects::DisplayData::ARMATURE) {
        if (displayType != 0) {
          throw foundation::errors::Error(joined(_buildedAnimations) +
                                          ": Mesh armature doesn't support child armatures. Change armature type to 'fast'");
        }
        auto childData = armatureNamed(_rigData.get(), displayData->name);
        if (!childData || gChildArmatureDepth >= MAX_CHILD_ARMATURE_DEPTH) {
          ::Cc::warn("Armature ", name, ": child armature ", displayData->name,
                     childData ? " nests too deep" : " not found");
          continue;
        }
        // Raised around the nested build and lowered on both ways out, the exception included;
        // otherwise one failed build would shrink the depth left for later armatures.
        ++gChildArmatureDepth;
        std::shared_ptr<core::BaseArmature> child;
        try {
          child = factory->buildFastArmatureUsingArmatureDataFromTextureAtlas(0, _rigData, childData, atlas,
                                                                              _skinName);
        } catch (...) {
          --gChildArmatureDepth;
          throw;
        }
        --gChildArmatureDepth;
        displays[k] = child;
        // Set before addSlot below, which lists the slots with child armatures by this flag.
        slot->hasChildArmature = true;
      } else {
        // NaN tells the factory that the data has no pivot, which 0 could not, being a valid
        // coordinate.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float pivotX = displayData->pivot ? displayData->pivot->x : nan;
        const float pivotY = displayData->pivot ? displayData->pivot->y : nan;
        if (displayType != 0) {
          displays[k] = factory->generateMeshDisplay(atlas.get(), displayData->name, pivotX, pivotY);
        } else {
          displays[k] = factory->generateDisplay(atlas.get(), displayData->name, pivotX, pivotY);
        }
      }
    }
    slot->initDisplayList(std::move(displays));
    if (made) {
      // The slot gets its armature, bone and container before its first display index is chosen.
      addSlot(made, i, slotData->parent);
      made->changeDisplayIndex(slotData->displayIndex);
    }
    // Counts only slots that got this far: if the second of three sits on a missing bone, the
    // first takes place 0 and the third place 1.
    ++i;
  }
}

void FastArmature::updateMesh() {
  // Does nothing when the display is not a mesh sprite.
  if (auto* sprite = dynamic_cast<lumen::display::MeshSprite*>(display())) sprite->updateMesh();
}

void FastArmature::advanceTime(float passedTime) {
  if (_animation == nullptr) return;
  core::BaseAnimationState* state = _animation->lastAnimationState();
  // A step of 0 goes on even when stopped or complete, which showFirstFrame needs to pose the
  // armature. Any other step then only settles a pending draw order, and child armatures are not
  // stepped either.
  if (passedTime != 0 && (!_animation->isPlaying() || state == nullptr || state->isComplete())) {
    if (_slotsZOrderChanged) updateSlotsZOrder();
    return;
  }
  // A listener may drop the last outside reference; finish the step first.
  auto self = weak_from_this().lock();
  // A listener's restart steps inside this step; disposal waits for the outer one.
  const bool outer = _lockDispose;
  _lockDispose = true;
  _animation->advanceTime(passedTime);
  state = _animation->lastAnimationState();
  if (state != nullptr && state->isUseCache()) {
    // Bones and slots are not updated live here, as that would overwrite the pose taken from the
    // recorded frames.
    useCache = true;
  } else {
    // The first live step after recorded frames. Slots must go back to their own transforms before
    // bones and slots are updated.
    if (useCache) {
      useCache = false;
      for (auto it = _slotList.rbegin(); it != _slotList.rend(); ++it) {
        if (*it != nullptr) (*it)->switchTransformToBackup();
      }
    }
    for (auto it = _boneList.rbegin(); it != _boneList.rend(); ++it) {
      if (*it != nullptr) (*it)->update(false);
    }
    for (auto it = _slotList.rbegin(); it != _slotList.rend(); ++it) {
      if (*it != nullptr) (*it)->update();
    }
  }
  for (auto it = slotHasChildArmatureList.rbegin(); it != slotHasChildArmatureList.rend(); ++it) {
    if (core::BaseArmature* child = (*it)->childArmature()) child->advanceTime(passedTime);
  }
  // The draw order is settled before events go out, so listeners find the step's pose and order
  // complete.
  if (_slotsZOrderChanged) updateSlotsZOrder();
  dispatchEventList();
  // In a nested step outer is true, so the lock stays on, dispose() leaves the bones and slots
  // alone and the outer step finishes the job. Setting false here would empty the lists while the
  // outer step still walks them.
  _lockDispose = outer;
  if (_delayDispose) {
    dispose();
  } else if (displayType == 1) {
    updateMesh();
  }
}

// Sorts by using the z-order as a table index, then adds the displays again in rising order. For
// z-orders 2, 0 and 5, largest is 5 and the scan over 0 to 5 adds them as 0, 2, 5. With no usable
// slot, largest stays -1 and the scan does not run.
void FastArmature::updateSlotsZOrder() {
  int largest = -1;
  for (auto it = _slotList.rbegin(); it != _slotList.rend(); ++it) {
    FastSlot* slot = *it;
    // A z-order outside the table keeps its place in the container.
    if (slot == nullptr || slot->originZOrder() < 0 ||
        slot->originZOrder() >= static_cast<std::int32_t>(Z_ORDER_TABLE_SIZE)) {
      continue;
    }
    TEMP_Z_ORDER_LIST[static_cast<std::size_t>(slot->originZOrder())] = slot;
    largest = std::max(largest, static_cast<int>(slot->originZOrder()));
  }
  for (int i = 0; i <= largest; ++i) {
    FastSlot*& entry = TEMP_Z_ORDER_LIST[static_cast<std::size_t>(i)];
    if (entry != nullptr) {
      // A slot with a negative drawn index is not added again, but its entry is still cleared,
      // because the next armature uses the same table.
      if (entry->drawnDisplayIndex() >= 0) entry->addDisplayToContainer(display(), -1);
      entry = nullptr;
    }
  }
  _slotsZOrderChanged = false;
}

std::shared_ptr<cache::BaseAnimationCacheManager> FastArmature::enableAnimationCache(
    int frameRate, const std::vector<std::string>* animationList, bool loop) {
  if (_armatureData == nullptr || _armatureData->animationDataList().empty()) {
    ::Cc::warn("Armature ", name, ": no animation to cache");
    return nullptr;
  }
  auto manager = cache::BaseAnimationCacheManager::initWithArmatureData(_armatureData, static_cast<float>(frameRate),
                                                                        displayType);
  if (animationList != nullptr) {
    for (const std::string& animationName : *animationList) manager->initAnimationCache(animationName);
  } else {
    manager->initAllAnimationCache();
  }
  // This armature is both the source of the recording and its first user. It records, is bound to
  // the result and is then dropped as generator, so the manager keeps no pointer to it in that
  // role.
  manager->setCacheGeneratorArmature(this);
  manager->generateAllAnimationCache(loop);
  manager->bindCacheUserArmature(this);
  manager->cacheGeneratorArmature = nullptr;
  // Comes last, since isUseCache() depends on this switch and frames should be recorded and bound
  // by then.
  setEnableCache(true);
  return manager;
}

void FastArmature::sortBoneList() {
  for (FastBone* bone : _boneList) {
    if (bone == nullptr) continue;
    std::int32_t level = 0;
    // Counts the bone itself: a root gets 1, its child 2, a grandchild 3. An empty place counts as
    // 0 in the sort below.
    for (FastBone* b = bone; b != nullptr; b = b->parent()) ++level;
    bone->tempBoneLevel = level;
  }
  auto levelOf = [](FastBone* b) { return b != nullptr ? b->tempBoneLevel : 0; };
  // Stable insertion sort by depth, owners moved alongside.
  for (std::size_t i = 1; i < _boneList.size(); ++i) {
    for (std::size_t j = i; j > 0 && levelOf(_boneList[j]) < levelOf(_boneList[j - 1]); --j) {
      std::swap(_boneList[j], _boneList[j - 1]);
      std::swap(_bones[j], _bones[j - 1]);
    }
  }
}

// A name that no bone has changes nothing.
void FastArmature::invalidUpdate(const std::string& boneName) {
  if (!boneName.empty()) {
    if (FastBone* bone = getBone(boneName)) bone->invalidUpdate();
    return;
  }
  for (auto it = _boneList.rbegin(); it != _boneList.rend(); ++it) {
    if (*it != nullptr) (*it)->invalidUpdate();
  }
}

void FastArmature::resetAnimation() {
  if (_animation != nullptr && _animation->lastAnimationState() != nullptr) {
    _animation->lastAnimationState()->resetTimelineStateList();
  }
  core::BaseArmature::resetAnimation();
  for (FastBone* bone : _boneList) {
    // The states went back to the pool above, so a pointer kept here could reach one already lent
    // to another bone.
    if (bone != nullptr) bone->setTimelineState(nullptr);
  }
  for (FastSlot* slot : _slotList) {
    if (slot != nullptr) slot->resetToOrigin();
  }
}

void FastArmature::dispose() {
  // Read before the base call, which may drop the animation; a repeated dispose then stops at the
  // check below.
  const bool wasLive = _animation != nullptr;
  core::BaseArmature::dispose();
  // During a step the bones and slots stay as they are, since advanceTime is still walking them.
  // It calls dispose() again after restoring the lock if _delayDispose is set.
  if (_lockDispose || !wasLive) return;
  for (auto it = _slotList.rbegin(); it != _slotList.rend(); ++it) {
    if (*it != nullptr) (*it)->dispose();
  }
  for (auto it = _boneList.rbegin(); it != _boneList.rend(); ++it) {
    if (*it != nullptr) (*it)->dispose();
  }
  // Plain pointers and owners are cleared together, so no list or dictionary keeps a pointer to a
  // freed bone or slot.
  _boneList.clear();
  _bones.clear();
  _boneDic.clear();
  _slotList.clear();
  _slots.clear();
  _slotDic.clear();
  slotHasChildArmatureList.clear();
}

}  // namespace rig::fast
