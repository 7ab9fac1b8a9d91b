#pragma once
#include <string>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::location {

// The resources of one location group, made once per run by the factory.
class LocationConfiguration : public foundation::Object {
 public:
  // The zip library of the group's map graphics; also its library id.
  std::string lumenPath;
  // Further resource ids of the group (a title adds its own); an empty id
  // stands for none and is never fetched.
  std::vector<std::string> locationResources;
};

}  // namespace vantrel::location
