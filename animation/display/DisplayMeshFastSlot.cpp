/*
 * Drives one quad of a mesh sprite as the slot's display. updateDisplay selects the quad, which is
 * null for any other kind of object; addDisplayToContainer attaches it, switches it on and sets
 * its order, and removal just switches it off. In _cacheGeneratorMode the matrix and colour are
 * kept from the quad.
 */
#include "animation/display/DisplayMeshFastSlot.h"

#include "animation/core/BaseArmature.h"
#include "display/display/MeshDisplay.h"
#include "display/display/MeshSprite.h"

namespace rig::display {

void DisplayMeshFastSlot::dispose() {
  // The quads belong to the armature's mesh sprite and go with it.
  for (const auto& entry : _displayList)
    if (auto* armature = dynamic_cast<core::BaseArmature*>(entry.get())) armature->dispose();
  if (!_displayList.empty()) fast::FastSlot::dispose();
  _meshDisplay.reset();
}

void DisplayMeshFastSlot::updateDisplay(const std::shared_ptr<foundation::Object>& value) {
  _meshDisplay = std::dynamic_pointer_cast<lumen::display::MeshDisplay>(value);
}

std::int32_t DisplayMeshFastSlot::getDisplayIndex() const {
  // A hidden quad keeps its parent, so it still reports its index; -1 is left for no quad or one
  // without a parent.
  if (!_meshDisplay || _meshDisplay->parent == nullptr) return -1;
  return _meshDisplay->parent->getDisplayIndex(*_meshDisplay);
}

void DisplayMeshFastSlot::addDisplayToContainer(lumen::display::DisplayObject* container, std::int32_t index) {
  auto* sprite = dynamic_cast<lumen::display::MeshSprite*>(container);
  if (sprite == nullptr || !_meshDisplay) return;
  // Only a quad without a parent is added; one shown before needs just the switch and its order.
  if (_meshDisplay->parent == nullptr) sprite->add(_meshDisplay);
  _meshDisplay->active(true);
  sprite->setDisplayIndex(*_meshDisplay, index);
}

void DisplayMeshFastSlot::removeDisplayFromContainer() {
  if (_meshDisplay && _meshDisplay->parent != nullptr) _meshDisplay->active(false);
}

void DisplayMeshFastSlot::updateTransform() {
  if (!_cacheGeneratorMode && _meshDisplay) _meshDisplay->SetMatrix(*_globalTransformMatrix);
}

void DisplayMeshFastSlot::updateDisplayVisible(bool /*value*/) {}

void DisplayMeshFastSlot::updateDisplayColor(float alphaMultiplier, float redMultiplier, float greenMultiplier,
                                             float blueMultiplier, bool colorChanged) {
  // The base gets the colour even while recording; the quad does not.
  fast::FastSlot::updateDisplayColor(alphaMultiplier, redMultiplier, greenMultiplier, blueMultiplier, colorChanged);
  if (!_cacheGeneratorMode && _meshDisplay) _meshDisplay->setColor(redMultiplier, greenMultiplier, blueMultiplier, alphaMultiplier);
}

void DisplayMeshFastSlot::updateDisplayBlendMode(const std::string& /*value*/) {}

}  // namespace rig::display
