#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::game {
class Direction;
class GameCell;
}  // namespace vantrel::game
namespace vantrel::game::data {
class Position;
}

namespace vantrel::game::stonesComponents {

// One cell of a motion line.
class MotionData : public foundation::Object {
 public:
  static constexpr int TYPE_MOVED = 0;
  static constexpr int TYPE_START = 1;
  static constexpr int TYPE_FINISH = 2;
  static constexpr int TYPE_PORTAL_IN = 3;
  static constexpr int TYPE_PORTAL_OUT = 4;

  // Parses the motion map when one is given.
  explicit MotionData(const foundation::Value& data = foundation::Value());
  ~MotionData() override;

  // "motionType", "id", "keyCount", "portalPivot", "neighbour", "road",
  // "subTypes". The sub-type is the first listed; the motion mechanic picks
  // among several at set-up, from the level's seed, so replays agree.
  virtual void parse(const foundation::Value& data);
  // The JSON text of getData.
  virtual std::string toJSON() const;
  // "portalPivot" only when one is set.
  virtual foundation::Value getData() const;

  // The cells of `road`, filled by the motion mechanic; the table owns them.
  std::vector<GameCell*> roadCells;
  int subType = 1;
  // Set for finish and portal cells.
  bool locked = false;
  bool lockPortalIn = false;
  int motionType = TYPE_MOVED;
  std::vector<int> subTypes;
  std::vector<std::shared_ptr<data::Position>> road;
  int id = 0;
  // Keys a hit on the cell takes off one by one.
  int keyCount = 0;
  const Direction* portalPivot = nullptr;
  bool neighbour = false;
};

}  // namespace vantrel::game::stonesComponents
