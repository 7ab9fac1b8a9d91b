#pragma once
#include <memory>

#include "animation/fast/FastSlot.h"

namespace lumen::display {
class MeshDisplay;
}

namespace rig::display {

// The slot of a mesh armature (display types 1 and 2): its displays are
// quads of the armature's mesh sprite. A hidden quad keeps its place in the
// sprite, switched off; quads have no blend mode of their own.
class DisplayMeshFastSlot : public fast::FastSlot {
 public:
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

  lumen::display::MeshDisplay* meshDisplay() const { return _meshDisplay.get(); }

 private:
  std::shared_ptr<lumen::display::MeshDisplay> _meshDisplay;
};

}  // namespace rig::display
