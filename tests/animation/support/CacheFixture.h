#pragma once
// Armatures built straight from parsed data for the frame-cache tests, with
// slots that do no display work.
#include <memory>
#include <string>

#include "animation/core/BaseAnimation.h"
#include "animation/fast/FastArmature.h"
#include "animation/fast/FastSlot.h"
#include "animation/objects/ArmatureData.h"
#include "animation/support/SlotsFromData.h"
#include "display/display/MeshSprite.h"

namespace cachetest {

class Slot : public rig::fast::FastSlot {
 public:
  void updateDisplay(const std::shared_ptr<foundation::Object>&) override {}
  std::int32_t getDisplayIndex() const override { return 0; }
  void addDisplayToContainer(lumen::display::DisplayObject*, std::int32_t index) override {
    if (index == -1) ++drawOrderAdds;
  }
  void removeDisplayFromContainer() override {}
  void updateTransform() override { ++transforms; }
  void updateDisplayVisible(bool) override {}
  void updateDisplayBlendMode(const std::string&) override {}
  int transforms = 0;
  int drawOrderAdds = 0;
};

// Display type 0 shows in a plain container (none needed here), type 1 in a
// mesh sprite sized for the armature's displays (an engine must be installed).
inline std::shared_ptr<rig::fast::FastArmature> build(const std::shared_ptr<rig::objects::ArmatureData>& data,
                                                      int displayType = 0) {
  std::shared_ptr<lumen::display::DisplayObject> display;
  if (displayType == 1) {
    auto mesh = std::make_shared<lumen::display::MeshSprite>();
    mesh->initMesh(data->getTotalObjectCount());
    display = mesh;
  }
  auto armature = std::make_shared<rig::fast::FastArmature>(display);
  armature->displayType = displayType;
  armature->name = data->name;
  armature->setArmatureData(data);
  armature->animation()->setAnimationDataList(data->animationDataList());
  armature->animation()->setAnimationDataObj(data->animationDataObj());
  armature->buildFastBones(nullptr);
  armature->initSlotList(data->slotDataList().size());
  animtest::addSlotsFromData<Slot>(*armature, *data);
  armature->advanceTime(0);
  return armature;
}

}  // namespace cachetest
