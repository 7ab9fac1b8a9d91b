#pragma once
#include <cstdint>

#include "foundation/Object.h"

namespace vantrel::game {
class StoneType;
}

namespace vantrel::game::controllers {

// How many open petals of one kind the flowers of the active area hold.
class ActiveFlowerCount : public foundation::Object {
 public:
  ActiveFlowerCount(const StoneType* stoneType, std::int32_t count) : stoneType(stoneType), count(count) {}

  const StoneType* stoneType;
  std::int32_t count;
};

}  // namespace vantrel::game::controllers
