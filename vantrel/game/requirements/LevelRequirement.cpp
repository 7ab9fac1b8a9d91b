/*
 * Turns one goal's map into typed fields and answers how the goal is named, compared and
 * described. The constructor does the reading and keeps the source map, so `getParam` can still
 * give entries that have no field. Later count changes go through `updateCount` or the separate
 * added count, and neither touches that map. `isSame` is the comparison behind
 * `findSameRequirement`, while `getKey` and `createName` pick a label from the same three texts in
 * different orders.
 */
#include "vantrel/game/requirements/LevelRequirement.h"

#include <atomic>
#include <cmath>
#include <utility>

#include "foundation/NumberText.h"
#include "foundation/misc/GlobalRandom.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/BossSettings.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::requirements {

using foundation::Value;
using stonesComponents::RecordReader;

namespace {

// Level files give flags as flags; XML may hand over a number or a numeric text.
bool readFlag(const Value& data, std::string_view key) {
  // A missing key reads as false without a report. The text "1" gives true and "0" gives false; a
  // text that is neither "true" nor a number is reported and gives false.
  const Value& value = data[key];
  switch (value.type()) {
    case Value::Type::None: return false;
    case Value::Type::Bool: return value.asBool();
    case Value::Type::Number: return value.asNumber() != 0;
    case Value::Type::String: {
      if (value.asString() == "true") return true;
      // NaN as the fallback tells a text without a number from a real 0.
      const double number = value.toNumber(std::nan(""));
      if (!std::isnan(number)) return number != 0;
      break;
    }
    default: break;
  }
  RecordReader::invalid(key, value);
  return false;
}

// A random number alone may repeat; the sequence number keeps ids apart.
std::string nextUniqueID() {
  static std::atomic<unsigned> sequence{0};
  // The counter is atomic, so goals built on different threads still get different numbers.
  return foundation::numberToString(misc::GlobalRandom::fraction()) + "_" + std::to_string(++sequence);
}

const StoneEffect* effectOf(const Value& id) {
  if (id.isNone()) return StoneEffect::getEffect(std::nullopt);
  return StoneEffect::getEffect(RecordReader::toText(id, "effects"));
}

}  // namespace

LevelRequirement::LevelRequirement(const Value& requirement) {
  uniqueID = nextUniqueID();
  // Anything but a map is replaced by an empty one, so the reads below find no keys and the fields
  // get their empty values. `data` refers to this member, not to the argument.
  _requirement = requirement.isMap() ? requirement : Value::map();
  if (!requirement.isNone() && !requirement.isMap()) RecordReader::invalid("requirement", requirement);
  const Value& data = _requirement;
  type = RecordReader::text(data, "type").value_or("");
  count = RecordReader::integer(data, "count");
  allOnTheField = readFlag(data, "allOnTheField");
  stone = RecordReader::text(data, "stone");
  goal = data.has("goal") && RecordReader::toText(data["goal"], "goal") == GOAL_FAIL;
  const Value& effectData = data["effects"];
  effects = effectData.isArray() ? parseEffects(effectData) : std::nullopt;
  subType = RecordReader::text(data, "subType");
  damage = RecordReader::integer(data, "damage");
  queue = RecordReader::integer(data, "queue");
  const Value& areaData = data["area"];
  // The area must already be an `Area` object; a raw map is reported and leaves `area` null.
  area = areaData.as<selector::Area>();
  if (!area && !areaData.isNone()) RecordReader::invalid("area", areaData);
  startCount = RecordReader::integer(data, "startCount");
  // Comes after `type`, `stone` and `subType` are read, since the name is chosen from them and is
  // not updated if they change later.
  _name = createName();
  auto settings = std::make_shared<BossSettings>();
  // Kept only when `parse` succeeds, so a goal without usable boss settings has a null
  // `_bossSettings`.
  if (settings->parse(data["bossSettings"]) != nullptr) _bossSettings = std::move(settings);
}

LevelRequirement::~LevelRequirement() = default;

Value LevelRequirement::getParam(std::string_view key) const { return _requirement[key]; }

void LevelRequirement::bossSettings(std::shared_ptr<BossSettings> value) { _bossSettings = std::move(value); }

bool LevelRequirement::isSame(const LevelRequirement& requirement) const {
  // Effects count only when both goals have them: a goal without effects matches one with {A} and
  // one with {B}, though those two differ. The lists are compared in order, and the target counts
  // play no part.
  const auto& mine = getEffects();
  const auto& theirs = requirement.getEffects();
  if (mine && theirs && *mine != *theirs) return false;
  return getType() == requirement.getType() && getSubType() == requirement.getSubType() &&
         getStone() == requirement.getStone();
}

bool LevelRequirement::isSpreading() const {
  return type == RequirementTypes::WATER || subType == RequirementTypes::SAND || type == RequirementTypes::INK_ELEMENT;
}

// Takes the most specific text first: sub type, then stone, then type.
std::string LevelRequirement::getKey() const {
  if (subType) return *subType;
  if (stone) return *stone;
  return type;
}

// With a count of 20 and 5 added during play, a `startCount` of 0 gives 25, while a `startCount`
// of 30 gives 30 and ignores the added 5.
std::int32_t LevelRequirement::getStartCount() const { return startCount > 0 ? startCount : getCount(); }

std::optional<LevelRequirement::EffectList> LevelRequirement::parseEffects(const Value& data) const {
  if (data.isNone()) return std::nullopt;
  EffectList list;
  if (!data.isArray()) {
    RecordReader::invalid("effects", data);
    return list;
  }
  // Each item adds one entry, even one that is no map. "name" is read only when "id" is missing.
  for (const Value& item : data.asArray()) {
    if (item.isMap()) list.push_back(effectOf(item.has("id") ? item["id"] : item["name"]));
    else list.push_back(effectOf(Value()));
  }
  return list;
}

// Tries `type` first, the reverse of `getKey`, and accepts only names that `RequirementTypes`
// knows; the last text marks a goal with none.
std::string LevelRequirement::createName() const {
  if (RequirementTypes::isName(type)) return type;
  if (subType && RequirementTypes::isName(*subType)) return *subType;
  if (stone && RequirementTypes::isName(*stone)) return *stone;
  return "WO-WO-WO";
}

std::shared_ptr<LevelRequirement> LevelRequirement::findSameRequirement(const LevelRequirement* requirement,
                                                                        const List& requirements) {
  if (requirement == nullptr) return nullptr;
  for (const auto& other : requirements) {
    if (other && requirement->isSame(*other)) return other;
  }
  return nullptr;
}

// The first goal in list order that has a text decides. Goals without one are passed over, so an
// empty list, like a null one, gives "collect_start".
std::string LevelRequirement::getTxtIdByRequirements(const List* requirements) {
  if (requirements == nullptr) return "collect_start";
  static const std::pair<std::string_view, const char*> TEXT_IDS[] = {
      {RequirementTypes::BONUS_BONUS, "mix_start"},   {RequirementTypes::BOSS_AI, "bossfight_ai_start"},
      {RequirementTypes::BOSS_FIGHT, "bossfight_start"}, {RequirementTypes::CELL_COLOR, "colorcells_start"},
      {RequirementTypes::FISH, "crowns_start"},       {RequirementTypes::ICE, "ice_start"},
      {RequirementTypes::MILK, "friends_start"},      {RequirementTypes::POSTER, "posters_start"},
      {RequirementTypes::RUNE, "tickets_start"},      {RequirementTypes::BLOCKER, "cleanup_start"},
      {RequirementTypes::COLUMN, "cleanup_start"},    {RequirementTypes::INK_ELEMENT, "cleanup_start"},
      {RequirementTypes::PUDDLE, "cleanup_start"},    {RequirementTypes::WATER, "cleanup_start"},
  };
  for (const auto& requirement : *requirements) {
    if (!requirement) continue;
    // Tested before the table, so a goal with this stone gives the motion text whatever its type.
    if (requirement->getStone() == StoneType::MOTION->name()) return "motion_start";
    for (const auto& [goalType, textId] : TEXT_IDS) {
      if (requirement->getType() == goalType) return textId;
    }
  }
  return "collect_start";
}

}  // namespace vantrel::game::requirements
