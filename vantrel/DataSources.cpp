/*
 * Turns the text of a level description into stored fields and then judges whether the result can
 * be played. parseData chooses a reader by the first character, decodes the text to a value tree
 * and passes both to parseWith, which fills the members block by block. unplayableReason and,
 * through it, goalsProblem read those members and return the first obstacle as text, empty when
 * there is none. Their answer describes whatever was parsed last, so a parse has to come first.
 */
#include "vantrel/DataSources.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "foundation/misc/JsonCodec.h"
#include "foundation/misc/JsonFormatError.h"
#include "foundation/misc/XMLManager.h"
#include "vantrel/DataSourcesJsonParser.h"
#include "vantrel/DataSourcesXMLParser.h"
#include "vantrel/IDataSourcesParser.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceDropStonesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesOnCameraDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"
#include "vantrel/dataSourcesObjs/CamerasDataSource.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/dataSourcesObjs/GhostDataSource.h"
#include "vantrel/dataSourcesObjs/HornDataSource.h"
#include "vantrel/dataSourcesObjs/InkWellDataSource.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"
#include "vantrel/dataSourcesObjs/PreviewMechanicsDataSource.h"
#include "vantrel/dataSourcesObjs/StarsDataSource.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementCheckers.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel {

// The cell list starts empty rather than null, so a loop over *_levelData before any parse finds
// no cells instead of a null pointer.
DataSources::DataSources() : _levelData(std::make_shared<CellList>()) {}

DataSources::~DataSources() = default;

void DataSources::parseData(std::string_view data) {
  // Only a bracket in the very first place means XML: " <" is read as JSON.
  if (!data.empty() && data.front() == '<') {
    const foundation::Value tree = misc::XMLManager::XMLStringToObject(data, false, false);
    DataSourcesXMLParser parser;
    parseWith(parser, tree);
  } else {
    const foundation::Value decoded = misc::JsonCodec::jsonDecode(data);
    // Read as the reader's null map when the text is no object (the blocks
    // before the board are still stored), but reported with the reason.
    const foundation::Value map = decoded.isMap() ? decoded : foundation::Value();
    // jsonProblem reads the codec's static fields about the last decode, so it is called right
    // after jsonDecode, before the parser does any further work.
    const std::string problem = decoded.isMap() ? std::string() : jsonProblem(data, decoded);
    DataSourcesJsonParser parser;
    try {
      parseWith(parser, map);
    } catch (const misc::JsonFormatError&) {
      // With an object at the top, the parser's own message already names the bad block and passes
      // on unchanged. Otherwise it would only complain of a missing block, which hides the real
      // cause, so the reason found above replaces it.
      if (problem.empty()) throw;
      throw misc::JsonFormatError("Level description: " + problem);
    }
  }
}

// Goes from the plainest cause to the most general: blank text, readable JSON of the wrong kind,
// nesting too deep, broken text. It expects a decoded value that is no object; the text [1], for
// example, ends at "is not an object".
std::string DataSources::jsonProblem(std::string_view data, const foundation::Value& decoded) {
  using misc::JsonCodec;
  const std::size_t first = data.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return "the JSON text is empty";
  // The word null decodes to a none value, which is also what a failed read leaves, so the text
  // itself has to tell the two apart.
  if (!decoded.isNone() || data.substr(first, 4) == "null") return "the JSON text is not an object";
  // The reader stops before the blanks ahead of what it could not read.
  int at = std::max(JsonCodec::lastErrorIndex, JsonCodec::lastStopIndex);
  while (at >= 0 && at < static_cast<int>(data.size()) && std::isspace(static_cast<unsigned char>(data[at]))) ++at;
  // The offset counts bytes from 0. In a text of 50 bytes with a stop at 45, the sample added
  // below is the last 5 bytes, as substr cuts at the end.
  std::string where = "at byte " + std::to_string(at);
  if (at >= static_cast<int>(data.size()))
    where += " (the text ends there)";
  else
    where += ": \"" + std::string(data.substr(static_cast<std::size_t>(at), 20)) + "\"";
  if (JsonCodec::lastTooDeep)
    return "the JSON text nests deeper than " + std::to_string(JsonCodec::MAX_DEPTH) + " levels, " + where;
  return "broken JSON " + where;
}

// The checks run from board to cells, active area, colours and goals, and the first failure ends
// them. Notes are no failures: they are appended to the given list without clearing it, and may be
// there even when a reason is returned.
std::string DataSources::unplayableReason(std::int32_t level, std::vector<std::string>* notes) const {
  using dataSourcesObjs::LevelSizeDataSource;
  if (!_levelSize) return "the level has no board";
  const int width = _levelSize->width;
  const int height = _levelSize->height;
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  // Has to come before the marks are sized: a negative width cast to size_t would ask for an
  // enormous vector.
  if (width < 1 || height < 1) return "the board is " + size + "; it needs at least one column and one row";
  // Above the bound the parsers refuse the level, so the marks stay small.
  if (auto problem = LevelSizeDataSource::oversized(width, height)) return *problem;
  std::vector<bool> listed(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false);
  bool playable = false;
  auto note = [notes](const std::string& text) {
    Cc::warnch("Level", text);
    if (notes) notes->push_back(text);
  };
  const std::string prefix = "Level " + std::to_string(level) + ": the cell at ";
  for (const auto& cell : *_levelData) {
    if (!cell) continue;
    const std::string place = std::to_string(cell->posX) + "," + std::to_string(cell->posY);
    // Has to come before the index is computed. On a board 7 wide, the cell 7,0 would get index 7,
    // which belongs to 0,1. A cell skipped here does not count as playable either.
    if (cell->posX < 0 || cell->posY < 0 || cell->posX >= width || cell->posY >= height) {
      note(prefix + place + " lies outside the " + size + " board; it is ignored");
      continue;
    }
    // Marks lie row by row: on a board 7 wide, the cell 3,2 has index 2 * 7 + 3 = 17.
    const std::size_t at = static_cast<std::size_t>(cell->posY) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(cell->posX);
    if (listed[at]) note(prefix + place + " is listed twice; the later keys are applied over the earlier");
    listed[at] = true;
    const foundation::Value& cfg = cell->cfg;
    // The UNUSED key makes a hole by being there, whatever its value, while IS_NULL_CELL does so
    // only when it reads as 1.
    const bool hole = cfg.has(game::FieldTable::UNUSED) ||
                      (cfg.has(game::FieldTable::IS_NULL_CELL) &&
                       game::stonesComponents::RecordReader::toInteger(cfg[game::FieldTable::IS_NULL_CELL],
                                                                      game::FieldTable::IS_NULL_CELL) == 1);
    playable = playable || !hole;
  }
  if (!playable) return "no cell of the " + size + " board can be played (every cell is a hole or missing)";
  const std::string active =
      "the active area is " + std::to_string(_levelSize->activeWidth) + "x" + std::to_string(_levelSize->activeHeight);
  if (_levelSize->activeWidth < 1 || _levelSize->activeHeight < 1)
    return active + "; it needs at least one column and one row";
  // Both bounds are inclusive, so an area exactly at the maximum passes.
  if (_levelSize->activeWidth > LevelSizeDataSource::MAX_ACTIVE_WIDTH ||
      _levelSize->activeHeight > LevelSizeDataSource::MAX_ACTIVE_HEIGHT)
    return active + "; an active area has at most " + std::to_string(LevelSizeDataSource::MAX_ACTIVE_WIDTH) +
           " columns and " + std::to_string(LevelSizeDataSource::MAX_ACTIVE_HEIGHT) + " rows";
  // A set of kinds, so a colour named by several entries counts once: three entries sharing two
  // colours give 2 and fail. Only the balance's main stones group is counted, not those of special
  // arrows or cameras.
  std::set<const game::StoneType*> colours;
  if (_balanceData && _balanceData->stones)
    for (const auto& entry : _balanceData->stones->children)
      if (entry && entry->type && entry->type->regular) colours.insert(entry->type);
  if (colours.empty()) return "the balance names no colour to generate stones from";
  // With fewer colours every refill makes new lines and the cascades never
  // settle. Three colours settle on small boards (7x7), so they stay allowed.
  if (colours.size() < MIN_COLOURS)
    return "the balance names " + std::to_string(colours.size()) + (colours.size() == 1 ? " colour" : " colours") +
           "; a level needs at least " + std::to_string(MIN_COLOURS);
  return goalsProblem();
}

namespace {

using dataSourcesObjs::BalanceDataSource;
using dataSourcesObjs::BalanceStonesDataSource;

// A missing group adds nothing, so callers need no check of their own. The set holds views, not
// copies, so the names have to outlive it.
void addTypes(const BalanceStonesDataSource* group, std::set<std::string_view>& into) {
  if (!group) return;
  for (const auto& entry : group->children)
    if (entry && entry->type) into.insert(entry->type->name());
}

// Every stone kind a balance and its drop cells' and cameras' balances name.
void addTypes(const BalanceDataSource* balance, std::set<std::string_view>& into) {
  if (!balance) return;
  addTypes(balance->stones.get(), into);
  // A special arrow holds a whole balance, which may hold further arrows, so this calls itself
  // until a balance has none.
  for (const auto& [key, special] : balance->specialArrows) addTypes(special.get(), into);
  if (balance->stonesOnCameras)
    for (const auto& camera : *balance->stonesOnCameras)
      if (camera) addTypes(camera->stones.get(), into);
}

// Whether the text appears as a key or a text anywhere in the value.
bool mentions(const foundation::Value& value, std::string_view text) {
  // Texts are compared whole: a search for red does not find darkred. Numbers and flags never
  // match.
  if (value.isString()) return value.asString() == text;
  if (value.isArray()) {
    for (const foundation::Value& item : value.asArray())
      if (mentions(item, text)) return true;
  } else if (value.isMap()) {
    for (const auto& [key, item] : value.asMap())
      if (key == text || mentions(item, text)) return true;
  }
  return false;
}

}  // namespace

// Walks the list once, setting the moves entry aside and checking every other entry as a goal. A
// bad goal is therefore reported before missing moves.
std::string DataSources::goalsProblem() const {
  using game::requirements::RequirementCheckers;
  using game::requirements::RequirementTypes;
  const game::requirements::LevelRequirement* moves = nullptr;
  bool goal = false;
  std::set<std::string_view> made;
  addTypes(_balanceData.get(), made);
  // Drop sequences and eases may bring kinds of their own.
  const bool fixedDrops = _balanceData && ((_balanceData->dropStones && !_balanceData->dropStones->children.empty()) ||
                                           !_balanceData->eases.empty());
  for (const auto& requirement : _requirementsData) {
    if (!requirement) continue;
    const std::string& type = requirement->getType();
    if (type == RequirementTypes::MOVES) {
      // The first moves entry is the one whose count is judged; later ones are passed over.
      if (!moves) moves = requirement.get();
      continue;
    }
    goal = true;
    if (!RequirementCheckers::knows(type)) return "the goal type \"" + type + "\" is unknown; no move can reach it";
    if (type != RequirementTypes::STONE) continue;
    const std::optional<std::string>& stone = requirement->getStone();
    if (!stone || stone->empty()) return "a \"stone\" goal names no stone";
    const game::StoneType* kind = game::StoneType::getStoneType(*stone);
    // The lookup answers EMPTY for a name it does not know, so EMPTY is accepted only when the
    // goal spells that kind's own name.
    if (kind == game::StoneType::EMPTY && *stone != kind->name())
      return "the goal stone \"" + *stone + "\" is no kind of stone";
    // Only colours can be ruled out here. Other kinds pass, as does a colour the balance names,
    // and with drop sequences or eases present no colour is refused.
    if (!kind->regular || fixedDrops || made.count(kind->name())) continue;
    bool placed = false;
    // The last chance for a colour is a cell whose settings name it, in the goal's own spelling.
    for (const auto& cell : *_levelData) placed = placed || (cell && mentions(cell->cfg, *stone));
    if (!placed) return "the goal stone \"" + *stone + "\" is a colour the balance never makes";
  }
  if (!moves) return "the level gives no moves (it has no \"moves\" goal)";
  if (moves->getCount() < 1)
    return "the level gives " + std::to_string(moves->getCount()) + " moves; it needs at least one";
  if (!goal) return "the level has no goal besides its moves";
  return {};
}

// The order decides which error comes out when several blocks are broken, and what is left after a
// throw. If the balance fails, the mode, cells, cameras and board size are new, while the goals
// and everything after them keep their earlier values.
void DataSources::parseWith(IDataSourcesParser& parser, const foundation::Value& data) {
  // Each block is stored as soon as it is read, so a failure keeps the ones before it.
  _mechanicsMode = parser.parseMechanicsMode(data);
  _levelData = parser.parseLevelData(data);
  _cameras = parser.parseCamerasData(data);
  _levelSize = parser.parseLevelSize(data);
  _balanceData = parser.parseBalanceData(data);
  _requirementsData = parser.parseRequirementsData(data);
  _starsData = parser.parseStarsData(data);
  _backgroundId = parser.parseBackgroundData(data);
  _saveColor = parser.parseSaveColorData(data);
  _mechanicsPreview = parser.parseMechanicsPreview(data);
  _hornData = parser.parseHornData(data);
  _helpParticles = parser.parseHelpParticlesData(data);
  _comix = parser.parseComixData(data);
  _randomizeColor = parser.parseRandomizeColorData(data);
  _isEvilHandEnabled = parser.parseEvilHandData(data);
  _inkwellData = parser.parseInkwellData(data);
  _postersLimit = parser.parsePostersLimitData(data);
  _climbPenalty = parser.parseClimbPenaltyData(data);
  _climbNeighbourOnly = parser.parseClimbNeighbourOnlyData(data);
  _ghostData = parser.parseGhostData(data);
  _motionPriorityFree = parser.parseMotionPriority(data);
  _levelVersion = parser.parseLevelVersionData(data);
  _boosters = parser.parseBoostersData(data);
  _hardLevel = parser.parseHardLevelData(data);
}

bool DataSources::hasRequirement(std::string_view type) const {
  for (const auto& requirement : _requirementsData)
    if (requirement && requirement->getType() == type) return true;
  return false;
}

// Mapped as a value into each level's injector.
INJECT_EXTERNAL_CLASS(DataSources, "com.tramlo.vantrel.DataSources", nullptr, nullptr);

}  // namespace vantrel
