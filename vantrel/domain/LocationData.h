#pragma once
#include <cstdint>
#include <memory>

#include "foundation/Object.h"

namespace vantrel::domain {

// One location of the map. So far its id and level range (both ends
// included).
class LocationData : public foundation::Object {
 public:
  explicit LocationData(std::int32_t location = 0, std::int32_t levelBegin = 0, std::int32_t levelEnd = 0)
      : location(location), levelBegin(levelBegin), levelEnd(levelEnd) {}

  std::int32_t location;
  std::int32_t levelBegin;
  std::int32_t levelEnd;
};

using LocationDataPtr = std::shared_ptr<LocationData>;

}  // namespace vantrel::domain
