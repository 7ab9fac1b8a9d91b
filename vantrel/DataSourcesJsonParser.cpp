/*
 * Converts a decoded JSON tree into the typed objects that describe a level. Each block has a
 * method that looks up its key in the root, checks the shape with the small helpers at the top,
 * and then builds an object, falls back to a default or throws JsonFormatError. Balances nest
 * through parseBalanceObj, and the goals of the level and of its cameras share parseRequirement.
 * Nothing is kept between calls, so the caller's order alone decides which broken block is
 * reported first.
 */
#include "vantrel/DataSourcesJsonParser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "foundation/NumberText.h"
#include "foundation/misc/JsonFormatError.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceDropStonesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceRunesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesOnCameraDataSource.h"
#include "vantrel/dataSourcesObjs/CamerasDataSource.h"
#include "vantrel/dataSourcesObjs/DropStoneItem.h"
#include "vantrel/dataSourcesObjs/DropStonesDataSource.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/dataSourcesObjs/GhostDataSource.h"
#include "vantrel/dataSourcesObjs/HornDataSource.h"
#include "vantrel/dataSourcesObjs/InkWellDataSource.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedMinMaxOnCameraDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"
#include "vantrel/dataSourcesObjs/PreviewMechanicsDataSource.h"
#include "vantrel/dataSourcesObjs/StarsDataSource.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/domain/EaseData.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/camera/CameraRequirement.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/UnitDataKeyError.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/windows/ComixDialogData.h"

namespace vantrel {

using foundation::Value;
using namespace dataSourcesObjs;

namespace {

// Being noreturn, it can end a function or lambda that must give a value, as the size reader in
// parseLevelSize does.
[[noreturn]] void fail(std::string_view what) {
  throw misc::JsonFormatError("Level description: " + std::string(what));
}

// A block that must be there.
const Value& required(const Value& data, std::string_view key) {
  // Checks presence only; callers wrap the result in object or array to check its kind. The result
  // refers into the tree, which has to outlive its use.
  if (!data.has(key)) fail("no \"" + std::string(key) + "\"");
  return data[key];
}

// Hands back the value it was given, so it can wrap a lookup or stand alone as a mere check. The
// key serves only the message.
const Value& object(const Value& value, std::string_view key) {
  if (!value.isMap()) fail("\"" + std::string(key) + "\" is not an object");
  return value;
}

const foundation::ValueArray& array(const Value& value, std::string_view key) {
  if (!value.isArray()) fail("\"" + std::string(key) + "\" is not an array");
  return value.asArray();
}

// Read as integer: numbers toward zero, numeric texts, missing 0.
std::int32_t integer(const Value& value) { return value.toInt(0); }

// Read as flag: only a boolean is a flag; missing or null is false.
bool flag(const Value& value, std::string_view key) {
  if (value.isNone()) return false;
  // Nothing is converted: the number 1 or the text "true" is refused, so a mistyped flag stops the
  // level instead of quietly reading as false.
  if (!value.isBool()) fail("\"" + std::string(key) + "\" is not a boolean");
  return value.asBool();
}

// The value's text; none when missing.
std::optional<std::string> text(const Value& data, std::string_view key) {
  if (!data.has(key)) return std::nullopt;
  const Value& value = data[key];
  if (value.isString()) return value.asString();
  // A value that is there but is no text is turned into one, so 5 gives "5". Callers that must
  // tell null from a real text test isNone themselves, as parseComixData and getParsedDropStones
  // do.
  return value.toString();
}

// Parse as integer: the leading decimal digits of the value's text, 0 when
// there are none.
std::int32_t parseIntegerText(std::string_view s) {
  // Reads as far as the digits go and ignores the rest: " -12px" gives -12, "3.9" gives 3 and "px"
  // gives 0.
  std::size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  bool negative = false;
  // One sign at most is taken. In "--5" the second one stops the digit loop before it starts, and
  // the result is 0.
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  double n = 0;
  bool any = false;
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
    n = n * 10 + (s[i] - '0');
    any = true;
  }
  if (!any) return 0;
  if (negative) n = -n;
  // The sum is kept in a double so that a long run of digits cannot overflow an integer. Casting a
  // double outside the int32 range is undefined, so the clamp comes first: 99999999999 becomes
  // 2147483647.
  n = std::clamp(n, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                 static_cast<double>(std::numeric_limits<std::int32_t>::max()));
  return static_cast<std::int32_t>(n);
}

// Values that are no text are read through their text, so the number 12.7 and the text "12.7" both
// give 12.
std::int32_t parseInteger(const Value& value) {
  if (value.isNone()) return 0;
  return parseIntegerText(value.isString() ? value.asString() : value.toString());
}

// Null means the block is absent and leaves the default to the caller. A block that is there but
// empty gives 0 and 0, not the 1 and 1 that parseHornData and parseInkwellData use for a missing
// one.
std::shared_ptr<HornDataSource> moveCount(const Value& data, std::string_view key) {
  if (!data.has(key)) return nullptr;
  const Value& block = object(data[key], key);
  return std::make_shared<HornDataSource>(integer(block["move"]), integer(block["count"]));
}

}  // namespace

std::string DataSourcesJsonParser::parseMechanicsMode(const Value& data) {
  const Value& mode = data[MECHANICS_MODE];
  // Only the exact text "old" selects the old mode. A missing, misspelt or non-text value gives
  // "dynamic" and never an error.
  if (mode.isString() && mode.asString() == "old") return "old";
  return "dynamic";
}

bool DataSourcesJsonParser::parseHelpParticlesData(const Value& data) {
  return flag(data[HELP_PARTICLES], HELP_PARTICLES);
}

// The result is never null: a level without the list gets a preview without items.
std::shared_ptr<PreviewMechanicsDataSource> DataSourcesJsonParser::parseMechanicsPreview(const Value& data) {
  auto preview = std::make_shared<PreviewMechanicsDataSource>();
  if (data.has(TUTORIALS))
    for (const Value& item : array(data[TUTORIALS], TUTORIALS)) {
      object(item, TUTORIALS);
      preview->addItem(integer(item["camera"]), integer(item["mechanic"]), integer(item["move"]));
    }
  return preview;
}

bool DataSourcesJsonParser::parseSaveColorData(const Value& data) { return flag(data[SAVE_COLOR], SAVE_COLOR); }

// Goes through parseInteger, so an id may be a number or a text; "12b" gives 12, and a missing one
// gives 0.
std::int32_t DataSourcesJsonParser::parseBackgroundData(const Value& data) { return parseInteger(data[IMG]); }

// Both the schema and its cell list must be there, though the list may be empty. Positions are not
// compared with the board here; unplayableReason notes the cells that lie outside or are listed
// twice.
std::shared_ptr<IDataSourcesParser::CellList> DataSourcesJsonParser::parseLevelData(const Value& data) {
  const Value& schema = object(required(data, SCHEMA), SCHEMA);
  const auto& cells = array(required(schema, "cells"), "cells");
  auto list = std::make_shared<CellList>();
  list->reserve(cells.size());
  for (const Value& cell : cells) {
    object(cell, "cells");
    const Value& cfg = cell["cfg"];
    // A missing or null cfg is stored as it is. Anything else has to be an object, because
    // unplayableReason looks up keys in it.
    if (!cfg.isNone()) object(cfg, "cfg");
    list->push_back(std::make_shared<FieldCellDataSource>(integer(cell["x"]), integer(cell["y"]), cfg));
  }
  return list;
}

std::shared_ptr<LevelSizeDataSource> DataSourcesJsonParser::parseLevelSize(const Value& data) {
  const Value& schema = object(required(data, SCHEMA), SCHEMA);
  // A size that is there must be a number (or a numeric text, as in XML):
  // text or null read as 0 would pass as an empty board.
  auto size = [&schema](std::string_view key) {
    // A missing size is 0 and no error at this point; unplayableReason refuses a board or active
    // area with such a side.
    if (!schema.has(key)) return 0;
    const Value& value = schema[key];
    if (value.isNumber()) return integer(value);
    // NaN is the fallback for a text that is no number, so "7" passes this test and "wide" goes on
    // to the failure below.
    if (value.isString() && !std::isnan(value.toNumber(std::nan("")))) return integer(value);
    fail("\"" + std::string(key) + "\" must be a number");
  };
  // Read into variables one after another, since the order in which call arguments are evaluated
  // is not fixed. With several bad sizes, the first in this order is the one reported.
  const std::int32_t width = size("width");
  const std::int32_t height = size("height");
  const std::int32_t activeWidth = size("activeWidth");
  const std::int32_t activeHeight = size("activeHeight");
  // Only the board is held to its bound here. An active area past its own bound is stored and
  // refused later by unplayableReason.
  if (const auto problem = LevelSizeDataSource::oversized(width, height)) fail(*problem);
  return std::make_shared<LevelSizeDataSource>(width, height, activeWidth, activeHeight);
}

std::shared_ptr<BalanceDataSource> DataSourcesJsonParser::parseBalanceData(const Value& data) {
  return parseBalanceObj(object(required(data, BALANCE), BALANCE));
}

IDataSourcesParser::RequirementList DataSourcesJsonParser::parseRequirementsData(const Value& data) {
  return parseRequirementsArr(required(data, REQUIREMENTS));
}

// The result is never null. The whole block may be missing, but a block that is there must hold
// its list of cameras, even an empty one.
std::shared_ptr<CamerasDataSource> DataSourcesJsonParser::parseCamerasData(const Value& data) {
  if (!data.has(CAMERAS)) return std::make_shared<CamerasDataSource>();
  const Value& block = object(data[CAMERAS], CAMERAS);
  CamerasDataSource::CameraList list;
  for (const Value& item : array(required(block, CAMERAS_CAMERAS), CAMERAS_CAMERAS)) {
    object(item, CAMERAS_CAMERAS);
    auto camera = std::make_shared<game::camera::CameraItem>(integer(item[CAMERAS_POS_X]), integer(item[CAMERAS_POS_Y]));
    const Value& goals = item[CAMERAS_REQUIREMENTS];
    // A goal list that is missing, empty or of another kind leaves the camera's requirements
    // unset; only the entries of a real list are checked strictly.
    if (goals.isArray() && goals.size() > 0) {
      auto requirements = std::make_shared<game::camera::CameraItem::RequirementList>();
      for (const Value& entry : goals.asArray()) {
        object(entry, CAMERAS_REQUIREMENTS);
        // The goal sits one level down, with its two flags beside it. An entry without that inner
        // object fails inside parseRequirement.
        auto requirement = std::make_shared<game::camera::CameraRequirement>(parseRequirement(entry[CAMERAS_REQUIREMENT]));
        requirement->activeRequirement(flag(entry[CAMERAS_ACTIVE_REQUIREMENT], CAMERAS_ACTIVE_REQUIREMENT));
        requirement->checkFeasibility(flag(entry[CAMERAS_CHECK_FEASIBILITY], CAMERAS_CHECK_FEASIBILITY));
        requirements->push_back(std::move(requirement));
      }
      camera->requirements(std::move(requirements));
    }
    const Value& trigger = item[CAMERAS_TRIGGER_MODE];
    // A camera without a trigger mode gets the AND mode.
    camera->triggerMode(trigger.isNone() ? std::string(game::camera::CameraItem::TRIGGER_MODE_AND) : trigger.toString());
    camera->destroyBlockers(flag(item[CAMERAS_DESTROY_BLOCKERS], CAMERAS_DESTROY_BLOCKERS));
    camera->ghostPeriod(integer(item[CAMERAS_GHOST_PERIOD]));
    camera->ghostOnFieldCount(integer(item[CAMERAS_GHOST_ON_FIELD_COUNT]));
    list.push_back(std::move(camera));
  }
  std::string mode = text(block, CAMERAS_MODE).value_or(CamerasDataSource::DEFAULT_MODE);
  const bool levelPreview = flag(block[CAMERAS_LEVEL_PREVIEW], CAMERAS_LEVEL_PREVIEW);
  std::shared_ptr<PositionList> manualPreview;
  const std::optional<std::string> path = text(block, CAMERAS_MANUAL_PREVIEW);
  // An empty path has to be kept from the reader, which would turn it into one position 0,0. The
  // pointer stays null instead and says that no manual preview was given.
  if (path && !path->empty()) manualPreview = parseCameraManualPreview(*path);
  return std::make_shared<CamerasDataSource>(std::move(mode), levelPreview, std::move(manualPreview), std::move(list));
}

std::shared_ptr<StarsDataSource> DataSourcesJsonParser::parseStarsData(const Value& data) {
  // A level without stars gets three zeros, and a block that leaves out one of the medals gets 0
  // for that one alone.
  if (!data.has(STARS)) return std::make_shared<StarsDataSource>(0, 0, 0);
  const Value& stars = object(data[STARS], STARS);
  return std::make_shared<StarsDataSource>(integer(stars["bronze"]), integer(stars["silver"]), integer(stars["gold"]));
}

std::shared_ptr<HornDataSource> DataSourcesJsonParser::parseHornData(const Value& data) {
  if (auto horn = moveCount(data, HORN)) return horn;
  return std::make_shared<HornDataSource>(1, 1);
}

std::shared_ptr<InkWellDataSource> DataSourcesJsonParser::parseInkwellData(const Value& data) {
  // The horn record serves only as a carrier for the pair of numbers, since both blocks have the
  // same shape.
  if (auto block = moveCount(data, INKWELL_)) return std::make_shared<InkWellDataSource>(block->move, block->count);
  return std::make_shared<InkWellDataSource>(1, 1);
}

// The names are taken as they stand, without a check against known kinds. A level without the
// block gives an empty map.
IDataSourcesParser::PostersLimit DataSourcesJsonParser::parsePostersLimitData(const Value& data) {
  PostersLimit limits;
  if (data.has(POSTERS_LIMIT))
    for (const auto& [kind, value] : object(data[POSTERS_LIMIT], POSTERS_LIMIT).asMap())
      limits[kind] = integer(value);
  return limits;
}

const windows::ComixDialogData* DataSourcesJsonParser::parseComixData(const Value& data) {
  const std::optional<std::string> key = text(data, COMIX);
  // The null test is needed because text would turn a null into a text, which would then be looked
  // up as a key.
  if (!key || data[COMIX].isNone()) return windows::ComixDialogData::NONE;
  return windows::ComixDialogData::findByKey(*key);
}

bool DataSourcesJsonParser::parseRandomizeColorData(const Value& data) {
  return flag(data[RANDOMIZE_COLOR], RANDOMIZE_COLOR);
}

bool DataSourcesJsonParser::parseEvilHandData(const Value& data) {
  // This flag is on by default, unlike the others. Presence has to be tested first, because flag
  // alone gives false for a missing key.
  return data.has(EVIL_HAND) ? flag(data[EVIL_HAND], EVIL_HAND) : true;
}

std::int32_t DataSourcesJsonParser::parseLevelVersionData(const Value& data) { return integer(data[LEVEL_VERSION]); }

bool DataSourcesJsonParser::parseMotionPriority(const Value& data) {
  return flag(data[MOTION_PRIORITY_FREE], MOTION_PRIORITY_FREE);
}

std::int32_t DataSourcesJsonParser::parseClimbPenaltyData(const Value& data) { return integer(data[CLIMB_PENALTY]); }

bool DataSourcesJsonParser::parseClimbNeighbourOnlyData(const Value& data) {
  return flag(data[CLIMB_NEIGHBOUR_ONLY], CLIMB_NEIGHBOUR_ONLY);
}

std::shared_ptr<GhostDataSource> DataSourcesJsonParser::parseGhostData(const Value& data) {
  if (!data.has(GHOST)) return std::make_shared<GhostDataSource>(0, 0, 0, std::string_view());
  const Value& ghost = object(data[GHOST], GHOST);
  // A missing "targets" is read as the text of a missing value.
  const std::optional<std::string> targets = ghost.has("targets") ? text(ghost, "targets") : std::nullopt;
  // The view handed over points into the local text, so it is valid only until this method
  // returns.
  return std::make_shared<GhostDataSource>(integer(ghost["period"]), integer(ghost["onFieldCount"]),
                                           integer(ghost["levelCount"]),
                                           targets ? std::optional<std::string_view>(*targets) : std::nullopt);
}

// Null tells the caller that the level has no block of its own. The constructor receives the raw
// block, so its list is checked here beforehand.
std::shared_ptr<StartBoosterDataSource> DataSourcesJsonParser::parseBoostersData(const Value& data) {
  if (!data.has(START_BOOSTERS)) return nullptr;
  const Value& block = object(data[START_BOOSTERS], START_BOOSTERS);
  if (!block.has(StartBoosterDataSource::START_BOOSTERS))
    fail("\"startBoosters\" has no list of boosters");
  array(block[StartBoosterDataSource::START_BOOSTERS], StartBoosterDataSource::START_BOOSTERS);
  return std::make_shared<StartBoosterDataSource>(block);
}

bool DataSourcesJsonParser::parseHardLevelData(const Value& data) {
  const Value& hard = data[HARD_LEVEL];
  // Only the number 1 marks a hard level. The flag true or the text "1" gives false without an
  // error, unlike the flags read elsewhere.
  return hard.isNumber() && hard.asNumber() == 1;
}

// Walks the keys that are there, so a setting left out keeps the record's own default and an
// unknown key is passed over. Each branch writes a field of its own, which makes the order of the
// keys irrelevant. The block readers receive the whole object, not the value, because they look up
// their key themselves.
std::shared_ptr<BalanceDataSource> DataSourcesJsonParser::parseBalanceObj(const Value& obj) {
  auto balance = std::make_shared<BalanceDataSource>();
  object(obj, BALANCE);
  for (const auto& [key, value] : obj.asMap()) {
    if (key == ALLOW_SIMPLIFICATION) {
      balance->allowSimplification = flag(value, ALLOW_SIMPLIFICATION);
    } else if (key == EASE_UNIQUE) {
      balance->easeUnique = flag(value, EASE_UNIQUE);
    } else if (key == SPECIAL_ARROWS) {
      // A value of another kind is ignored here, but within a map each arrow must be an object, as
      // it is read as a full balance by this same method.
      if (value.isMap())
        for (const auto& [arrowKey, arrow] : value.asMap()) balance->specialArrows[arrowKey] = parseBalanceObj(arrow);
    } else if (key == STONES) {
      balance->stones = parseStonesBalanceData(obj);
    } else if (key == STONES_ON_CAMERAS) {
      balance->stonesOnCameras = parseStonesOnCamerasBalanceData(obj);
    } else if (key == RUNES) {
      balance->runes = parseRunesBalanceData(obj);
    } else if (key == DROP_STONES) {
      balance->dropStones = parseDropStonesBalanceData(obj);
    } else if (key == EASES) {
      balance->eases = parseEasesBalanceData(obj);
    }
  }
  return balance;
}

std::shared_ptr<std::vector<std::shared_ptr<BalanceStonesOnCameraDataSource>>>
DataSourcesJsonParser::parseStonesOnCamerasBalanceData(const Value& obj) {
  const Value& groups = obj[STONES_ON_CAMERAS];
  // Anything but a list counts as no camera groups and gives null, whereas an entry in the list
  // that is no object stops the level.
  if (!groups.isArray()) return nullptr;
  auto list = std::make_shared<std::vector<std::shared_ptr<BalanceStonesOnCameraDataSource>>>();
  for (const Value& item : groups.asArray()) {
    object(item, STONES_ON_CAMERAS);
    auto group = std::make_shared<BalanceStonesOnCameraDataSource>();
    group->cameraPosX = integer(item["x"]);
    group->cameraPosY = integer(item["y"]);
    // The entry keeps its stones under the same key as a balance does, so the same reader takes it
    // whole.
    group->stones = parseStonesBalanceData(item);
    list->push_back(std::move(group));
  }
  return list;
}

// Accepts two layouts: the key holds the list of entries directly, or an object with settings and
// the list under the same key again. Settings are possible only in the second form.
std::shared_ptr<BalanceStonesDataSource> DataSourcesJsonParser::parseStonesBalanceData(const Value& obj) {
  auto group = std::make_shared<BalanceStonesDataSource>();
  const Value& stones = obj[STONES];
  // A pointer, because it may be moved from the outer value to the inner list; a reference could
  // not be.
  const Value* entries = &stones;
  if (!stones.isArray()) {
    // A group without stones stays empty rather than failing the level.
    if (stones.isNone()) return group;
    object(stones, STONES);
    entries = &stones[STONES];
    // Each setting is written only when it is there, so the group's own defaults survive a missing
    // key.
    if (stones.has("random")) group->random = parseInteger(stones["random"]);
    if (stones.has("uniqueStonePercent")) group->uniqueStonePercent = parseInteger(stones["uniqueStonePercent"]);
    if (stones.has("weighted")) group->weighted = flag(stones["weighted"], "weighted");
    if (stones.has("fallingUniqueStones"))
      group->fallingUniqueStones = flag(stones["fallingUniqueStones"], "fallingUniqueStones");
    if (stones.has("fallingStart")) group->fallingStart = flag(stones["fallingStart"], "fallingStart");
  }
  if (!entries->isNone())
    for (const Value& entry : array(*entries, STONES)) group->children.push_back(getParsedStoneObject(entry));
  // Sorted once, after the last entry; an entry added later would not be in its place.
  group->sortChildren();
  return group;
}

// Unlike stones, runes have just the object layout, and a bare list fails. The inner list may be
// missing, which leaves no children.
std::shared_ptr<BalanceRunesDataSource> DataSourcesJsonParser::parseRunesBalanceData(const Value& obj) {
  const Value& block = object(obj[RUNES], RUNES);
  auto runes = std::make_shared<BalanceRunesDataSource>();
  if (block.has("runeOnField")) runes->runeOnField = parseInteger(block["runeOnField"]);
  if (block.has(RUNES))
    for (const Value& entry : array(block[RUNES], RUNES)) runes->children.push_back(getParsedStoneObject(entry));
  runes->sortChildren();
  return runes;
}

std::shared_ptr<BalanceDropStonesDataSource> DataSourcesJsonParser::parseDropStonesBalanceData(const Value& obj) {
  auto drops = std::make_shared<BalanceDropStonesDataSource>();
  for (const Value& cell : array(obj[DROP_STONES], DROP_STONES)) drops->children.push_back(getParsedDropStones(cell));
  return drops;
}

std::vector<std::shared_ptr<domain::EaseData>> DataSourcesJsonParser::parseEasesBalanceData(const Value& obj) {
  std::vector<std::shared_ptr<domain::EaseData>> eases;
  // Names that TYPES_EASE does not list are skipped without a look at their value, so even a
  // malformed one does no harm. A new ease has to be added to that list before it is read from a
  // level.
  for (const auto& [key, value] : object(obj[EASES], EASES).asMap())
    if (std::find(domain::EaseData::TYPES_EASE.begin(), domain::EaseData::TYPES_EASE.end(), key) !=
        domain::EaseData::TYPES_EASE.end())
      eases.push_back(parseEase(key, value));
  return eases;
}

std::shared_ptr<domain::EaseData> DataSourcesJsonParser::parseEase(const std::string& key, const Value& ease) {
  object(ease, EASES);
  const std::int32_t sm = parseInteger(ease["sm"]);
  // A missing ai is 100, while the other numbers of an ease fall back to 0.
  const std::int32_t ai = ease.has("ai") ? parseInteger(ease["ai"]) : 100;
  return std::make_shared<domain::EaseData>(key, parseInteger(ease["r"]), parseInteger(ease["c1"]),
                                            parseInteger(ease["c2"]), text(ease, "t1").value_or(""),
                                            text(ease, "t2").value_or(""), sm, ai);
}

std::shared_ptr<DropStonesDataSource> DataSourcesJsonParser::getParsedDropStones(const Value& obj) {
  object(obj, DROP_STONES);
  auto cell = std::make_shared<DropStonesDataSource>(0, 0);
  // Every key besides posX and posY is itself data: it names the stone, and its list holds the
  // drops. The object {"posX": 3, "red": [{"order": 2}]} gives column 3, row 0 and one red item of
  // order 2. A misspelt posX is therefore taken for a stone and fails because its number is no
  // list.
  for (const auto& [key, value] : obj.asMap()) {
    if (key == "posX") {
      cell->posX = integer(value);
    } else if (key == "posY") {
      cell->posY = integer(value);
    } else {
      for (const Value& item : array(value, key)) {
        object(item, key);
        auto stone = std::make_shared<DropStoneItem>(key, integer(item["order"]));
        stone->effect = text(item, "effect");
        // A null effect has just been turned into a text by text, so it is cleared again to mean
        // no effect.
        if (item["effect"].isNone()) stone->effect.reset();
        cell->list.push_back(std::move(stone));
      }
    }
  }
  // The items arrive grouped by stone, so the list can be put in order only after the last key.
  cell->sortList();
  return cell;
}

std::shared_ptr<ParsedStoneDataSource> DataSourcesJsonParser::getParsedStoneObject(const Value& sourceItem) {
  object(sourceItem, STONES);
  auto stone = std::make_shared<ParsedStoneDataSource>();
  stone->type = game::StoneType::getStoneType(text(sourceItem, "type").value_or(""));
  if (sourceItem.has("effect")) stone->setEffectById(text(sourceItem, "effect"));
  // A number or flag the entry leaves out keeps the record's own value, as
  // the XML reader reads it: a level of 0 would make every stone of the entry
  // already destroyed, and no regular colour would start on the board.
  if (!sourceItem["percent"].isNone()) stone->percent = sourceItem["percent"].toNumber(0);
  // These four have no such protection: a missing one overwrites the record's value with 0.
  stone->period = integer(sourceItem["period"]);
  stone->minimum = integer(sourceItem["minimum"]);
  stone->onField = integer(sourceItem["onField"]);
  stone->count = integer(sourceItem["count"]);
  if (!sourceItem["level"].isNone()) stone->level = integer(sourceItem["level"]);
  if (!sourceItem["startFall"].isNone()) stone->startFall = integer(sourceItem["startFall"]);
  stone->isPeriod = flag(sourceItem["isPeriod"], "isPeriod");
  stone->isCollectPeriod = flag(sourceItem["isCollectPeriod"], "isCollectPeriod");
  stone->isGlobalPeriod = flag(sourceItem["isGlobalPeriod"], "isGlobalPeriod");
  stone->bonusStateOnly = flag(sourceItem["bonusStateOnly"], "bonusStateOnly");
  stone->displayArt = flag(sourceItem["displayArt"], "displayArt");
  // Without a setting of its own, a stone starts on the board exactly when its kind is regular.
  // The default reads the type, which therefore has to be set before this line.
  stone->onStart = sourceItem["onStart"].isNone() ? stone->type->regular : flag(sourceItem["onStart"], "onStart");
  stone->minMaxAllField = flag(sourceItem["minMaxAllField"], "minMaxAllField");
  stone->rndColors = text(sourceItem, "rndColors").value_or("");
  // A list that is there but empty still creates an empty list, which differs from leaving the
  // record's pointer untouched.
  if (sourceItem.has("minMaxOnCameras")) {
    stone->minMaxOnCameras = std::make_shared<ParsedStoneDataSource::MinMaxList>();
    for (const Value& item : array(sourceItem["minMaxOnCameras"], "minMaxOnCameras")) {
      object(item, "minMaxOnCameras");
      auto entry = std::make_shared<ParsedMinMaxOnCameraDataSource>();
      entry->cameraPosX = integer(item["cameraPosX"]);
      entry->cameraPosY = integer(item["cameraPosY"]);
      entry->minimum = integer(item["minimum"]);
      entry->onField = integer(item["onField"]);
      stone->minMaxOnCameras->push_back(std::move(entry));
    }
  }
  return stone;
}

// Splits at ";" into positions and each of those at ":" into column and row: "3:4;5:6" gives 3,4
// and 5,6. A piece without ":" has row 0, so "7" gives 7,0. Parts without digits read as 0, so a
// ";" at the end adds a position 0,0.
std::shared_ptr<DataSourcesJsonParser::PositionList> DataSourcesJsonParser::parseCameraManualPreview(
    std::string_view text) {
  auto positions = std::make_shared<PositionList>();
  std::size_t start = 0;
  while (true) {
    // find gives npos when no ";" is left; min turns that into the text's end, which makes the
    // last piece end the loop.
    const std::size_t end = std::min(text.find(';', start), text.size());
    const std::string_view piece = text.substr(start, end - start);
    const std::size_t colon = piece.find(':');
    // With no ":" the length is npos, and substr then takes the whole piece as the column.
    const std::string_view column = piece.substr(0, colon);
    const std::string_view row = colon == std::string_view::npos ? std::string_view() : piece.substr(colon + 1);
    // Only the text up to a second ":" counts as the row.
    positions->push_back(
        std::make_shared<game::data::Position>(parseIntegerText(column), parseIntegerText(row.substr(0, row.find(':')))));
    if (end >= text.size()) break;
    start = end + 1;
  }
  return positions;
}

IDataSourcesParser::RequirementList DataSourcesJsonParser::parseRequirementsArr(const Value& arr) {
  RequirementList list;
  const foundation::ValueArray& goals = array(arr, REQUIREMENTS);
  // The count is checked before the first goal is built, so an overlong list costs no work. An
  // empty list passes and is left to unplayableReason.
  if (const std::string problem = tooManyGoals(goals.size()); !problem.empty()) fail(problem);
  for (const Value& item : goals) list.push_back(parseRequirement(item));
  return list;
}

// Builds a copy of the goal because the source is const and its area has to be exchanged for an
// Area object; the other keys go over unchanged. Level goals and camera goals both come through
// here.
std::shared_ptr<game::requirements::LevelRequirement> DataSourcesJsonParser::parseRequirement(const Value& obj) {
  object(obj, REQUIREMENTS);
  Value copy = Value::map();
  for (const auto& [key, value] : obj.asMap()) {
    if (key == "area") {
      if (!value.isNone()) object(value, "area");
      // A null area is handed to fromObj as well; only a value of another kind than an object is
      // refused beforehand.
      copy.set(key, Value(game::selector::Area::fromObj(value)));
    } else {
      copy.set(key, value);
    }
  }
  // The record reports a bad key with an error type of its own. It is turned into JsonFormatError
  // because that is the type parseData catches and its callers are told to expect.
  try {
    return std::make_shared<game::requirements::LevelRequirement>(copy);
  } catch (const game::requirements::UnitDataKeyError& e) {
    // A boss's test block that names no field: the level cannot be read.
    throw misc::JsonFormatError("Level description: " + std::string(e.what()));
  }
}

}  // namespace vantrel
