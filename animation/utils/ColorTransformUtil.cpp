/*
 * Subtracts, compares and copies colours by their four multipliers.
 */
#include "animation/utils/ColorTransformUtil.h"

namespace rig::utils {

using objects::ColorTransformLite;

const ColorTransformLite ColorTransformUtil::originalColor;
// One writable object shared by all users, so its contents last only until the next write.
ColorTransformLite ColorTransformUtil::temp;

// Each field is read before the same field is written, so out may be c1 or c2 itself.
void ColorTransformUtil::minus(const ColorTransformLite& c1, const ColorTransformLite& c2, ColorTransformLite& out) {
  out.alphaMultiplier = c1.alphaMultiplier - c2.alphaMultiplier;
  out.redMultiplier = c1.redMultiplier - c2.redMultiplier;
  out.greenMultiplier = c1.greenMultiplier - c2.greenMultiplier;
  out.blueMultiplier = c1.blueMultiplier - c2.blueMultiplier;
}

// Exact comparison without tolerance; a NaN multiplier makes a colour unequal even to itself.
bool ColorTransformUtil::isEqual(const ColorTransformLite& c1, const ColorTransformLite& c2) {
  return c1.alphaMultiplier == c2.alphaMultiplier && c1.redMultiplier == c2.redMultiplier &&
         c1.greenMultiplier == c2.greenMultiplier && c1.blueMultiplier == c2.blueMultiplier;
}

std::shared_ptr<ColorTransformLite> ColorTransformUtil::cloneColor(const ColorTransformLite& c) {
  return std::make_shared<ColorTransformLite>(c);
}

}  // namespace rig::utils
