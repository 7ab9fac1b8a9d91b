#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "animation/core/BaseArmature.h"

namespace rig::fast {

class FastBone;
class FastSlot;

// One playable skeleton: bones parents-last in boneList (walked last to
// first), slots in slot-data order, one controller, queued events sent after
// the pose. Bones and slots are owned here; lists are sized once.
class FastArmature : public core::BaseArmature {
 public:
  explicit FastArmature(std::shared_ptr<lumen::display::DisplayObject> display);
  ~FastArmature() override;

  const core::SlotDic* getSlotDic() const override { return &_slotDic; }
  void cacheGeneratorMode(bool value) override;
  void resetAnimation() override;
  void dispose() override;
  void advanceTime(float passedTime) override;
  FastBone* getBone(const std::string& name) const override;
  FastSlot* getSlot(const std::string& name) const override;
  // Records the listed animations (all without a list) into a new manager
  // and plays from it. Null, with a warning, for an armature without animations.
  std::shared_ptr<cache::BaseAnimationCacheManager> enableAnimationCache(
      int frameRate, const std::vector<std::string>* animationList, bool loop) override;

  virtual void initSlotList(std::size_t length);
  virtual void initBoneList(std::size_t length);
  virtual FastBone* getBoneByDisplay(const lumen::display::DisplayObject* display) const;
  virtual FastSlot* getSlotByDisplay(const lumen::display::DisplayObject* display) const;
  virtual void _updateBonesByCache();
  virtual void addBone(std::shared_ptr<FastBone> bone, std::size_t index, const std::string& parentName);
  // An unknown bone throws ArgumentError.
  virtual void addSlot(std::shared_ptr<FastSlot> slot, std::size_t index, const std::string& boneName);
  virtual void updateSlotsZOrder();
  virtual void sortBoneList();
  // Empty name: every bone.
  virtual void invalidUpdate(const std::string& boneName = std::string());
  // Null list: every animation.
  virtual void buildFastBones(const std::vector<std::string>* animationNames);
  virtual void setPartial(bool value) { _isPartial = value; }
  // The slots and their displays, through the factory; a partial armature
  // builds only what the named animations use. A mesh armature with a child
  // armature throws foundation::errors::Error.
  void buildSlotsForAnimations(const std::vector<std::string>* animationNames, bool isInit) override;
  // The mesh sprite of display type 1 writes what changed.
  virtual void updateMesh();
  bool isPartial() const { return _isPartial; }
  const std::vector<std::string>& buildedAnimations() const { return _buildedAnimations; }

  // Bones by place; slots in place order without the places left empty.
  const std::vector<FastBone*>& boneList() const { return _boneList; }
  const std::vector<FastSlot*>& slotList() const { return _slotList; }
  const std::vector<FastSlot*>& childArmatureSlots() const { return slotHasChildArmatureList; }
  // Places for slots, empty ones included: addSlot at this index appends.
  std::size_t slotPlaces() const { return _slots.size(); }

  std::int32_t displayType = 0;
  bool allowChange = false;

  static constexpr std::size_t Z_ORDER_TABLE_SIZE = 256;

 protected:
  std::vector<std::string> _buildedAnimations;
  bool _isPartial = false;
  std::vector<std::shared_ptr<FastBone>> _bones;
  std::vector<FastBone*> _boneList;
  std::unordered_map<std::string, FastBone*> _boneDic;
  // Owners by place (initSlotList / addSlot index); _slotList the filled ones.
  std::vector<std::shared_ptr<FastSlot>> _slots;
  std::vector<FastSlot*> _slotList;
  core::SlotDic _slotDic;
  std::vector<FastSlot*> slotHasChildArmatureList;
  bool _boneListMade = false;
  bool _slotListMade = false;

  // The draw-order table shared by all armatures (main thread only; empty
  // between passes).
  static std::array<FastSlot*, Z_ORDER_TABLE_SIZE> TEMP_Z_ORDER_LIST;
};

}  // namespace rig::fast
