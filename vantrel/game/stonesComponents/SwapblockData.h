#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::game {
class Direction;
}
namespace vantrel::game::data {
class Position;
}

namespace vantrel::game::stonesComponents {

// One swap block.
class SwapblockData : public foundation::Object {
 public:
  // Parses the block map when one is given.
  explicit SwapblockData(const foundation::Value& data = foundation::Value());
  ~SwapblockData() override;

  // "movable", "typeActivation", "typeMove", "distance", "speedTime",
  // "period", "backwardPeriod", "path", "conformation". A period list the
  // level leaves out keeps the default ([1], and none backwards).
  virtual void parse(const foundation::Value& data);
  // Names of the directions the block closes, in the order they were set.
  virtual std::vector<std::string> getConformationList() const;

  bool movable = false;
  // Swap blocks are only set going periodically.
  int typeActivation = 1;
  int typeMove = 1;
  int distance = 1;
  int speedTime = 65;
  std::vector<int> period{1};
  std::vector<int> backwardPeriod;
  std::vector<std::shared_ptr<data::Position>> path;
  // Direction to flag, in the order the directions were given.
  std::vector<std::pair<const Direction*, bool>> conformation;
};

}  // namespace vantrel::game::stonesComponents
