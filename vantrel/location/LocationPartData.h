#pragma once
#include <string>
#include <utility>

#include "foundation/Object.h"

namespace vantrel::location {

// One bundle to load for the map.
class LocationPartData : public foundation::Object {
 public:
  static constexpr const char* ZIP = "zip";

  LocationPartData() = default;
  LocationPartData(std::string id, std::string path, std::string type)
      : id(std::move(id)), path(std::move(path)), type(std::move(type)) {}

  // The library id, the address relative to the resource root, and "zip"
  // for an asset bundle (anything else is a JSON file).
  std::string id;
  std::string path;
  std::string type;
};

}  // namespace vantrel::location
