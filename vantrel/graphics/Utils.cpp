/*
 * Gathers small helpers for the display side: clock readings, random numbers, angles, rounding,
 * short text jobs and access to the slots of fast armatures. No helper keeps state of its own; the
 * clock is read from the current juggler and randomness from a shared source. The armature helpers
 * walk from armature to bone to slot and give a neutral answer at the first missing link.
 */
#include "vantrel/graphics/Utils.h"

#include <chrono>
#include <cmath>
#include <sstream>
#include <vector>

#include "animation/fast/FastArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "display/animation/Juggler.h"
#include "foundation/geom/Point.h"
#include "display/display/DisplayObject.h"
#include "foundation/misc/GlobalRandom.h"

namespace vantrel::graphics {

double Utils::GetTimerSeconds() {
  const lumen::animation::Juggler* juggler = lumen::animation::Juggler::current();
  return juggler != nullptr ? juggler->totalTime() : 0.0;
}

// Rounded to the nearest millisecond, not cut: 1.2346 s gives 1235.
std::int64_t Utils::GetiTimer() { return static_cast<std::int64_t>(std::llround(GetTimerSeconds() * 1000.0)); }

float Utils::randRange(float lower, float upper) {
  return lower + (upper - lower) * static_cast<float>(vantrel::misc::GlobalRandom::fraction());
}

float Utils::gradToRad(float grad) { return static_cast<float>(M_PI) * (grad / 180.f); }
float Utils::radToGrad(float rad) { return rad / static_cast<float>(M_PI) * 180.f; }

float Utils::distance(int x1, int y1, int x2, int y2) {
  const float dx = static_cast<float>(x1 - x2), dy = static_cast<float>(y1 - y2);
  return std::sqrt(dx * dx + dy * dy);
}

std::string Utils::intToStr(int value, int minLength) {
  std::string text = std::to_string(value);
  while (static_cast<int>(text.size()) < minLength) text.insert(text.begin(), '0');
  return text;
}

float Utils::round5(float loadSec) {
  // The limit is a remainder of 2, not half the step: 7 leaves 2 and gives 5, while 7.5 leaves 2.5
  // and gives 10.
  const float r = std::fmod(loadSec, 5.f);
  return r > 2 ? loadSec - r + 5 : loadSec - r;
}

int Utils::roundTo(float value, int step) {
  if (step == 0) return 0;
  const int whole = static_cast<int>(value);
  if (whole % step == 0) return 0;
  const int a = step * static_cast<int>(value / static_cast<float>(step));
  // Counts half steps above a, so the quotient is 0 or 1: for 13 and step 5, a is 10 and 3 / 2.5
  // cuts to 1, giving 15; for 12, 2 / 2.5 cuts to 0, giving 10.
  return a + step * static_cast<int>((value - static_cast<float>(a)) / (static_cast<float>(step) * 0.5f));
}

int Utils::getYearSocial(const std::string& input, const std::string& delimiter) {
  if (input.empty()) return 0;
  std::vector<std::string> parts;
  // An empty delimiter is found at each position without moving on, so the loop below would never
  // end; the whole input is one part instead.
  if (delimiter.empty()) {
    parts.push_back(input);
  } else {
    std::size_t from = 0;
    for (std::size_t at; (at = input.find(delimiter, from)) != std::string::npos; from = at + delimiter.size())
      parts.push_back(input.substr(from, at - from));
    // The text after the last delimiter: "12.05.1990" split at "." gets its year from here.
    parts.push_back(input.substr(from));
  }
  for (const std::string& part : parts)
    if (part.size() == 4) {
      // The first part of four characters settles the answer: if it does not start as a number the
      // result is 0, and later parts are not tried.
      try {
        return std::stoi(part);
      } catch (const std::exception&) {
        return 0;
      }
    }
  return 0;
}

float Utils::numberRoundTo(float input, int rountTo) {
  if (rountTo == 0) return 0;
  // With 10 as rountTo, 2.37 becomes 23.7, is cut to 23 and gives 2.3.
  return std::trunc(static_cast<float>(rountTo) * input) / static_cast<float>(rountTo);
}

foundation::geom::Point Utils::getFastSlotPosition(rig::core::BaseArmature* armature, const std::string& boneName) {
  // The cast gives null for a null armature as well as for one of another kind, so both end at (0,
  // 0).
  auto* fast = dynamic_cast<rig::fast::FastArmature*>(armature);
  rig::fast::FastBone* bone = fast ? fast->getBone(boneName) : nullptr;
  rig::fast::FastSlot* slot = bone ? bone->slot() : nullptr;
  if (!slot) return {0, 0};
  const auto& global = slot->global();
  return {global.x, global.y};
}

float Utils::getFastSlotScale(rig::core::BaseArmature* armature, const std::string& boneName) {
  auto* fast = dynamic_cast<rig::fast::FastArmature*>(armature);
  rig::fast::FastBone* bone = fast ? fast->getBone(boneName) : nullptr;
  // No slot is needed here: a bone without one still answers its own scale, though its position
  // above is (0, 0).
  return bone ? bone->global().scaleX : 1.f;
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
  // Must come before the disposal below, which would otherwise take down the very display that is
  // to stay.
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
