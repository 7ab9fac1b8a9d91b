/*
 * Shows a slot's current display by changing a display object inside its container. updateDisplay
 * picks the object, and a value of another kind leaves none, so that nothing is placed or drawn.
 * Removing only switches the scene object off, so adding it to the same container again merely
 * reorders it and switches it on. While _cacheGeneratorMode is set, transform, colour and blend
 * mode do not reach the display.
 */
#include "animation/display/DisplayFastSlot.h"

#include "animation/core/BaseArmature.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Quad.h"
#include "host/engine/SceneObject.h"

namespace rig::display {

DisplayFastSlot::DisplayFastSlot() { updateMatrix = false; }

void DisplayFastSlot::dispose() {
  for (const auto& entry : _displayList) {
    // Armatures are tested first so that a nested one is disposed as a whole; other display
    // objects are disposed directly, and entries of neither kind are passed over.
    if (auto* armature = dynamic_cast<core::BaseArmature*>(entry.get())) {
      armature->dispose();
    } else if (auto* object = dynamic_cast<lumen::display::DisplayObject*>(entry.get())) {
      object->dispose();
    }
  }
  if (!_displayList.empty()) fast::FastSlot::dispose();
  _displayObject.reset();
}

void DisplayFastSlot::updateDisplay(const std::shared_ptr<foundation::Object>& value) {
  _displayObject = std::dynamic_pointer_cast<lumen::display::DisplayObject>(value);
}

std::int32_t DisplayFastSlot::getDisplayIndex() const {
  if (!_displayObject || _displayObject->parent() == nullptr) return -1;
  return _displayObject->parent()->getChildIndex(_displayObject.get());
}

void DisplayFastSlot::addDisplayToContainer(lumen::display::DisplayObject* container, std::int32_t index) {
  auto* parent = dynamic_cast<lumen::display::DisplayObjectContainer*>(container);
  if (parent == nullptr || !_displayObject) return;
  if (_displayObject->parent() != parent) parent->addChild(_displayObject);
  parent->setChildIndex(_displayObject.get(), index);
  host::engine::SceneObject& scene = _displayObject->sceneObject();
  if (!scene.activeSelf()) scene.setActive(true);
}

void DisplayFastSlot::removeDisplayFromContainer() {
  if (_displayObject && _displayObject->parent() != nullptr) _displayObject->sceneObject().setActive(false);
}

void DisplayFastSlot::updateTransform() {
  if (_cacheGeneratorMode || !_displayObject) return;
  if (!updateMatrix) {
    _displayObject->transformationMatrix(*_globalTransformMatrix);
    return;
  }
  // The pivots are read before the matrix is set and written back after it, so that they outlast
  // the assignment; two zeros are not written back.
  const float pivotX = _displayObject->pivotX(), pivotY = _displayObject->pivotY();
  _displayObject->transformationMatrix(*_globalTransformMatrix);
  if (pivotX != 0 || pivotY != 0) {
    _displayObject->pivotX(pivotX);
    _displayObject->pivotY(pivotY);
  }
}

void DisplayFastSlot::updateDisplayVisible(bool /*value*/) {}

void DisplayFastSlot::updateDisplayColor(float alphaMultiplier, float redMultiplier, float greenMultiplier,
                                         float blueMultiplier, bool colorChanged) {
  fast::FastSlot::updateDisplayColor(alphaMultiplier, redMultiplier, greenMultiplier, blueMultiplier, colorChanged);
  if (_cacheGeneratorMode || !_displayObject) return;
  _displayObject->alpha(alphaMultiplier);
  if (auto* quad = dynamic_cast<lumen::display::Quad*>(_displayObject.get())) {
    // The fraction is cut off and just the low eight bits are kept: 0.5 gives 127, and 1.5 gives
    // 382, which wraps to 126. Red 1, green 0.5 and blue 0 pack to 0xff7f00.
    const auto channel = [](float m) { return static_cast<std::uint32_t>(static_cast<int>(m * 255)) & 0xff; };
    quad->color(channel(redMultiplier) << 16 | channel(greenMultiplier) << 8 | channel(blueMultiplier));
  }
}

void DisplayFastSlot::updateDisplayBlendMode(const std::string& value) {
  if (!_cacheGeneratorMode && _displayObject) _displayObject->blendMode(value);
}

}  // namespace rig::display
