/*
 * Scales a frame count by 1,000 and refuses results beyond 32 bits.
 */
#include "animation/objects/amfReader/skeleton/FrameCount.h"

#include <limits>

#include "animation/objects/amfReader/AmfFormatError.h"

namespace rig::objects::amfReader::skeleton {

std::int32_t frameCountToStored(std::int32_t frames) {
  // Widened before multiplying, or the product could overflow first: 2,147,483 frames still fit,
  // 2,147,484 do not.
  const std::int64_t stored = static_cast<std::int64_t>(frames) * 1000;
  if (stored > std::numeric_limits<std::int32_t>::max() || stored < std::numeric_limits<std::int32_t>::min())
    throw AmfFormatError("Duration out of range: " + std::to_string(frames));
  return static_cast<std::int32_t>(stored);
}

}  // namespace rig::objects::amfReader::skeleton
