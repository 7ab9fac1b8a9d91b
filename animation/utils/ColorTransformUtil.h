#pragma once
#include <memory>

#include "animation/objects/ColorTransformLite.h"

namespace rig::utils {

// Four-multiplier colour helpers.
class ColorTransformUtil {
 public:
  static void minus(const objects::ColorTransformLite& color1, const objects::ColorTransformLite& color2,
                    objects::ColorTransformLite& output);
  static bool isEqual(const objects::ColorTransformLite& color1, const objects::ColorTransformLite& color2);
  static std::shared_ptr<objects::ColorTransformLite> cloneColor(const objects::ColorTransformLite& color);

  // The plain colour slots compare with and fall back to.
  static const objects::ColorTransformLite originalColor;
  static objects::ColorTransformLite temp;
};

}  // namespace rig::utils
