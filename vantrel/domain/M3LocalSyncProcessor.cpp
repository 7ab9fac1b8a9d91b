/*
 * Merges server diffs into the local level and location records, and clears their sync marks once
 * an upload is confirmed. Records are shared handles, so writing to one changes the store's own
 * data. Changes are announced through the store's flags: locations are part of the user and set
 * userChanged, levels are saved apart and set levelsChanged. The diff code here only sets the
 * flags, while confirming an upload also flushes when a mark was cleared.
 */
#include "vantrel/domain/M3LocalSyncProcessor.h"

#include <cmath>

#include "foundation/Cc.h"
#include "vantrel/domain/DailyBonusHelper.h"
#include "vantrel/domain/LocalUserLevelsProcessor.h"
#include "vantrel/domain/LocalUserLocationsProcessor.h"
#include "vantrel/domain/M3LocalUserDataProcessor.h"

namespace vantrel::domain {

using foundation::Value;

namespace {

constexpr const char* CHANNEL = "LocalSyncProcessor";

// The record's number under the key, when the item is a record at all.
bool recordNumber(const Value& item, const char* key, std::int32_t& number) {
  // NAN stands for a missing or non-numeric value, so both fail the one check below.
  const double n = item.isMap() ? item[key].toNumber(NAN) : NAN;
  // 12.5 and 3000000000 are refused; the range is checked before the cast because converting an
  // out-of-range double is undefined.
  if (std::isnan(n) || n != std::trunc(n) || n < INT32_MIN || n > INT32_MAX) return false;
  number = static_cast<std::int32_t>(n);
  return true;
}

// Overwrites the fields the item has and keeps the record's others. The record is passed by value
// but still refers to the stored map.
void copyInto(Value record, const Value& item) {
  for (const auto& [key, value] : item.asMap()) record.set(key, value);
}

}  // namespace

M3LocalSyncProcessor::M3LocalSyncProcessor(M3LocalUserDataProcessor* dataProcessor)
    : LocalSyncProcessor(dataProcessor) {}

M3LocalUserDataProcessor* M3LocalSyncProcessor::store() const {
  // The constructor takes no other processor type, so a static cast is enough; null stays null.
  return static_cast<M3LocalUserDataProcessor*>(_dataProcessor);
}

void M3LocalSyncProcessor::makeSynced() {
  LocalSyncProcessor::makeSynced();
  DailyBonusHelper::onUserSynced();
}

int M3LocalSyncProcessor::applyDiff(const Value& diff) {
  // Bit 1 is set for locations and bit 2 for levels on top of the base result, so a diff with both
  // sets 3.
  int mask = LocalSyncProcessor::applyDiff(diff);
  M3LocalUserDataProcessor* owner = store();
  if (!diff.isMap() || !owner) return mask;
  if (diff.has("locations")) {
    Cc::log("applyDiff :: locations.");
    mask |= 1;
    const Value& items = diff["locations"];
    if (!items.isArray()) {
      Cc::warnch(CHANNEL, "applyDiff :: skipped locations that are not a list: " + items.toString());
    } else {
      for (const Value& item : items.asArray()) {
        std::int32_t id = 0;
        if (!recordNumber(item, "location", id)) {
          Cc::warnch(CHANNEL, "applyDiff :: skipped a location without a location id: " + item.toString());
          continue;
        }
        // An unknown id gets a new record, so the copy below has a stored map to write to.
        Value record = owner->locations()->findLocation(id);
        if (!record.isMap()) {
          record = owner->locations()->createLocation(id);
          Cc::log("applyDiff :: location Create " + std::to_string(id));
        }
        copyInto(record, item);
      }
    }
    owner->userChanged = true;
  }
  if (diff.has("levels")) {
    Cc::log("applyDiff :: levels.");
    mask |= 2;
    const Value& items = diff["levels"];
    if (!items.isArray()) {
      Cc::warnch(CHANNEL, "applyDiff :: skipped levels that are not a list: " + items.toString());
    } else {
      for (const Value& item : items.asArray()) {
        std::int32_t lv = 0;
        if (!recordNumber(item, "level", lv)) {
          Cc::warnch(CHANNEL, "applyDiff :: skipped a level without a level number: " + item.toString());
          continue;
        }
        Value record = owner->levels()->findLevel(lv);
        if (!record.isMap()) {
          record = owner->levels()->createLevel(lv);
          Cc::log("applyDiff :: level Create " + std::to_string(lv));
        }
        copyInto(record, item);
      }
    }
    owner->levelsChanged = true;
  }
  return mask;
}

namespace {
// The local record still holds what was uploaded (the mark aside).
bool unchangedSince(const Value& local, const Value& sent) {
  if (!local.isMap() || !sent.isMap()) return false;
  std::size_t fields = 0;
  for (const auto& [key, value] : local.asMap()) {
    if (key == "needSync") continue;
    ++fields;
    if (!sent.has(key) || !value.deepEquals(sent[key])) return false;
  }
  // The loop finds local fields that were changed or added; the count finds ones that were sent
  // but are gone now. Three local fields plus the mark match three sent ones.
  return fields == sent.size();
}

// Pairs records by id and returns how many lost their mark, so the caller knows whether there is
// anything to save.
int clearUploaded(const Value& records, const Value& sent, const char* idKey) {
  if (!records.isArray() || !sent.isArray()) return 0;
  int cleared = 0;
  for (const Value& one : sent.asArray())
    for (const Value& record : records.asArray())
      if (record.isMap() && record.has("needSync") && record[idKey] == one[idKey] && unchangedSince(record, one)) {
        record.asMap().erase("needSync");
        ++cleared;
      }
  return cleared;
}
}  // namespace

void M3LocalSyncProcessor::makeUploadedSynced(const Value& uploaded) {
  M3LocalUserDataProcessor* owner = store();
  if (!owner || !uploaded.isMap()) return;
  const int levels = clearUploaded(owner->levelsArr, uploaded["levels"], "level");
  const int locations = clearUploaded(owner->locations()->locations(), uploaded["locations"], "location");
  if (levels) owner->levelsChanged = true;
  if (locations) owner->userChanged = true;
  if (levels || locations) owner->flush();
}

// Clears the marks without comparing against an upload, and does not call flush itself.
void M3LocalSyncProcessor::makeLevelsAndLocationsSynced() {
  M3LocalUserDataProcessor* owner = store();
  if (!owner) return;
  owner->locations()->makeAllLocationsSynced();
  owner->levels()->makeAllLevelsSynced();
}

}  // namespace vantrel::domain
