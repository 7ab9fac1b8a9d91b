#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class Direction;
}

namespace vantrel::game::core::controllers::conveyor {

// Where a belt cell's neighbours on the belt lie: the previous path cell and
// the next one; either may be none (a belt end or a gap to a portal).
class ConveyorDirections : public foundation::Object {
 public:
  ConveyorDirections(const Direction* direction1 = nullptr, const Direction* direction2 = nullptr);
  ~ConveyorDirections() override;

  bool isNotCorner() const { return direction1 == nullptr || direction2 == nullptr; }

  const Direction* direction1 = nullptr;
  const Direction* direction2 = nullptr;
};

}  // namespace vantrel::game::core::controllers::conveyor
