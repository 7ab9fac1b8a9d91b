/*
 * Reads a level's booster record into a map keyed by booster type and answers lookups from that
 * map. Malformed parts are reported through RecordReader and passed over, so one bad entry does
 * not stop the rest.
 */
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"

#include "vantrel/game/stonesComponents/RecordReader.h"
#include "vantrel/game/stonesComponents/StartBoosterData.h"

namespace vantrel::dataSourcesObjs {

using foundation::Value;
using game::stonesComponents::RecordReader;
using game::stonesComponents::StartBoosterData;

namespace {

// The key an entry is filed under; a booster without a type files as "null".
std::string keyOf(const StartBoosterData& data) { return data.type.value_or("null"); }

}  // namespace

// Virtual dispatch inside a constructor stops at this class, so a subclass's override of parse is
// not run from here.
StartBoosterDataSource::StartBoosterDataSource(const Value& data) {
  if (data.isMap()) parse(data);
}

StartBoosterDataSource::~StartBoosterDataSource() = default;

void StartBoosterDataSource::parse(const Value& data) {
  // Nothing is cleared first: entries of an earlier parse stay unless their type comes again, and
  // _availableOnLevel never returns to false.
  firstMove = RecordReader::integer(data, FIRST_MOVE);
  const Value& list = data[START_BOOSTERS];
  if (!list.isArray()) {
    // A missing list is legal and stays silent; only a value of the wrong kind is reported.
    if (!list.isNone()) RecordReader::invalid(START_BOOSTERS, list);
    return;
  }
  for (const Value& entry : list.asArray()) {
    if (!entry.isMap()) {
      RecordReader::invalid(START_BOOSTERS, entry);
      continue;
    }
    auto booster = std::make_shared<StartBoosterData>(entry);
    if (booster->available) _availableOnLevel = true;
    // std::move is only a cast here, so booster still holds its data while the key is read.
    startBoosters[keyOf(*booster)] = std::move(booster);
  }
}

bool StartBoosterDataSource::isAvailable(std::string_view boosterName) const {
  const auto found = startBoosters.find(boosterName);
  return found != startBoosters.end() && found->second->available;
}

std::shared_ptr<StartBoosterData> StartBoosterDataSource::getData(std::string_view boosterName) const {
  const auto found = startBoosters.find(boosterName);
  return found == startBoosters.end() ? nullptr : found->second;
}

void StartBoosterDataSource::addData(std::shared_ptr<StartBoosterData> bosterData) {
  if (!bosterData) return;
  std::string key = keyOf(*bosterData);
  startBoosters[std::move(key)] = std::move(bosterData);
}

}  // namespace vantrel::dataSourcesObjs
