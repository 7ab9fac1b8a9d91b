/*
 * Works out a bone's global transform and matrix from its origin, its timeline's offset and its
 * parent. The parent must be updated earlier in the same pass, because update reads its counter,
 * transform and matrix. update first copies the timeline's pivot for the slots to read, then
 * updateGlobal builds the local pose and moves it into the parent's space. The bone also keeps its
 * slot list and the slots' parent pointers in step, and answers display calls through the first
 * slot.
 */
#include "animation/fast/FastBone.h"

#include <algorithm>

#include "animation/core/BaseArmature.h"
#include "animation/events/FrameEvent.h"
#include "animation/fast/FastSlot.h"
#include "animation/fast/FastTimelineState.h"
#include "animation/objects/BoneData.h"
#include "animation/objects/Frame.h"
#include "animation/objects/ParentTransformObject.h"
#include "animation/utils/TransformUtil.h"
#include "display/display/DisplayObject.h"
#include "foundation/errors/ArgumentError.h"

namespace rig::fast {

using objects::ParentTransformObject;

objects::RigTransform FastBone::_tempParentGlobalTransform;
foundation::geom::Matrix FastBone::_tempParentGlobalTransformMatrix;

// The origin is shared with the data, not copied, so a write through it would change the data too.
// This is why dispose puts a new object in its place instead of resetting the old one.
std::shared_ptr<FastBone> FastBone::initWithBoneData(const objects::BoneData& data) {
  auto bone = std::make_shared<FastBone>();
  bone->_name = data.name;
  bone->inheritRotation = data.inheritRotation;
  bone->inheritScale = data.inheritScale;
  if (data.transform != nullptr) bone->_origin = data.transform;
  return bone;
}

void FastBone::dispose() {
  FastRigObject::dispose();
  _global = objects::RigTransform();
  _origin = std::make_shared<objects::RigTransform>();
  _timelineState = nullptr;
  _tweenPivot = foundation::geom::Point();
}

void FastBone::setVisible(bool value) {
  if (value == _visible) return;
  _visible = value;
  // The slots whose parent is this bone are exactly its slot list.
  for (FastSlot* slot : slotList) slot->updateDisplayVisible(value);
}

void FastBone::addSlot(FastSlot* slot) {
  if (slot == nullptr) throw foundation::errors::ArgumentError("");
  // The old bone lets go first, because removeSlot ends by clearing the parent that is set below.
  // A slot already on this bone moves to the end of the list.
  if (slot->parent() != nullptr) slot->parent()->removeSlot(slot);
  slotList.push_back(slot);
  slot->setParent(this);
}

void FastBone::removeSlot(FastSlot* slot) {
  auto it = std::find(slotList.begin(), slotList.end(), slot);
  if (slot == nullptr || it == slotList.end()) throw foundation::errors::ArgumentError("");
  slotList.erase(it);
  slot->setParent(nullptr);
}

void FastBone::calculateRelativeParentTransform() {
  _global.copy(*_origin);
  if (_timelineState != nullptr) _global.add(_timelineState->transform());
}

// Gives the parent transform this bone should apply, or null if it has no parent or inherits
// nothing. The parent's own values are used while a switched-off inheritance makes no difference,
// such as scale off under a parent scaled 1. Under a parent scaled 2, a scratch copy gets scale 1
// and a fresh matrix. All bones share that scratch, so the result must be used before the next
// call.
ParentTransformObject* FastBone::calculateParentTransform() {
  if (_parent == nullptr) return nullptr;
  const objects::RigTransform& p = _parent->_global;
  bool useScratch = false;
  if (!inheritTranslation) {
    if (!inheritRotation && !inheritScale) return nullptr;
    if (p.x != 0 || p.y != 0) useScratch = true;
  }
  if (!useScratch && (inheritRotation || (p.skewX == 0 && p.skewY == 0)) &&
      (inheritScale || (p.scaleX == 1 && p.scaleY == 1))) {
    return ParentTransformObject::helper.setTo(&p, _parent->_globalTransformMatrix);
  }
  _tempParentGlobalTransform.copy(p);
  if (!inheritTranslation) _tempParentGlobalTransform.x = _tempParentGlobalTransform.y = 0;
  if (!inheritScale) _tempParentGlobalTransform.scaleX = _tempParentGlobalTransform.scaleY = 1;
  if (!inheritRotation) _tempParentGlobalTransform.skewX = _tempParentGlobalTransform.skewY = 0;
  utils::TransformUtil::transformToMatrix(_tempParentGlobalTransform, _tempParentGlobalTransformMatrix);
  return ParentTransformObject::helper.setTo(&_tempParentGlobalTransform, &_tempParentGlobalTransformMatrix);
}

ParentTransformObject* FastBone::updateGlobal() {
  calculateRelativeParentTransform();
  ParentTransformObject* holder = calculateParentTransform();
  if (holder != nullptr) {
    const objects::RigTransform& p = *holder->parentGlobalTransform;
    const foundation::geom::Matrix& m = *holder->parentGlobalTransformMatrix;
    // Both coordinates are read before either is written, as each result needs both old values.
    // With a = 2, c = 0 and tx = 10, a local x of 5 becomes 20.
    const float x = _global.x;
    const float y = _global.y;
    _global.x = m.a * x + m.c * y + m.tx;
    _global.y = m.b * x + m.d * y + m.ty;
    if (inheritRotation) {
      _global.skewX += p.skewX;
      _global.skewY += p.skewY;
    }
    if (inheritScale) {
      _global.scaleX *= p.scaleX;
      _global.scaleY *= p.scaleY;
    }
  }
  utils::TransformUtil::transformToMatrix(_global, *_globalTransformMatrix);
  return holder;
}

void FastBone::update(bool force) {
  // The counter stays at 1 for the rest of a pass in which the bone was recomputed, which tells
  // children and slots to follow. invalidUpdate sets 2: this pass takes it to 1 and computes, the
  // next takes it to 0 and returns, unless forced or the parent was recomputed.
  --_needUpdate;
  if (_needUpdate <= 0 && !force && (_parent == nullptr || _parent->_needUpdate < 1)) return;
  _needUpdate = 1;
  if (_timelineState != nullptr) {
    _tweenPivot.x = _timelineState->pivot().x;
    _tweenPivot.y = _timelineState->pivot().y;
  }
  if (ParentTransformObject* holder = updateGlobal()) holder->release();
}

void FastBone::hideSlots() {
  for (FastSlot* slot : slotList) slot->hideSlots();
}

void FastBone::arriveAtFrame(objects::Frame* frame, core::BaseAnimationState* animationState) {
  if (frame == nullptr || frame->event.empty() || armature == nullptr) return;
  // Checked before the event is built, so frame labels nobody listens for cost no allocation.
  if (!armature->hasEventListener(events::FrameEvent::BONE_FRAME_EVENT)) return;
  auto event = std::make_shared<events::FrameEvent>(events::FrameEvent::BONE_FRAME_EVENT);
  event->bone = this;
  event->animationState = animationState;
  event->frameLabel = frame->event;
  armature->addEvent(std::move(event));
}

core::BaseArmature* FastBone::childArmature() const {
  FastSlot* first = slot();
  return first != nullptr ? first->childArmature() : nullptr;
}

lumen::display::DisplayObject* FastBone::display() const {
  FastSlot* first = slot();
  return first != nullptr ? first->display() : nullptr;
}

void FastBone::setDisplay(std::shared_ptr<foundation::Object> value) {
  if (FastSlot* first = slot()) first->setDisplay(std::move(value));
}

void FastBone::blendingTimeline() {
  if (_timelineState != nullptr) _tweenPivot = _timelineState->pivot();
}

}  // namespace rig::fast
