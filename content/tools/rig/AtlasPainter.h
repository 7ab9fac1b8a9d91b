#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "content/tools/rig/RigEncoder.h"

namespace contenttools {

// Draws the atlas page of a skeleton: every image a flat shape with an
// outline, in the colours its source line gives. Shapes: circle, square,
// diamond, triangle, hexagon, star, drop, capsule, palm, ring, spark, glow,
// tile (a sharp square filling its box).
std::vector<std::uint8_t> paintAtlas(const AtlasLayout& layout);

}  // namespace contenttools
