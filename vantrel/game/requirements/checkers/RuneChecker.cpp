/*
 * Judges a goal by the counter named after the requirement's stone kind, and decides which stones
 * help to bring such a rune down. Without unitTest, isStoneGoal accepts just the runes of that
 * kind; with it, stones on the fall paths below them count too. The paths are built on the first
 * query that needs them and kept in _stones, so reset has to run once the board changes, or old
 * paths keep answering.
 */
#include "vantrel/game/requirements/checkers/RuneChecker.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/game/requirements/checkers/CounterRule.h"
#include "vantrel/game/selector/BY_STONE_TYPE_NO_BLOCKERS.h"
#include "vantrel/game/selector/SelectType.h"

namespace vantrel::game::requirements::checkers {

RuneChecker::RuneChecker() = default;
RuneChecker::~RuneChecker() = default;

std::string RuneChecker::requirementType() const { return std::string(RequirementTypes::RUNE); }

bool RuneChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

double RuneChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::progress(requirement, count(requirement, counter));
}

std::string RuneChecker::subType(const LevelRequirement& requirement) { return requirement.getStone().value_or(""); }

bool RuneChecker::isStoneGoal(const LevelRequirement& requirement, GameField& field, const GameStone& stone,
                              bool unitTest) {
  if (requirement.getType() != RequirementTypes::RUNE) return false;
  const std::string kind = requirement.getStone().value_or("");
  const bool isRune = stone.getStoneType()->name() == kind;
  // A matching rune needs no path, so the search below is left to other stones on a trial board.
  if (!unitTest || isRune) return isRune;

  auto cached = _stones.find(kind);
  if (cached == _stones.end()) {
    // The entry is stored even if no rune is found, so a kind without runes is searched once and
    // later queries get false from the empty map. The field is not part of the key.
    cached = _stones.emplace(kind, std::map<int, std::set<int>>()).first;
    // The member still holds the runes of the last search, perhaps of another kind.
    runes.clear();
    selector::BY_STONE_TYPE_NO_BLOCKERS byKind(StoneType::getStoneType(kind));
    field.selectStones(&byKind, selector::SelectType::ACTIVE_FIELD, nullptr, runes);
    auto& path = cached->second;
    for (const auto& rune : runes) {
      int x = rune->posX();
      int y = rune->posY();
      const GameCell* cell = field.getCell(x, y);
      const Direction* direction = cell ? cell->getDirection() : nullptr;
      bool onStone = true;
      // A rune at (3,2) on cells that all point to (0,1) records (3,2), (3,3) and so on, for at
      // most 18 steps. The limit also ends a walk whose directions lead in a circle.
      for (int step = 0; step < STONES_TO_CHECK; ++step) {
        // An empty position is not recorded and its direction is not read: the walk crosses it
        // with the last direction and goes on recording at the next stone.
        if (onStone) {
          path[x].insert(y);
          cell = field.getCell(x, y);
          if (cell != nullptr) direction = cell->getDirection();
        }
        // A cell without a fall direction ends the path.
        if (direction == nullptr) break;
        x += direction->x();
        y += direction->y();
        // Tested before the next step records anything, so a position that fails the check never
        // enters the path.
        if (!field.checkStoneInActiveField(x, y, selector::SelectType::ACTIVE_FIELD)) break;
        onStone = field.getStone(x, y) != nullptr;
      }
    }
  }
  const auto column = cached->second.find(stone.posX());
  return column != cached->second.end() && column->second.count(stone.posY()) > 0;
}

bool RuneChecker::goalCounterKey(const LevelRequirement& requirement, std::string_view key) {
  return key == requirement.getStone().value_or("");
}

std::int32_t RuneChecker::count(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::countNamed(counter, requirement.getStone());
}

// Drops the paths of every kind. The runes list can stay, since the next search clears it first.
void RuneChecker::reset() { _stones.clear(); }

// The kept paths serve isStoneGoal alone: the judgement reads the kind's counter.
bool RuneChecker::judgedByKeys(const LevelRequirement& requirement, std::vector<std::string_view>& keys) const {
  keys.push_back(requirement.getStone() ? std::string_view(*requirement.getStone()) : std::string_view());
  return true;
}

INJECT_EXTERNAL_CLASS(RuneChecker, "com.tramlo.vantrel.game.requirements.checkers.RuneChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
