#pragma once
#include <memory>
#include <string>

namespace lumen::display {
class DisplayObject;
}
namespace rig::fast {
class FastArmature;
}

namespace vantrel::graphics {

class Utils {
 public:
  // Seconds on the display clock that drives the level (the current
  // juggler's accumulated time), 0 without one. Never the wall clock: what
  // is timed with it must replay the same way headless and in a window.
  static double GetTimerSeconds();

  // Slot displays of fast armatures (conveyor lamps, motion portal texts).
  // Puts the display into the first slot of the named bone in place of its
  // present display (nothing when it already shows it) with the old one's
  // alpha (1 without one); the old display is removed and, with disposeOld,
  // disposed. Only for armatures of display type 0; a missing bone or slot
  // does nothing. A null display empties the slot.
  static void replaceFastSlotDisplayObject(rig::fast::FastArmature* armature, const std::string& boneName,
                                           const std::shared_ptr<lumen::display::DisplayObject>& display,
                                           bool disposeOld = false);
};

}  // namespace vantrel::graphics
