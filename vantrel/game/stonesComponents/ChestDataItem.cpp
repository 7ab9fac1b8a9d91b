/*
 * Turns one chest entry into a key, its resolved target and its numbers. Both the constructor's
 * parse and the direct setData end in setData, which resolves the key through keyToData and leaves
 * needCount and spawnedCount untouched.
 */
#include "vantrel/game/stonesComponents/ChestDataItem.h"

#include <algorithm>

#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::stonesComponents {

ChestDataItem::ChestDataItem(const foundation::Value& data) {
  if (!data.isNone()) ChestDataItem::parse(data);
}

void ChestDataItem::setData(const std::string& key, int chance, int count, int level) {
  this->key = key;
  this->data = keyToData(key);
  this->chance = chance;
  this->count = count;
  this->level = level;
}

void ChestDataItem::parse(const foundation::Value& data) {
  setData(RecordReader::text(data, "key").value_or(std::string()), RecordReader::integer(data, "chance"),
          RecordReader::integer(data, "count"), RecordReader::integer(data, "level"));
}

ChestDataItem::Data ChestDataItem::keyToData(const std::string& key) const {
  const StoneType* type = StoneType::getStoneType(key);
  // EMPTY and NONE serve as "not found" here, so a name that is both a kind and an effect resolves
  // to the kind.
  if (type != StoneType::EMPTY) return type;
  const StoneEffect* effect = StoneEffect::getEffect(std::string_view(key));
  if (effect != StoneEffect::NONE) return effect;
  return key;
}

int ChestDataItem::getCount() const {
  // A needCount below 1 means no total is owed. With needCount 6, spawnedCount 4 and count 3, the
  // result is 2.
  if (needCount < 1) return count;
  const long long owed = static_cast<long long>(needCount) - spawnedCount;
  return static_cast<int>(std::min<long long>(count, owed));
}

}  // namespace vantrel::game::stonesComponents
