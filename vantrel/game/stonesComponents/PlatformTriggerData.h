#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game::data {
class StoneTypeCount;
}

namespace vantrel::game::stonesComponents {

// State of a platform button or lever stone. So far only the fields; reading
// it from level data comes with the trigger reader.
class PlatformTriggerData : public foundation::Object {
 public:
  std::shared_ptr<data::StoneTypeCount> activeType;
  bool destroyed = false;
  bool recharge = false;
  bool activated = false;
  int cyclesCount = 0;
  int id = 0;
  std::vector<std::shared_ptr<data::StoneTypeCount>> stoneTypes;
  int cycles = 0;
};

}  // namespace vantrel::game::stonesComponents
