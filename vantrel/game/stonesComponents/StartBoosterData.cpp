/*
 * Loads one booster entry from its level map and keeps its spawn area free of repeated positions.
 */
#include "vantrel/game/stonesComponents/StartBoosterData.h"

#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::stonesComponents {

StartBoosterData::StartBoosterData(const foundation::Value& data) {
  if (!data.isNone()) StartBoosterData::parse(data);
}

StartBoosterData::~StartBoosterData() = default;

void StartBoosterData::parse(const foundation::Value& data) {
  type = RecordReader::text(data, TYPE);
  available = RecordReader::flag(data, AVAILABLE);
  test = RecordReader::flag(data, TEST);
  count = RecordReader::integer(data, COUNT);
  std::vector<std::shared_ptr<data::Position>> read;
  RecordReader::positions(data, SPAWN_AREA, read);
  // Each position is checked against spawnArea as it grows, so repeats within this list are
  // dropped as well as those of an earlier parse. The first occurrence stays, which preserves the
  // level's order.
  for (auto& position : read) {
    if (!findDuplicates(*position)) spawnArea.push_back(std::move(position));
  }
}

bool StartBoosterData::findDuplicates(const data::Position& position) const {
  for (const auto& entry : spawnArea) {
    if (entry->equalsTo(&position)) return true;
  }
  return false;
}

}  // namespace vantrel::game::stonesComponents
