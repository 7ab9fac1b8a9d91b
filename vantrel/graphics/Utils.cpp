#include "vantrel/graphics/Utils.h"

#include <cmath>

#include "animation/fast/FastArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "display/animation/Juggler.h"
#include "foundation/geom/Point.h"
#include "display/display/DisplayObject.h"

namespace vantrel::graphics {

double Utils::GetTimerSeconds() {
  const lumen::animation::Juggler* juggler = lumen::animation::Juggler::current();
  return juggler != nullptr ? juggler->totalTime() : 0.0;
}

float Utils::getAngle(const foundation::geom::Point& a, const foundation::geom::Point& b) {
  return std::atan2(b.y - a.y, b.x - a.x);
}

// Slot displays of fast armatures.
std::shared_ptr<lumen::display::DisplayObject> Utils::replaceFastSlotDisplayObject(
    rig::core::BaseArmature* armature, const std::string& boneName,
    const std::shared_ptr<lumen::display::DisplayObject>& display, bool disposeOld) {
  auto* fast = dynamic_cast<rig::fast::FastArmature*>(armature);
  if (!fast || fast->displayType != 0) return nullptr;
  rig::fast::FastBone* bone = fast->getBone(boneName);
  rig::fast::FastSlot* slot = bone ? bone->slot() : nullptr;
  if (!slot) return nullptr;
  // Held here, so the old display outlives its removal from the slot.
  std::shared_ptr<lumen::display::DisplayObject> old =
      std::dynamic_pointer_cast<lumen::display::DisplayObject>(slot->currentDisplay());
  if (display && old == display) return nullptr;
  if (display) display->alpha(old ? old->alpha() : 1.0f);
  slot->setDisplay(display);
  if (old && disposeOld) {
    old->removeFromParent(true);
    return nullptr;
  }
  return old;
}

}  // namespace vantrel::graphics
