#pragma once
#include <optional>

#include "foundation/Object.h"
#include "foundation/geom/Rectangle.h"

namespace rig::textures {

// One texture of an atlas: its place in the image, the untrimmed frame
// around it (when it has one) and whether it is stored rotated.
class TextureData : public foundation::Object {
 public:
  TextureData(const foundation::geom::Rectangle& region_, std::optional<foundation::geom::Rectangle> frame_, bool rotated_)
      : region(region_), frame(frame_), rotated(rotated_) {}

  foundation::geom::Rectangle region;
  std::optional<foundation::geom::Rectangle> frame;
  bool rotated = false;
};

}  // namespace rig::textures
