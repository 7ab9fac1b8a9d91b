#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::game::data {
class StoneTypeCount;
}

namespace vantrel::game::stonesComponents {

// Settings and state of a platform button or lever stone.
class PlatformTriggerData : public foundation::Object {
 public:
  // Parses the trigger map when one is given.
  explicit PlatformTriggerData(const foundation::Value& data = foundation::Value());
  ~PlatformTriggerData() override;

  // "id", "cycles", "stoneTypes" (list of {"stoneType", "count"}).
  virtual void parse(const foundation::Value& data);
  // Sum of the counts of `stoneTypes`.
  virtual int getSumCounts() const;
  virtual void setActiveType(std::shared_ptr<data::StoneTypeCount> value) { activeType = std::move(value); }

  // What the trigger waits for now; set by the trigger mechanic.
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
