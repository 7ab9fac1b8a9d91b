#pragma once
#include <cstdint>

namespace vantrel::location {

// Where the kinds of one bundle's levels come from.
class ILocationLevesDescription {
 public:
  virtual ~ILocationLevesDescription() = default;

  virtual bool isBossLevel(std::int32_t level) = 0;
  virtual bool isBossAILevel(std::int32_t level) = 0;
  virtual bool isHardLevel(std::int32_t level) = 0;
};

}  // namespace vantrel::location
