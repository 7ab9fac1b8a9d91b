/*
 * Reads a flower's stone kinds from level data and supplies default descriptions for the three
 * flower effects. The defaults use the same "stoneTypes" key that parse reads.
 */
#include "vantrel/game/stonesComponents/FlowerColorsData.h"

#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::stonesComponents {

using foundation::Value;

FlowerColorsData::FlowerColorsData(const Value& data) {
  if (!data.isNone()) FlowerColorsData::parse(data);
}

FlowerColorsData::~FlowerColorsData() = default;

std::vector<std::pair<const StoneEffect*, Value>> FlowerColorsData::DEFAUULS() {
  std::vector<std::pair<const StoneEffect*, Value>> table;
  const StoneEffect* flowers[] = {StoneEffect::FLOWER_1, StoneEffect::FLOWER_2, StoneEffect::FLOWER_3};
  // Level 2, for example, pairs FLOWER_2 with two "random_type" entries. The array is created
  // inside the loop so that levels do not share one.
  for (int level = 1; level <= 3; ++level) {
    Value types = Value::array();
    for (int i = 0; i < level; ++i) types.push("random_type");
    table.emplace_back(flowers[level - 1], Value::map({{"stoneTypes", types}}));
  }
  return table;
}

void FlowerColorsData::parse(const Value& data) {
  id = RecordReader::integer(data, "id");
  if (const foundation::ValueArray* list = RecordReader::list(data, "stoneTypes")) {
    for (const Value& item : *list) {
      // A kind that does not exist reads as EMPTY, a petal no stone can
      // take: the level is broken, so it is reported.
      const std::string name = item.toString();
      const StoneType* kind = StoneType::getStoneType(name);
      // Comparing the name tells a deliberate EMPTY from an unknown kind, as both resolve to
      // EMPTY. The entry is added either way, so the list keeps its length and order.
      if (kind == StoneType::EMPTY && name != StoneType::EMPTY->name()) RecordReader::invalid("stoneTypes", item);
      stoneTypes.push_back(kind);
    }
  }
}

}  // namespace vantrel::game::stonesComponents
