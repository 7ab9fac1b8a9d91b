#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "animation/fast/FastRigObject.h"
#include "animation/objects/RigTransform.h"
#include "foundation/geom/Point.h"

namespace lumen::display {
class DisplayObject;
}
namespace rig::objects {
class BoneData;
class Frame;
class ParentTransformObject;
}  // namespace rig::objects
namespace rig::core {
class BaseAnimationState;
}

namespace rig::fast {

class FastSlot;
class FastTimelineState;

// A node of the armature's transform tree. Recomputed only in passes after
// it was invalidated or its parent was recomputed (the _needUpdate counter).
class FastBone : public FastRigObject {
 public:
  static std::shared_ptr<FastBone> initWithBoneData(const objects::BoneData& data);

  void dispose() override;
  void setVisible(bool value) override;
  virtual objects::ParentTransformObject* updateGlobal();
  virtual const std::vector<FastBone*>& getBones() const { return boneList; }
  virtual std::vector<FastBone*> getBonesCopy() const { return boneList; }
  virtual const std::vector<FastSlot*>& getSlots() const { return slotList; }
  virtual std::vector<FastSlot*> getSlotsCopy() const { return slotList; }
  // Null or a slot of another bone (for removal) throws ArgumentError.
  virtual void addSlot(FastSlot* slot);
  virtual void removeSlot(FastSlot* slot);
  virtual void invalidUpdate() { _needUpdate = 2; }
  virtual objects::ParentTransformObject* calculateParentTransform();
  virtual void calculateRelativeParentTransform();
  virtual void update(bool force = false);
  virtual void hideSlots();
  virtual void arriveAtFrame(objects::Frame* frame, core::BaseAnimationState* animationState);
  virtual core::BaseArmature* childArmature() const;
  virtual lumen::display::DisplayObject* display() const;
  virtual void setDisplay(std::shared_ptr<foundation::Object> value);
  virtual FastSlot* slot() const { return slotList.empty() ? nullptr : slotList.front(); }

  const objects::RigTransform& origin() const { return *_origin; }
  objects::RigTransform& global() { return _global; }
  void blendingTimeline();
  int needUpdate() const { return _needUpdate; }
  const foundation::geom::Point& tweenPivot() const { return _tweenPivot; }
  FastTimelineState* timelineState() const { return _timelineState; }
  void setTimelineState(FastTimelineState* value) { _timelineState = value; }

  std::vector<FastSlot*> slotList;
  std::vector<FastBone*> boneList;
  std::int32_t tempBoneLevel = 0;
  bool inheritRotation = true;
  bool inheritScale = true;
  bool inheritTranslation = true;

 protected:
  FastTimelineState* _timelineState = nullptr;
  std::int32_t _needUpdate = 2;
  foundation::geom::Point _tweenPivot;
  objects::RigTransform _global;
  // The bone data's own transform; identity until bound.
  std::shared_ptr<objects::RigTransform> _origin = std::make_shared<objects::RigTransform>();

  // Scratch for a parent transform with some inheritance off (main thread only).
  static objects::RigTransform _tempParentGlobalTransform;
  static foundation::geom::Matrix _tempParentGlobalTransformMatrix;
};

}  // namespace rig::fast
