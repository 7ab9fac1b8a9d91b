#pragma once
#include <cstdint>
#include <string>

#include "foundation/Object.h"

namespace vantrel::location {

// A plain record of a location's names; the map neither fills nor reads it.
class LocationDO : public foundation::Object {
 public:
  std::string title;
  std::string name;
  std::string path;
  std::int32_t index = 0;
};

}  // namespace vantrel::location
