#pragma once
#include <cstdint>
#include <limits>
#include <memory>

#include "animation/objects/ColorTransformLite.h"
#include "animation/objects/Frame.h"

namespace rig::objects {

// A slot's key frame: which display it shows (negative: none), whether it
// is visible, its z-order change (NaN: none) and its colour.
class SlotFrame : public Frame {
 public:
  void dispose() override { color.reset(); }

  bool colorChanged() const {
    return color && (color->alphaMultiplier != 1 || color->redMultiplier != 1 || color->greenMultiplier != 1 ||
                     color->blueMultiplier != 1);
  }

  float tweenEasing = 10;
  std::int32_t displayIndex = 0;
  bool visible = true;
  float zOrder = std::numeric_limits<float>::quiet_NaN();
  std::shared_ptr<ColorTransformLite> color;
};

}  // namespace rig::objects
