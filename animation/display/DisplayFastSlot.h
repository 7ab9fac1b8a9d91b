#pragma once
#include <memory>

#include "animation/fast/FastSlot.h"

namespace rig::display {

// The slot of a sprite armature (display type 0): its displays are display
// objects in the armature's sprite. A hidden display stays in its container
// with its scene object switched off.
class DisplayFastSlot : public fast::FastSlot {
 public:
  DisplayFastSlot();

  void dispose() override;
  void updateDisplay(const std::shared_ptr<foundation::Object>& value) override;
  std::int32_t getDisplayIndex() const override;
  void addDisplayToContainer(lumen::display::DisplayObject* container, std::int32_t index) override;
  void removeDisplayFromContainer() override;
  void updateTransform() override;
  void updateDisplayVisible(bool value) override;
  void updateDisplayColor(float alphaMultiplier, float redMultiplier, float greenMultiplier, float blueMultiplier,
                          bool colorChanged) override;
  void updateDisplayBlendMode(const std::string& value) override;

  lumen::display::DisplayObject* displayObject() const { return _displayObject.get(); }

 private:
  std::shared_ptr<lumen::display::DisplayObject> _displayObject;
};

}  // namespace rig::display
