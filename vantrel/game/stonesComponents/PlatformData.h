#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::game::data {
class Position;
}

namespace vantrel::game::stonesComponents {

// A moving platform's settings, on its first cell.
class PlatformData : public foundation::Object {
 public:
  // Parses the platform map when one is given.
  explicit PlatformData(const foundation::Value& data = foundation::Value());
  ~PlatformData() override;

  // "id", "typeActivation", "typeMove", "speed" always (absent gives 0); the
  // flags, "color" and "speedTime" when present; "period" and
  // "backwardPeriod" as a number or a list; "path", "union".
  virtual void parse(const foundation::Value& data);
  // False only when all six of drop, climb spawn, ghost spawn, rune exit,
  // climb end and teleport travel with the platform.
  virtual bool needSaveClones() const;

  int color = 0;
  int id = 0;
  // 1 periodically, 2 by a trigger, 3 by activity on the board.
  int typeActivation = 1;
  int typeMove = 1;
  int speed = 1;
  int speedTime = 65;
  std::vector<int> period{1};
  std::vector<int> backwardPeriod;
  bool glowed = false;
  bool collision = false;
  bool ignoreArea = false;
  std::vector<std::shared_ptr<data::Position>> path;
  std::vector<std::shared_ptr<data::Position>> union_;
  bool moveDrop = false;
  bool moveClimbSpawn = false;
  bool moveGhostSpawn = false;
  bool moveRuneOut = false;
  bool moveClimbEnd = false;
  bool moveTeleport = false;
  bool moveClinch = false;
  // Not read from the level.
  bool moveColumn = true;
};

}  // namespace vantrel::game::stonesComponents
