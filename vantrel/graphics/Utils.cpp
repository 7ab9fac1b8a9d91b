#include "vantrel/graphics/Utils.h"

#include "animation/fast/FastArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "display/animation/Juggler.h"
#include "display/display/DisplayObject.h"

namespace vantrel::graphics {

double Utils::GetTimerSeconds() {
  const lumen::animation::Juggler* juggler = lumen::animation::Juggler::current();
  return juggler != nullptr ? juggler->totalTime() : 0.0;
}

// Slot displays of fast armatures.
void Utils::replaceFastSlotDisplayObject(rig::fast::FastArmature* armature, const std::string& boneName,
                                         const std::shared_ptr<lumen::display::DisplayObject>& display,
                                         bool disposeOld) {
  if (!armature || armature->displayType != 0) return;
  rig::fast::FastBone* bone = armature->getBone(boneName);
  rig::fast::FastSlot* slot = bone ? bone->slot() : nullptr;
  if (!slot) return;
  lumen::display::DisplayObject* old = slot->display();
  if (display && old == display.get()) return;
  // Keep the old display alive past its removal from the slot.
  std::shared_ptr<lumen::display::DisplayObject> held =
      old ? old->sharedFromThis<lumen::display::DisplayObject>() : nullptr;
  if (display) display->alpha(old ? old->alpha() : 1.0f);
  slot->setDisplay(display);
  if (held && disposeOld) {
    held->removeFromParent(false);
    held->dispose();
  }
}

}  // namespace vantrel::graphics
