/*
 * Chooses which entry of a display list is shown and works out its matrix, tint and depth. In live
 * play the timeline calls arriveAtFrame, and update places the display once the bone has been
 * updated. In cached play useCacheFrame picks a frame and updateByCache applies it; both ways
 * share _globalTransformMatrix and _frameCache. A change of display runs clearCurrentDisplay, then
 * moves the index or the list entry, then runs initCurrentDisplay, handing on the place in the
 * container. Work on the container itself is left to overrides.
 */
#include "animation/fast/FastSlot.h"

#include <cmath>

#include "animation/cache/SlotFrameCache.h"
#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/objects/DisplayData.h"
#include "animation/objects/SlotData.h"
#include "animation/objects/SlotFrame.h"
#include "animation/utils/TransformUtil.h"
#include "display/display/DisplayObject.h"
#include "foundation/Cc.h"
#include "foundation/errors/ArgumentError.h"
#include "foundation/errors/IllegalOperationError.h"

namespace rig::fast {

namespace {
[[noreturn]] void abstractMethod() {
  throw foundation::errors::IllegalOperationError("Abstract method needs to be implemented in subclass!");
}
}  // namespace

objects::RigTransform FastSlot::_tempGlobalTransform;

void FastSlot::dispose() {
  if (_displayList.empty() && _displayDataList.empty() && _currentDisplay == nullptr) return;
  FastRigObject::dispose();
  _displayDataList.clear();
  _displayList.clear();
  _currentDisplay.reset();
}

void FastSlot::setVisible(bool value) {
  if (value == _visible) return;
  _visible = value;
  updateDisplayVisible(value);
}

void FastSlot::initWithSlotData(const objects::SlotData& data) {
  _name = data.name;
  setBlendMode(data.blendMode);
  _originZOrder = data.zOrder;
  _displayDataList = data.displayDataList();
  _originDisplayIndex = data.displayIndex;
}

void FastSlot::update() {
  // After the bone's own update, a counter above 0 means it was recomputed in this pass; otherwise
  // the slot's matrix still holds.
  if (_parent == nullptr || _parent->needUpdate() <= 0) return;
  // Still on a recorded frame: the live pose goes into the slot's own matrix,
  // never into the frame every armature of the cache shows.
  if (!usesOwnMatrix()) switchTransformToBackup();
  foundation::geom::Matrix& m = *_globalTransformMatrix;
  if (_originMatrix != nullptr) {
    m = *_originMatrix;
  } else {
    m.identity();
  }
  // The pivot is added before the bone's matrix is joined on, so it lies in the bone's space and
  // turns and scales with it.
  m.tx += _parent->tweenPivot().x;
  m.ty += _parent->tweenPivot().y;
  m.concat(*_parent->globalTransformMatrix());
  updateTransform();
}

// Returns the place the display had in its container, read before the removal, so that a
// replacement can go in at the same depth.
std::int32_t FastSlot::clearCurrentDisplay() {
  if (hasChildArmature) {
    if (core::BaseArmature* child = childArmature()) child->resetAnimation();
  }
  if (_isColorChanged) updateDisplayColor(1, 1, 1, 1, true);
  const std::int32_t place = getDisplayIndex();
  removeDisplayFromContainer();
  return place;
}

void FastSlot::changeDisplayIndex(std::int32_t index) {
  if (index >= 0 && (static_cast<std::size_t>(index) >= _displayDataList.size() ||
                     static_cast<std::size_t>(index) >= _displayList.size())) {
    // Data out of step with its slot: show nothing rather than read past the list.
    if (!_displayIndexWarned) {
      _displayIndexWarned = true;
      ::Cc::warn("Slot ", _name, ": display index ", index, " beyond its ", _displayList.size(),
                           " displays");
    }
    index = -1;
  }
  if (index == _currentDisplayIndex) return;
  // The old display is taken down while the index still points at it, because clearCurrentDisplay
  // finds the child armature through that index. A place of -1 tells initCurrentDisplay that
  // nothing was shown before.
  const std::int32_t place = _currentDisplayIndex < 0 ? -1 : clearCurrentDisplay();
  _currentDisplayIndex = index;
  if (index >= 0) {
    _originMatrix = _displayDataList[index] != nullptr ? _displayDataList[index]->transformMatrix.get() : nullptr;
    initCurrentDisplay(place);
  }
}

void FastSlot::initCurrentDisplay(std::int32_t place) {
  if (_currentDisplayIndex < 0 || static_cast<std::size_t>(_currentDisplayIndex) >= _displayList.size()) return;
  const std::shared_ptr<foundation::Object>& entry = _displayList[_currentDisplayIndex];
  auto* child = dynamic_cast<core::BaseArmature*>(entry.get());
  // For a nested armature its display object is what gets shown, while the list keeps the armature
  // itself for childArmature to find.
  std::shared_ptr<foundation::Object> shown = child != nullptr ? child->displayObject() : entry;
  _currentDisplay = shown;
  updateDisplay(shown);
  if (shown == nullptr || armature == nullptr) return;
  // A replacement takes over the old place and leaves the draw order as it was; a display that
  // appears from nothing has no place yet, so the armature is told the order changed.
  if (place == -1) armature->setSlotsZOrderChanged();
  addDisplayToContainer(armature->display(), place);
  if (!_blendMode.empty()) updateDisplayBlendMode(_blendMode);
  if (_isColorChanged) {
    updateDisplayColor(_colorTransform.alphaMultiplier, _colorTransform.redMultiplier,
                       _colorTransform.greenMultiplier, _colorTransform.blueMultiplier, true);
  }
  updateTransform();
  if (child != nullptr && child->animation() != nullptr) {
    const core::BaseAnimation* own = armature->animation();
    const std::string current = own != nullptr ? own->lastAnimationName() : std::string();
    // A nested armature follows its owner into the animation of the same name if it has one;
    // otherwise it just gets play().
    if (!current.empty() && child->animation()->hasAnimation(current)) {
      child->animation()->gotoAndPlay(current);
    } else {
      child->animation()->play();
    }
  }
}

// Swaps the entry under the current index, growing the list if needed: at index 2 a list of one
// entry becomes three long, with an empty entry at 1. With an index below 0 the value is not
// stored and nothing is put up.
void FastSlot::changeSlotDisplay(std::shared_ptr<foundation::Object> value) {
  const std::int32_t place = clearCurrentDisplay();
  if (_currentDisplayIndex >= 0) {
    if (static_cast<std::size_t>(_currentDisplayIndex) >= _displayList.size()) {
      _displayList.resize(static_cast<std::size_t>(_currentDisplayIndex) + 1);
    }
    _displayList[_currentDisplayIndex] = std::move(value);
  }
  initCurrentDisplay(place);
}

// With nothing shown the list is simply replaced. Otherwise the entries under the current index
// are compared, so that a display found in both lists at that index is not taken down and put up
// again.
void FastSlot::setDisplayList(const DisplayList& value) {
  if (value.empty()) throw foundation::errors::ArgumentError("");
  if (_currentDisplayIndex < 0) {
    _displayList = value;
    return;
  }
  const std::size_t i = static_cast<std::size_t>(_currentDisplayIndex);
  std::shared_ptr<foundation::Object> old = i < _displayList.size() ? _displayList[i] : nullptr;
  _displayList = value;
  std::shared_ptr<foundation::Object> now = i < _displayList.size() ? _displayList[i] : nullptr;
  if (now != old) {
    _displayList[i] = old;  // changeSlotDisplay takes the old one down first
    changeSlotDisplay(now);
  }
}

lumen::display::DisplayObject* FastSlot::display() const {
  return dynamic_cast<lumen::display::DisplayObject*>(_currentDisplay.get());
}

void FastSlot::setDisplay(std::shared_ptr<foundation::Object> value) {
  // changeSlotDisplay stores a value only at an index of 0 or more, so a slot that shows nothing
  // is first moved to entry 0.
  if (_currentDisplayIndex < 0) _currentDisplayIndex = 0;
  const std::size_t i = static_cast<std::size_t>(_currentDisplayIndex);
  if (i < _displayList.size() && _displayList[i] == value) return;
  changeSlotDisplay(std::move(value));
}

core::BaseArmature* FastSlot::childArmature() const {
  if (_currentDisplayIndex < 0 || static_cast<std::size_t>(_currentDisplayIndex) >= _displayList.size()) {
    return nullptr;
  }
  return dynamic_cast<core::BaseArmature*>(_displayList[_currentDisplayIndex].get());
}

void FastSlot::setChildArmature(std::shared_ptr<core::BaseArmature> value) { setDisplay(std::move(value)); }

void FastSlot::setZOrder(float value) {
  if (value == zOrder()) return;
  // Solved from the sum in zOrder(): with an origin of 3 and a tween part of 1, asking for 10
  // stores an offset of 6. The offset stays when a later frame changes the tween part, so the
  // total then moves by the same amount.
  _offsetZOrder = value - static_cast<float>(_originZOrder) - _tweenZOrder;
  if (armature != nullptr) armature->setSlotsZOrderChanged();
}

void FastSlot::setBlendMode(const std::string& value) {
  if (value == _blendMode) return;
  _blendMode = value;
  updateDisplayBlendMode(value);
}

void FastSlot::updateDisplay(const std::shared_ptr<foundation::Object>&) { abstractMethod(); }
std::int32_t FastSlot::getDisplayIndex() const { abstractMethod(); }
void FastSlot::addDisplayToContainer(lumen::display::DisplayObject*, std::int32_t) { abstractMethod(); }
void FastSlot::removeDisplayFromContainer() { abstractMethod(); }
void FastSlot::updateTransform() { abstractMethod(); }
void FastSlot::updateDisplayVisible(bool) { abstractMethod(); }
void FastSlot::updateDisplayBlendMode(const std::string&) { abstractMethod(); }

// Unlike the abstract operations above, this one does its work here: it records the tint that
// initCurrentDisplay applies to a new display and that updateByCache and the timeline compare
// with.
void FastSlot::updateDisplayColor(float alphaMultiplier, float redMultiplier, float greenMultiplier,
                                  float blueMultiplier, bool colorChanged) {
  _colorTransform.alphaMultiplier = alphaMultiplier;
  _colorTransform.redMultiplier = redMultiplier;
  _colorTransform.greenMultiplier = greenMultiplier;
  _colorTransform.blueMultiplier = blueMultiplier;
  _isColorChanged = colorChanged;
}

void FastSlot::arriveAtFrame(objects::SlotFrame* frame, core::BaseAnimationState* /*animationState*/) {
  if (frame == nullptr) return;
  // The display is changed first, so that the frame's visibility and action reach the new display
  // and its child armature instead of the old one.
  changeDisplayIndex(frame->displayIndex);
  updateDisplayVisible(frame->visible);
  // A NaN depth or a hidden frame leaves the current depth in place, and the armature hears only
  // of a real change.
  if (frame->displayIndex >= 0 && !std::isnan(frame->zOrder) && frame->zOrder != _tweenZOrder) {
    _tweenZOrder = frame->zOrder;
    if (armature != nullptr) armature->setSlotsZOrderChanged();
  }
  if (!frame->action.empty()) {
    core::BaseArmature* child = childArmature();
    if (child != nullptr && child->animation() != nullptr) child->animation()->gotoAndPlay(frame->action);
  }
}

void FastSlot::hideSlots() {
  changeDisplayIndex(-1);
  removeDisplayFromContainer();
  // A slot playing from a cache is switched to the empty frame; a live slot keeps its null.
  if (_frameCache != nullptr) _frameCache = &cache::SlotFrameCache::emptyFrameCache();
}

void FastSlot::switchTransformToBackup() {
  _globalTransformMatrix = &_ownMatrix;
  _frameCache = nullptr;
}

void FastSlot::updateByCache() {
  if (_frameCache == nullptr) _frameCache = &cache::SlotFrameCache::emptyFrameCache();
  const cache::SlotFrameCache* frame = _frameCache->asSlotFrame();
  if (frame == nullptr) frame = &cache::SlotFrameCache::emptyFrameCache();
  // The slot now points into the cache, so the frame must stay alive until another matrix is
  // chosen, and nothing may write through this pointer.
  _globalTransformMatrix = &_frameCache->globalTransformMatrix;
  updateTransform();
  changeDisplayIndex(frame->displayIndex);
  const objects::ColorTransformLite* c = frame->colorTransform.get();
  // Ends here if the tint already matches: none in the frame and none on the slot, or equal values
  // on a slot flagged as tinted. A slot at alpha 0.5 whose frame has no tint goes on and is set
  // back to 1.
  if (c == nullptr ? !_isColorChanged
                   : _isColorChanged && c->alphaMultiplier == _colorTransform.alphaMultiplier &&
                         c->redMultiplier == _colorTransform.redMultiplier &&
                         c->greenMultiplier == _colorTransform.greenMultiplier &&
                         c->blueMultiplier == _colorTransform.blueMultiplier) {
    return;
  }
  if (c == nullptr) {
    updateDisplayColor(1, 1, 1, 1, false);
  } else {
    updateDisplayColor(c->alphaMultiplier, c->redMultiplier, c->greenMultiplier, c->blueMultiplier, true);
  }
}

void FastSlot::useCacheFrame(std::int32_t index) {
  // An index outside the recorded frames, or a gap among them, selects the empty frame, so
  // _frameCache is not null afterwards. Nothing changes on screen until updateByCache runs.
  if (frameCaches != nullptr && index >= 0 && static_cast<std::size_t>(index) < frameCaches->size() &&
      (*frameCaches)[static_cast<std::size_t>(index)] != nullptr) {
    _frameCache = (*frameCaches)[static_cast<std::size_t>(index)].get();
  } else {
    _frameCache = &cache::SlotFrameCache::emptyFrameCache();
  }
}

std::int32_t FastSlot::drawnDisplayIndex() const {
  if (_frameCache != nullptr) {
    if (const cache::SlotFrameCache* frame = _frameCache->asSlotFrame()) return frame->displayIndex;
  }
  return _currentDisplayIndex;
}

void FastSlot::resetToOrigin() {
  changeDisplayIndex(_originDisplayIndex);
  updateDisplayColor(1, 1, 1, 1, true);
}

// Read back from the matrix in use, so it follows a cached frame as well as the live pose.
const objects::RigTransform& FastSlot::global() const {
  utils::TransformUtil::matrixToTransform(*_globalTransformMatrix, _tempGlobalTransform, false, false);
  return _tempGlobalTransform;
}

}  // namespace rig::fast
