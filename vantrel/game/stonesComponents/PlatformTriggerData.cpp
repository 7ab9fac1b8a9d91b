/*
 * Fills a trigger's settings from its level map and totals the counts of the stone types it lists.
 * A bad list element is logged and skipped, so the rest still load.
 */
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"

#include <algorithm>
#include <climits>

#include "vantrel/game/data/StoneTypeCount.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::stonesComponents {

using foundation::Value;

PlatformTriggerData::PlatformTriggerData(const Value& data) {
  if (!data.isNone()) PlatformTriggerData::parse(data);
}

PlatformTriggerData::~PlatformTriggerData() = default;

// Both numbers are overwritten, but stone types are appended to those already held.
void PlatformTriggerData::parse(const Value& data) {
  id = RecordReader::integer(data, "id");
  cycles = RecordReader::integer(data, "cycles");
  if (const foundation::ValueArray* list = RecordReader::list(data, "stoneTypes")) {
    for (const Value& item : *list) {
      if (item.isMap()) {
        stoneTypes.push_back(data::StoneTypeCount::parse(item));
      } else {
        RecordReader::invalid("stoneTypes", item);
      }
    }
  }
}

int PlatformTriggerData::getSumCounts() const {
  long long sum = 0;
  for (const auto& entry : stoneTypes) sum += entry->count;
  // The sum is kept in a wider type and clamped, so 2147483647 plus 1 gives 2147483647.
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace vantrel::game::stonesComponents
