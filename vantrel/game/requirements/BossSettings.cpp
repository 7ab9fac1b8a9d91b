#include "vantrel/game/requirements/BossSettings.h"

#include <string_view>

#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::requirements {

using foundation::Value;
using stonesComponents::RecordReader;

BossSettings::BossSettings() = default;
BossSettings::~BossSettings() = default;

namespace {

std::string swfToZip(std::string name) {
  constexpr std::string_view from = ".swf";
  for (std::size_t at = name.find(from); at != std::string::npos; at = name.find(from, at + 4)) {
    name.replace(at, from.size(), ".zip");
  }
  return name;
}

}  // namespace

BossSettings* BossSettings::parse(const Value& data) {
  if (data.isNone()) return nullptr;
  const Value map = RecordReader::record(data, "bossSettings");
  if (!map.isMap()) return nullptr;
  for (const auto& [key, value] : map.asMap()) {
    if (value.isNone()) continue;
    if (key == "movesToChangeRequirement") movesToChangeRequirement = RecordReader::toInteger(value, key);
    else if (key == "typeChangeRequirement") typeChangeRequirement = RecordReader::toText(value, key);
    else if (key == "maxActiveTacks") maxActiveTacks = RecordReader::toInteger(value, key);
    else if (key == "animations") {
      animations.clear();
      if (value.isArray()) {
        for (const Value& item : value.asArray()) animations.push_back(RecordReader::toText(item, key));
      } else {
        RecordReader::invalid(key, value);
      }
    } else if (key == "idSpawn") idSpawn = RecordReader::toInteger(value, key);
    else if (key == "countSpawn") countSpawn = RecordReader::toInteger(value, key);
    else if (key == "moveSpawn") moveSpawn = RecordReader::toInteger(value, key);
    else if (key == "percentSpawn") percentSpawn = RecordReader::toInteger(value, key);
    else if (key == "flowerRandom") flowerRandom = RecordReader::toFlag(value, key);
    else if (key == "requirements") {
      if (value.isArray()) requirements = parseRequirements(value.asArray());
      else RecordReader::invalid(key, value);
    } else if (key == "testData") testData = value;
    else if (key == "speedUp") speedUp = RecordReader::toFlag(value, key);
  }
  for (std::string& name : animations) name = swfToZip(std::move(name));
  if (moveSpawn == 0) moveSpawn = 2147483647;
  return this;
}

std::vector<std::shared_ptr<LevelRequirement>> BossSettings::parseRequirements(const foundation::ValueArray& array) {
  std::vector<std::shared_ptr<LevelRequirement>> list;
  list.reserve(array.size());
  for (const Value& item : array) {
    if (!item.isMap()) RecordReader::invalid("requirements", item);
    list.push_back(std::make_shared<LevelRequirement>(item.isMap() ? item : Value::map()));
  }
  return list;
}

}  // namespace vantrel::game::requirements
