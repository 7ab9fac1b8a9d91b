/*
 * Loads a swap block from its level map and lists the names of the directions it closes. Plain
 * settings are overwritten by parse, so an absent number becomes 0, not the member's default,
 * while absent period lists leave theirs alone. Path positions are appended.
 */
#include "vantrel/game/stonesComponents/SwapblockData.h"

#include "vantrel/game/Direction.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::stonesComponents {

using foundation::Value;

namespace {

// Absent keeps the default list.
void readPeriods(const Value& data, const char* key, std::vector<int>& field) {
  const Value& value = data[key];
  if (value.isNone()) return;
  std::vector<int> list;
  // The list is read aside and moved in only on success, so a value that is no list keeps the old
  // periods. An empty list does replace them.
  if (RecordReader::integers(value, key, list)) field = std::move(list);
}

}  // namespace

SwapblockData::SwapblockData(const Value& data) {
  if (!data.isNone()) SwapblockData::parse(data);
}

SwapblockData::~SwapblockData() = default;

void SwapblockData::parse(const Value& data) {
  movable = RecordReader::flag(data, "movable");
  typeActivation = RecordReader::integer(data, "typeActivation");
  typeMove = RecordReader::integer(data, "typeMove");
  distance = RecordReader::integer(data, "distance");
  speedTime = RecordReader::integer(data, "speedTime");
  readPeriods(data, "period", period);
  readPeriods(data, "backwardPeriod", backwardPeriod);
  RecordReader::positions(data, "path", path);
  if (const foundation::ValueArray* list = RecordReader::list(data, "conformation")) {
    for (const Value& item : *list) {
      // Text that names no direction and elements that are not text both end as null and are
      // logged below.
      const Direction* direction = item.isString() ? Direction::getDirectionByName(item.asString()) : nullptr;
      if (direction == nullptr) {
        RecordReader::invalid("conformation", item);
        continue;
      }
      bool found = false;
      // Directions are matched by pointer. A repeat sets the existing flag again, so left, top,
      // left gives two pairs, left then top.
      for (auto& entry : conformation) {
        if (entry.first == direction) {
          entry.second = true;
          found = true;
        }
      }
      if (!found) conformation.emplace_back(direction, true);
    }
  }
}

std::vector<std::string> SwapblockData::getConformationList() const {
  std::vector<std::string> names;
  for (const auto& [direction, closed] : conformation) {
    // Pairs whose flag is false are left out.
    if (closed && direction != nullptr) names.emplace_back(direction->name());
  }
  return names;
}

}  // namespace vantrel::game::stonesComponents
