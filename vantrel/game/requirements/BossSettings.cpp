/*
 * Reads a boss goal's settings from a map into the fields of an existing object, where an absent
 * entry leaves its field as it was. `parse` walks the entries once, then adjusts the animation
 * names and `moveSpawn` when all have been read. Nested goals are built as `LevelRequirement`
 * objects, whose constructor calls `parse` again for their own boss settings, so the two classes
 * recurse as deep as the data does.
 */
#include "vantrel/game/requirements/BossSettings.h"

#include <string_view>

#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/UnitDataKeyError.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::requirements {

using foundation::Value;
using stonesComponents::RecordReader;

BossSettings::BossSettings() = default;
BossSettings::~BossSettings() = default;

namespace {

// Both endings have four characters, so stepping on by 4 lands just after the replacement:
// "a.swf.swf" becomes "a.zip.zip".
std::string swfToZip(std::string name) {
  constexpr std::string_view from = ".swf";
  for (std::size_t at = name.find(from); at != std::string::npos; at = name.find(from, at + 4)) {
    name.replace(at, from.size(), ".zip");
  }
  return name;
}

// The fields of the test block's record.
bool isTestDataField(std::string_view key) {
  static constexpr std::string_view FIELDS[] = {
      "winPercent", "winCount", "losePercent", "loseCount", "fuuuCount", "avgCombinations", "avgMoves",
      "movesLeftRange3", "movesLeftRange7", "scoreLessBronzePercent", "avgScore", "avgComplete", "count",
      "ckPriority", "ckUsers", "ckQueue", "variability", "userSessions"};
  for (std::string_view field : FIELDS)
    if (key == field) return true;
  // "type1" … "type17" and "type1Result" … "type17Result".
  if (key.substr(0, 4) != "type") return false;
  std::string_view rest = key.substr(4);
  // Needs more than the six letters of "Result", so "typeResult" keeps its rest whole and fails
  // the length test below.
  if (rest.size() > 6 && rest.substr(rest.size() - 6) == "Result") rest.remove_suffix(6);
  // Two characters at most keep the number under 100, so it cannot overflow; a leading zero
  // refuses "type0" and "type01".
  if (rest.empty() || rest.size() > 2 || rest.front() == '0') return false;
  int number = 0;
  for (char c : rest) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  return number >= 1 && number <= 17;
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
      // Emptied first, so a second parse replaces the names rather than adding to them; a value
      // that is no array leaves the list empty.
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
    } else if (key == "testData") {
      const Value block = RecordReader::record(value, key);
      if (block.isMap())
        for (const auto& [name, item] : block.asMap())
          if (!isTestDataField(name)) throw UnitDataKeyError(name);
      // Reached only when each name in the block is known. An unknown one throws first, leaving
      // `testData` unchanged but keeping the fields read before it.
      testData = block;
    }
    else if (key == "speedUp") speedUp = RecordReader::toFlag(value, key);
  }
  for (std::string& name : animations) name = swfToZip(std::move(name));
  // An explicit 0 gets the same value as the field's default, the largest 32-bit integer.
  if (moveSpawn == 0) moveSpawn = 2147483647;
  return this;
}

std::vector<std::shared_ptr<LevelRequirement>> BossSettings::parseRequirements(const foundation::ValueArray& array) {
  std::vector<std::shared_ptr<LevelRequirement>> list;
  list.reserve(array.size());
  for (const Value& item : array) {
    // An item that is no map is reported and still adds an empty goal, so the result has one goal
    // per item, in the same order.
    if (!item.isMap()) RecordReader::invalid("requirements", item);
    list.push_back(std::make_shared<LevelRequirement>(item.isMap() ? item : Value::map()));
  }
  return list;
}

}  // namespace vantrel::game::requirements
