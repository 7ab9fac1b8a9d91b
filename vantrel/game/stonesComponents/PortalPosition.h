#pragma once
#include <memory>
#include <string>

#include "vantrel/game/data/Position.h"

namespace vantrel::game {
class Direction;
}

namespace vantrel::game::stonesComponents {

// A position with the side a conveyor portal opens to.
class PortalPosition : public data::Position {
 public:
  PortalPosition(int x, int y, std::string direction);

  // "x", "y" and "direction" (as text).
  static std::shared_ptr<PortalPosition> parse(const foundation::Value& data);
  // Null for a name that no direction has.
  const Direction* getDirrection() const;

  // The name of a direction.
  std::string direction;
};

}  // namespace vantrel::game::stonesComponents
