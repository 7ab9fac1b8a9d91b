#pragma once
#include <memory>
#include <string>

namespace lumen::display {
class DisplayObject;
}
namespace rig::core {
class BaseArmature;
}

namespace foundation::geom {
class Point;
}

namespace vantrel::graphics {

class Utils {
 public:
  // Seconds on the display clock that drives the level (the current
  // juggler's accumulated time), 0 without one. Never the wall clock: what
  // is timed with it must replay the same way headless and in a window.
  static double GetTimerSeconds();
  // Radians from a to b: atan2(b.y - a.y, b.x - a.x).
  static float getAngle(const foundation::geom::Point& a, const foundation::geom::Point& b);

  // Slot displays of fast armatures (drop views' thumbnails, conveyor lamps,
  // motion portal texts): puts the display into the first slot of the named
  // bone of a fast armature of display type 0 in place of its present display
  // (nothing when it already shows it), with the old one's alpha (1 without
  // one); a null display empties the slot. The old display is disposed when
  // asked, else it is answered so that the caller can put it back. Any other
  // armature, an unknown bone or a bone without a slot is skipped.
  static std::shared_ptr<lumen::display::DisplayObject> replaceFastSlotDisplayObject(
      rig::core::BaseArmature* armature, const std::string& boneName,
      const std::shared_ptr<lumen::display::DisplayObject>& display, bool disposeOld = false);
};

}  // namespace vantrel::graphics
