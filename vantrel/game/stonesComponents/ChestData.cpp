/*
 * Builds a chest's list of possible drops from level data and tells when the chest is used up. The
 * constructor hands the map to parse, which fills the item list, throws out broken entries, works
 * out what certain items owe over all openings, and sorts last. Those totals land in each item's
 * needCount, which ChestDataItem::getCount uses to cap one opening and remove compares with
 * spawnedCount. The remove check only reads spawnedCount and cycle, so both must be up to date
 * before it is called.
 */
#include "vantrel/game/stonesComponents/ChestData.h"

#include <algorithm>
#include <climits>
#include <string>
#include <variant>

#include "foundation/misc/ArrayUtils.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/ChestDataItem.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::stonesComponents {

using foundation::Value;

namespace {

// Equal texts compare as 0: answering -1 for them lets the quicksort scan run
// past its pivot and leave items out of order.
int compareText(std::string_view a, std::string_view b) { return a == b ? 0 : (a < b ? -1 : 1); }

std::string dataText(const ChestDataItem::Data& data) {
  if (const auto* text = std::get_if<std::string>(&data)) return *text;
  if (const auto* type = std::get_if<const StoneType*>(&data)) return *type ? std::string((*type)->name()) : "null";
  // With text and kind ruled out, the effect is the only alternative left. Null pointers of either
  // sort read as "null", so sortKeys can compare them like other names.
  const auto* effect = std::get<const StoneEffect*>(data);
  return effect ? std::string(effect->name()) : "null";
}

}  // namespace

ChestData::ChestData(const Value& data) {
  if (!data.isNone()) ChestData::parse(data);
}

ChestData::~ChestData() = default;

void ChestData::parse(const Value& data) {
  levelCount = RecordReader::integer(data, "levelCount");
  cycleCount = RecordReader::integer(data, "cycleCount");
  flowerRandom = RecordReader::flag(data, "flowerRandom");
  minSpawn = data.has("minSpawn") ? RecordReader::integer(data, "minSpawn") : 0;

  // The mere presence of "counts" picks the format: "items" is then not read, even if "counts"
  // turns out not to be a map.
  if (data.has("counts")) {
    const Value counts = RecordReader::map(data, "counts");
    const Value chance = RecordReader::map(data, "chance");
    const Value levels = RecordReader::map(data, "levels");
    if (counts.isMap() && chance.isMap()) {
      for (const auto& [key, count] : counts.asMap()) {
        auto item = std::make_shared<ChestDataItem>();
        item->setData(key, RecordReader::integer(chance, key), RecordReader::toInteger(count, key),
                      levels.isMap() ? RecordReader::integer(levels, key) : 0);
        items.push_back(std::move(item));
      }
    }
  } else if (const foundation::ValueArray* list = RecordReader::list(data, "items")) {
    for (const Value& element : *list) {
      if (!element.isMap()) RecordReader::invalid("items", element);
      // An element that is not a map is reported, yet still adds an item with an empty key and
      // zero numbers, which passes the filter below.
      items.push_back(std::make_shared<ChestDataItem>(element.isMap() ? element : Value()));
    }
  }

  // An item with a negative number cannot drop anything sound. (One without a
  // key stays: it drops nothing.)
  std::erase_if(items, [](const ItemPtr& item) {
    if (item->chance >= 0 && item->count >= 0 && item->level >= 0) return false;
    RecordReader::invalid("items", Value::map({{"key", Value(item->key)},
                                               {"chance", Value(item->chance)},
                                               {"count", Value(item->count)},
                                               {"level", Value(item->level)}}));
    return true;
  });
  // A negative cycleCount is left alone, since it already means no limit.
  for (int* number : {&levelCount, &minSpawn}) {
    if (*number >= 0) continue;
    RecordReader::invalid(number == &levelCount ? "levelCount" : "minSpawn", Value(*number));
    *number = 0;
  }

  // Runs after the filter, so count is never negative here. Only items with chance 100 owe a
  // total: count 2 with cycleCount 3 gives needCount 6. Other items keep 0, which leaves them
  // uncapped in getCount and never holds up remove.
  if (cycleCount > 0) {
    for (const auto& item : items) {
      if (item->chance != 100) continue;
      // Saturate: the product of two level numbers may not fit.
      const long long need = static_cast<long long>(item->count) * cycleCount;
      item->needCount = static_cast<int>(std::clamp<long long>(need, INT_MIN, INT_MAX));
    }
  }

  vantrel::misc::ArrayUtils::sortFunc(items, &ChestData::sortKeys);
}

bool ChestData::remove() const {
  if (cycleCount <= 0) return false;
  for (const auto& item : items) {
    // An item that owes nothing has needCount 0 and passes as long as its spawnedCount is not
    // negative.
    if (item->spawnedCount < item->needCount) return false;
  }
  return cycle >= cycleCount;
}

int ChestData::sortKeys(const ItemPtr& a, const ItemPtr& b) {
  const auto* typeA = std::get_if<const StoneType*>(&a->data);
  const auto* typeB = std::get_if<const StoneType*>(&b->data);
  if (typeA && typeB) return compareText(dataText(a->data), dataText(b->data));
  const auto* effectA = std::get_if<const StoneEffect*>(&a->data);
  const auto* effectB = std::get_if<const StoneEffect*>(&b->data);
  if (effectA && effectB) return compareText(dataText(a->data), dataText(b->data));
  // Only mixed pairs get this far, so one kind is enough to decide: it goes after whatever the
  // other item holds. The effect checks below then place effects after plain text.
  if (typeA) return 1;
  if (typeB) return -1;
  if (effectA) return 1;
  if (effectB) return -1;
  return compareText(dataText(a->data), dataText(b->data));
}

}  // namespace vantrel::game::stonesComponents
