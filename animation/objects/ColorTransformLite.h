#pragma once

namespace rig::objects {

// A colour as four multipliers, without offsets.
class ColorTransformLite {
 public:
  ColorTransformLite() = default;
  ColorTransformLite(float a, float r, float g, float b)
      : alphaMultiplier(a), redMultiplier(r), greenMultiplier(g), blueMultiplier(b) {}

  // 0xRRGGBB of the three colour multipliers; alpha takes no part.
  int color() const {
    return static_cast<int>(redMultiplier * 255) * 65536 + static_cast<int>(greenMultiplier * 255) * 256 +
           static_cast<int>(blueMultiplier * 255);
  }

  float alphaMultiplier = 1;
  float redMultiplier = 1;
  float greenMultiplier = 1;
  float blueMultiplier = 1;
};

}  // namespace rig::objects
