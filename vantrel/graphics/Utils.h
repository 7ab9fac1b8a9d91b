#pragma once
#include <cstdint>
#include <map>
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

// A plain integer counter.
class Counter {
 public:
  void increment() { ++_value; }
  void decrement() { --_value; }
  int value() const { return _value; }
  void reset(int value) { _value = value; }

 private:
  int _value = 0;
};

class Utils {
 public:
  // Seconds on the display clock that drives the level (the current
  // juggler's accumulated time), 0 without one. Never the wall clock: what
  // is timed with it must replay the same way headless and in a window.
  static double GetTimerSeconds();
  // The same clock in whole milliseconds; 64 bits, since a clock in
  // milliseconds soon outgrows 32.
  static std::int64_t GetiTimer();
  // lower + (upper - lower) * r, r in [0, 1) from the general random source,
  // never the level's seeded generator.
  static float randRange(float lower, float upper);
  static float gradToRad(float grad);
  static float radToGrad(float rad);
  // Radians from a to b: atan2(b.y - a.y, b.x - a.x).
  static float getAngle(const foundation::geom::Point& a, const foundation::geom::Point& b);
  static float distance(int x1, int y1, int x2, int y2);
  static int intMin(int a, int b) { return a < b ? a : b; }
  static int intMax(int a, int b) { return a > b ? a : b; }
  // The decimal text with "0" in front up to minLength characters.
  static std::string intToStr(int value, int minLength);
  // To the nearest multiple of 5 (a remainder above 2 rounds up).
  static float round5(float loadSec);
  // To the nearest multiple of step, halves up. An integer part that is a
  // multiple of step answers 0; so does a step of 0, which has no multiples.
  static int roundTo(float value, int step);
  // The first part of exactly four characters, as a number; 0 without one.
  static int getYearSocial(const std::string& input, const std::string& delimiter);
  // The input cut to 1 / rountTo steps, towards zero.
  static float numberRoundTo(float input, int rountTo);
  // The global position of the first slot of the named bone, and the bone's
  // global x scale (armature coordinates); (0, 0) and 1 when there is none.
  static foundation::geom::Point getFastSlotPosition(rig::core::BaseArmature* armature, const std::string& boneName);
  static float getFastSlotScale(rig::core::BaseArmature* armature, const std::string& boneName);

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
