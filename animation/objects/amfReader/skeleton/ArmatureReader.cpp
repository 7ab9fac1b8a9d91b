/*
 * Reads one armature with its bones, skins and animations, then checks and finishes it. onKeyFound
 * notes which list a key announces and lets the AMF reader read the value, which comes back
 * through onArrayFound; that method runs one child reader over the elements and stores the
 * results. getArmatureData comes last, when the whole object has been read.
 */
#include "animation/objects/amfReader/skeleton/ArmatureReader.h"

#include <vector>

#include "animation/objects/ArmatureData.h"
#include "animation/objects/amfReader/skeleton/AnimationReader.h"
#include "animation/objects/amfReader/skeleton/BoneReader.h"
#include "animation/objects/amfReader/skeleton/SkeletonCheck.h"
#include "animation/objects/amfReader/skeleton/SkinReader.h"
#include "animation/utils/RigDataUtil.h"

namespace rig::objects::amfReader::skeleton {

void ArmatureReader::startRead() {
  _data = std::make_shared<ArmatureData>();
  // An armature that lacks one of these keys keeps an empty list.
  _data->initBoneDataList(0);
  _data->initSkinDataList(0);
  _data->initSlotDataList(0);
  _data->initAnimationDataList(0);
}

void ArmatureReader::onKeyFound(const std::string& key) {
  if (is(key, "name")) _data->name = readText();
  else if (key == ARRAY_MODE_BONE || key == ARRAY_MODE_SKIN || key == ARRAY_MODE_ANIMATION) {
    _arrayMode = key;
    _reader->read();
    // Cleared also when the value was no array, so a later stray array cannot be taken for this
    // list.
    _arrayMode.clear();
  } else {
    skip();
  }
}

void ArmatureReader::onArrayFound(std::int32_t length) {
  if (_arrayMode == ARRAY_MODE_BONE) {
    _arrayMode.clear();
    BoneReader child(_reader);
    std::vector<std::shared_ptr<BoneData>> bones;
    bones.reserve(expected(length));
    readElements(length, child, [&] { child.startRead(); }, [&](std::size_t) { bones.push_back(child.getBoneData()); });
    // Sized by the bones collected, not by the length announced.
    _data->initBoneDataList(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) _data->addBoneData(std::move(bones[i]), i);
  } else if (_arrayMode == ARRAY_MODE_SKIN) {
    _arrayMode.clear();
    SkinReader child(_reader);
    std::vector<std::shared_ptr<SkinData>> skins;
    skins.reserve(expected(length));
    readElements(length, child, [&] { child.startRead(); }, [&](std::size_t) { skins.push_back(child.getSkinData()); });
    _data->initSkinDataList(skins.size());
    std::size_t slotCount = 0;
    for (std::size_t i = 0; i < skins.size(); ++i) {
      slotCount += skins[i]->slotDataList().size();
      _data->addSkinData(skins[i], i);
    }
    // The armature's slot list joins those of all skins in skin order: skins of 3 and 2 slots fill
    // places 0 to 4. A name used by two skins appears twice, and displays stay with the skins.
    _data->initSlotDataList(slotCount);
    std::size_t at = 0;
    for (const auto& skin : skins)
      for (const auto& skinSlot : skin->slotDataList()) {
        auto slot = std::make_shared<SlotData>();
        slot->name = skinSlot->name;
        slot->blendMode = skinSlot->blendMode;
        slot->parent = skinSlot->parent;
        slot->zOrder = skinSlot->zOrder;
        _data->addSlotData(std::move(slot), at++);
      }
  } else if (_arrayMode == ARRAY_MODE_ANIMATION) {
    _arrayMode.clear();
    AnimationReader child(_reader);
    std::vector<std::shared_ptr<AnimationData>> animations;
    animations.reserve(expected(length));
    readElements(length, child, [&] { child.startRead(); },
                 [&](std::size_t) { animations.push_back(child.getAnimationData()); });
    _data->initAnimationDataList(animations.size());
    for (std::size_t i = 0; i < animations.size(); ++i) _data->addAnimationData(std::move(animations[i]), i);
  } else {
    unexpectedArray("armature");
  }
}

std::shared_ptr<ArmatureData> ArmatureReader::getArmatureData(bool) {
  // The check comes first so the sort and the transforms only meet parent chains that end.
  SkeletonCheck::checkArmature(*_data);
  _data->sortBoneDataList();
  utils::RigDataUtil::transformArmatureData(*_data);
  return _data;
}

}  // namespace rig::objects::amfReader::skeleton
