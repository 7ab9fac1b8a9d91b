#pragma once
#include <cstdint>
#include <string>

#include "foundation/geom/Matrix.h"

namespace rig::objects {
class ColorTransformLite;
}

namespace rig::cache {

// What a recording reads of a generator slot in each frame.
class ISlotCacheGenerator {
 public:
  virtual ~ISlotCacheGenerator() = default;
  virtual const std::string& name() const = 0;
  virtual foundation::geom::Matrix* globalTransformMatrix() const = 0;
  virtual const objects::ColorTransformLite& colorTransform() const = 0;
  virtual std::int32_t displayIndex() const = 0;
  virtual bool colorChanged() const = 0;
};

}  // namespace rig::cache
