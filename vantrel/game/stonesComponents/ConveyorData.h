#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::game::data {
class Position;
}

namespace vantrel::game::stonesComponents {

class PortalPosition;

// A conveyor's settings, on its first cell.
class ConveyorData : public foundation::Object {
 public:
  // Parses the conveyor map when one is given.
  explicit ConveyorData(const foundation::Value& data = foundation::Value());
  ~ConveyorData() override;

  // "id", "typeActivation", "speed" always (absent gives 0); "period",
  // "glowed", "color" and the move flags when present; "path", "portals".
  virtual void parse(const foundation::Value& data);

  int color = 0;
  int id = 0;
  // 1 periodically, 2 by a trigger, 3 by activity on the board.
  int typeActivation = 1;
  int speed = 1;
  int period = 1;
  bool glowed = false;
  std::vector<std::shared_ptr<data::Position>> path;
  std::vector<std::shared_ptr<PortalPosition>> portals;
  bool moveDrop = false;
  bool moveClimbSpawn = false;
  bool moveGhostSpawn = false;
  bool moveClinch = false;
};

}  // namespace vantrel::game::stonesComponents
