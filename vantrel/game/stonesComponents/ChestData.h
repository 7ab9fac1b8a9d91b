#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game::stonesComponents {

class ChestDataItem;

// Contents and state of a chest stone. So far only the fields the stone
// rules read and copy; reading it from level data comes with the chest reader.
class ChestData : public foundation::Object {
 public:
  std::vector<std::shared_ptr<ChestDataItem>> items;
  int levelCount = 0;
  int cycleCount = 0;
  int minSpawn = 0;
  bool flowerRandom = false;
  bool destroyed = false;
  int cycle = 0;
};

}  // namespace vantrel::game::stonesComponents
