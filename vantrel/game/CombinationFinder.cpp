#include "vantrel/game/CombinationFinder.h"

#include <algorithm>

#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/misc/sort/CombinationBonusesSort.h"

namespace vantrel::game {

using directionRules::IDirectionRule;

INJECT_CLASS(CombinationFinder, "com.tramlo.vantrel.game.CombinationFinder", nullptr,
             R"({"vars":[{"name":"_bonusCollector","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.game.BonusCollector"},)"
             R"({"name":"_random","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.game.generators.RandomGenerator"}]})")
    .ctor<>()
    .field("_bonusCollector", &CombinationFinder::_bonusCollector)
    .field("_random", &CombinationFinder::_random);

CombinationFinder::DirectionList CombinationFinder::allowedDirections;
CombinationFinder::SideList CombinationFinder::leftHelper;
CombinationFinder::SideList CombinationFinder::rightHelper;
CombinationFinder::SideList CombinationFinder::topHelper;
CombinationFinder::SideList CombinationFinder::bottomHelper;
const std::array<CombinationFinder::SideList*, 4> CombinationFinder::horizontal = {&leftHelper, &rightHelper,
                                                                                    &leftHelper, &rightHelper};
const std::array<CombinationFinder::SideList*, 4> CombinationFinder::vertical = {&topHelper, &topHelper,
                                                                                  &bottomHelper, &bottomHelper};
CombinationFinder::SideList CombinationFinder::list;

namespace {

// The axis lists of the current central stone, and the two-stone slices of
// a simple search; the combinations copy them.
CombinationFinder::SideList hLine;
CombinationFinder::SideList vLine;
CombinationFinder::SideList slice;
CombinationFinder::SideList slice2;
CombinationFinder::SideList diagonalLine;

// The active area's cells of the board a scope is open on, looked up on
// first use: a whole-board search visits each cell several times, a search
// after a swap only a few.
struct Grid {
  int depth = 0;
  GameField* field = nullptr;
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  int width = 0;
  std::vector<GameCell*> cells;
};
Grid grid;
char unknownTag;
GameCell* const UNKNOWN = reinterpret_cast<GameCell*>(&unknownTag);

void reserveScratch() {
  constexpr std::size_t size = 32;
  if (hLine.capacity() >= size) return;
  for (auto* side : {&CombinationFinder::leftHelper, &CombinationFinder::rightHelper, &CombinationFinder::topHelper,
                     &CombinationFinder::bottomHelper, &CombinationFinder::list, &hLine, &vLine, &slice, &slice2,
                     &diagonalLine})
    side->reserve(size);
  CombinationFinder::allowedDirections.reserve(4);
}

bool contains(const Combination::StoneList* stones, const GameStone* stone) {
  return stones && std::find(stones->begin(), stones->end(), stone) != stones->end();
}

void concat(CombinationFinder::SideList& out, const CombinationFinder::SideList& one,
            const CombinationFinder::SideList& two) {
  out.clear();
  out.insert(out.end(), one.begin(), one.end());
  out.insert(out.end(), two.begin(), two.end());
}

}  // namespace

CombinationFinder::Scope::Scope(const CombinationFinder& finder) {
  if (grid.depth++ > 0) return;
  grid.field = finder._field;
  grid.x0 = grid.y0 = grid.x1 = grid.y1 = grid.width = 0;
  reserveScratch();
  if (!grid.field) return;
  const auto& area = grid.field->activeArea();
  if (!area) return;
  grid.x0 = std::max(area->posX(), 0);
  grid.y0 = std::max(area->posY(), 0);
  grid.x1 = std::max(grid.x0, std::min(area->boundsX(), grid.field->width()));
  grid.y1 = std::max(grid.y0, std::min(area->boundsY(), grid.field->height()));
  grid.width = grid.x1 - grid.x0;
  grid.cells.assign(static_cast<std::size_t>(grid.width * (grid.y1 - grid.y0)), UNKNOWN);
}

CombinationFinder::Scope::~Scope() {
  if (--grid.depth == 0) grid.field = nullptr;
}

misc::sort::CombinationBonusesSort& CombinationFinder::combinationSorter() {
  static misc::sort::CombinationBonusesSort sorter;
  return sorter;
}

CombinationFinder::CombinationFinder() = default;
CombinationFinder::~CombinationFinder() = default;

GameCell* CombinationFinder::cellAt(int x, int y) const {
  if (grid.depth > 0 && grid.field == _field) {
    if (x < grid.x0 || x >= grid.x1 || y < grid.y0 || y >= grid.y1) return nullptr;
    GameCell*& cell = grid.cells[static_cast<std::size_t>((x - grid.x0) + (y - grid.y0) * grid.width)];
    if (cell == UNKNOWN) cell = _field->getCell(x, y);
    return cell;
  }
  if (!_field) return nullptr;
  const auto& area = _field->activeArea();
  if (!area || !area->contains(x, y)) return nullptr;
  return _field->getCell(x, y);
}

GameCell* CombinationFinder::cellAnywhere(int x, int y) const {
  if (GameCell* cell = cellAt(x, y)) return cell;
  return _field ? _field->getCell(x, y) : nullptr;
}

GameStone* CombinationFinder::standIn(const GameStone& stone) {
  _standIns.push_back(std::make_shared<GameStone>(StoneType::EMPTY, stone.posX(), stone.posY()));
  return _standIns.back().get();
}

void CombinationFinder::walk(const Direction* direction, const StoneType* type, int x, int y, GameStone* previous,
                             int maximum, IDirectionRule* checkRule, SideList& side) {
  const int dx = direction->x();
  const int dy = direction->y();
  if (dx == 0 && dy == 0) return;
  x += dx;
  y += dy;
  for (GameCell* cell = cellAt(x, y); cell; cell = cellAt(x, y)) {
    GameStone* stone = cell->getStone().get();
    if (!stone || !checkRule->check(previous, stone, type)) return;
    // A null cell passes its stone on without listing it.
    if (!cell->isNull) {
      side.push_back(stone->isDelayedExplosion() ? standIn(*stone) : stone);
      if (static_cast<int>(side.size()) == maximum) return;
    }
    previous = stone;
    x += dx;
    y += dy;
  }
}

void CombinationFinder::fillSide(GameStone* stone, int x, int y, GameStone* previous, const Direction* invert,
                                 IDirectionRule* checkRule, bool onlySimpleCombinations, const Direction* direction,
                                 SideList& side) {
  side.clear();
  if (invert == direction) return;
  walk(direction, stone->stoneType(), x, y, previous, onlySimpleCombinations ? 2 : 0, checkRule, side);
}

void CombinationFinder::setField(GameField* field) { _field = field; }

CombinationFinder::CombinationList& CombinationFinder::findAll(const StoneList& stones, bool filterSame,
                                                              CombinationList& result) {
  {
    Scope scope(*this);
    for (const auto& stone : stones) {
      if (!stone || stone->lockCombination) continue;
      find(stone.get(), nullptr, directionRules::RULE_EQUAL_TYPE::instance, result, false);
    }
  }
  if (result.empty()) return result;
  for (const auto& combination : result) combination->effectTemp = _bonusCollector->getBonus(*combination);
  filterCombinationsWithSameStones(result, filterSame);
  return result;
}

CombinationFinder::CombinationList CombinationFinder::findAll(const StoneList& stones, bool filterSame) {
  CombinationList result;
  findAll(stones, filterSame, result);
  return result;
}

void CombinationFinder::filterCombinationsWithSameStones(CombinationList& combinations, bool filterSame) {
  misc::ArrayUtils::sortArray(combinations, combinationSorter());
  if (filterSame) {
    // From the back, so a combination is dropped for overlapping anything
    // sorted before it, whether or not that one survives.
    for (auto i = static_cast<std::ptrdiff_t>(combinations.size()) - 1; i >= 0; --i) {
      if (isUsedInCombination(*combinations[static_cast<std::size_t>(i)], combinations))
        combinations.erase(combinations.begin() + i);
    }
  }
  for (auto i = static_cast<std::ptrdiff_t>(combinations.size()) - 1; i >= 0; --i) {
    if (isAllStonesBlocked(*combinations[static_cast<std::size_t>(i)])) combinations.erase(combinations.begin() + i);
  }
}

bool CombinationFinder::isAllStonesBlocked(const Combination& combination) {
  if (combination.stone()->netLevel <= 0) return false;
  if (const auto* stones = combination.stones()) {
    for (const GameStone* stone : *stones) {
      if (stone->netLevel <= 0) return false;
    }
  }
  return true;
}

bool CombinationFinder::isUsedInCombination(const Combination& combination, const CombinationList& combinations) {
  const GameStone* central = combination.stone();
  const auto* stones = combination.stones();
  for (const auto& other : combinations) {
    if (other.get() == &combination) continue;
    if (other->stone() == central || contains(other->stones(), central)) return true;
    if (!stones) continue;
    for (const GameStone* stone : *stones) {
      if (other->stone() == stone || contains(other->stones(), stone)) return true;
    }
  }
  return false;
}

void CombinationFinder::selectStones(GameStone* stone, const Direction* invert, IDirectionRule* checkRule,
                                     bool onlySimpleCombinations, const Direction* direction, SideList& side) {
  Scope scope(*this);
  GameCell* start = cellAnywhere(stone->posX(), stone->posY());
  fillSide(stone, stone->posX(), stone->posY(), start ? start->getStone().get() : nullptr, invert, checkRule,
           onlySimpleCombinations, direction, side);
}

void CombinationFinder::find(GameStone* stone, const Direction* invert, IDirectionRule* checkRule,
                             CombinationList& output, bool onlySimpleCombinations) {
  Scope scope(*this);
  GameCell* start = cellAnywhere(stone->posX(), stone->posY());
  findAt(stone, stone->posX(), stone->posY(), start ? start->getStone().get() : nullptr, invert, checkRule, &output,
         onlySimpleCombinations);
}

bool CombinationFinder::findAt(GameStone* stone, int x, int y, GameStone* previous, const Direction* invert,
                               IDirectionRule* checkRule, CombinationList* output, bool onlySimpleCombinations) {
  if (!stone->canMatch()) return false;
  Scope scope(*this);
  fillSide(stone, x, y, previous, invert, checkRule, onlySimpleCombinations, Direction::LEFT, leftHelper);
  fillSide(stone, x, y, previous, invert, checkRule, onlySimpleCombinations, Direction::RIGHT, rightHelper);
  fillSide(stone, x, y, previous, invert, checkRule, onlySimpleCombinations, Direction::TOP, topHelper);
  fillSide(stone, x, y, previous, invert, checkRule, onlySimpleCombinations, Direction::BOTTOM, bottomHelper);
  if (leftHelper.size() + rightHelper.size() + topHelper.size() + bottomHelper.size() < 2) return false;

  // A square beats a line from the same central stone.
  const int corner = squareCorner(stone->stoneType(), x, y, previous, checkRule);
  if (corner >= 0) {
    if (output) output->push_back(makeSquare(stone, corner, onlySimpleCombinations));
    return true;
  }

  concat(hLine, leftHelper, rightHelper);
  concat(vLine, topHelper, bottomHelper);
  const SideList* h = checkedLineList(&hLine, getMinLength(onlySimpleCombinations, &vLine));
  const SideList* v = checkedLineList(&vLine, getMinLength(onlySimpleCombinations, &hLine));
  if (!h && !v) return false;
  if (!output) return true;

  if (!onlySimpleCombinations) {
    output->push_back(std::make_shared<Combination>(stone, stone->lastMove, h, v));
    return true;
  }
  // Exactly three on one axis; a random pick when both qualify.
  const bool horizontalAxis = h && v ? _random->nextDouble() <= 0.5 : h != nullptr;
  const SideList& axis = horizontalAxis ? *h : *v;
  slice.assign(axis.begin(), axis.begin() + 2);
  output->push_back(std::make_shared<Combination>(stone, stone->lastMove, horizontalAxis ? &slice : nullptr,
                                                  horizontalAxis ? nullptr : &slice));
  return true;
}

int CombinationFinder::getSum() {
  return static_cast<int>(leftHelper.size() + rightHelper.size() + topHelper.size() + bottomHelper.size());
}

int CombinationFinder::squareCorner(const StoneType* type, int x, int y, GameStone* previous,
                                    IDirectionRule* checkRule) {
  list.clear();
  for (std::size_t i = 0; i < Direction::DIAGONAL.size(); ++i) {
    if (horizontal[i]->empty() || vertical[i]->empty()) continue;
    walk(Direction::DIAGONAL[i], type, x, y, previous, 0, checkRule, list);
    if (!list.empty()) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<Combination> CombinationFinder::makeSquare(GameStone* stone, int corner, bool onlySimpleCombinations) {
  diagonalLine.assign(1, list.front());
  const auto index = static_cast<std::size_t>(corner);
  if (onlySimpleCombinations) {
    slice.assign(1, horizontal[index]->front());
    slice2.assign(1, vertical[index]->front());
    return std::make_shared<Combination>(stone, stone->lastMove, &slice, &slice2, nullptr, std::nullopt,
                                         &diagonalLine);
  }
  concat(hLine, leftHelper, rightHelper);
  concat(vLine, topHelper, bottomHelper);
  return std::make_shared<Combination>(stone, stone->lastMove, &hLine, &vLine, nullptr, std::nullopt, &diagonalLine);
}

std::shared_ptr<Combination> CombinationFinder::findSquare(GameStone* stone, const StoneType* type, int x, int y,
                                                           IDirectionRule* checkRule, bool onlySimpleCombinations) {
  Scope scope(*this);
  GameCell* start = cellAnywhere(x, y);
  const int corner = squareCorner(type, x, y, start ? start->getStone().get() : nullptr, checkRule);
  return corner >= 0 ? makeSquare(stone, corner, onlySimpleCombinations) : nullptr;
}

CombinationFinder::SideList* CombinationFinder::checkedLineList(SideList* stones, int min) {
  return stones && static_cast<int>(stones->size()) >= min ? stones : nullptr;
}

int CombinationFinder::getMinLength(bool, const SideList*) { return MIN_COMBINATION; }

void CombinationFinder::findSwipeCombination(CombinationList&, GameStone*) {}

std::shared_ptr<GameStone> CombinationFinder::findRandomIceCreamMergeStone(GameStone* iceCreamStone,
                                                                           const Direction* parentDirection) {
  allowedDirections.clear();
  for (const Direction* direction : Direction::NORMAL) {
    if (!parentDirection || Direction::isHorizontal(direction) != Direction::isHorizontal(parentDirection))
      allowedDirections.push_back(direction);
  }
  const int count = static_cast<int>(allowedDirections.size());
  const int start = _random->nextInt(count);
  for (int i = 0; i < count; ++i) {
    // The list is scratch: keep the direction before the call can reuse it.
    const Direction* direction = allowedDirections[static_cast<std::size_t>((start + i) % count)];
    if (auto stone = getIceCreamMergeStoneByDirection(iceCreamStone, direction)) return stone;
  }
  return nullptr;
}

GameStone* CombinationFinder::iceCreamMergeTarget(GameStone* iceCreamStone, const Direction* direction,
                                                  bool& wouldDuplicate) {
  wouldDuplicate = false;
  if (!_field || !direction) return nullptr;
  const int x = iceCreamStone->posX();
  const int y = iceCreamStone->posY();
  const GameStonePtr& near = _field->getStoneNear(x, y, direction, selector::SelectType::ACTIVE_FIELD);
  if (near && !near->isIndestructible()) return near.get();
  const auto& area = _field->activeArea();
  if (!area || (direction->x() == 0 && direction->y() == 0)) return nullptr;
  // A blocked neighbour counts as a stone ahead.
  for (int px = x + direction->x(), py = y + direction->y(); area->contains(px, py);
       px += direction->x(), py += direction->y()) {
    if (_field->getStone(px, py)) {
      wouldDuplicate = true;
      return nullptr;
    }
  }
  return nullptr;
}

std::shared_ptr<GameStone> CombinationFinder::getIceCreamMergeStoneByDirection(GameStone* iceCreamStone,
                                                                               const Direction* direction) {
  bool wouldDuplicate = false;
  if (GameStone* near = iceCreamMergeTarget(iceCreamStone, direction, wouldDuplicate))
    return near->sharedFromThis<GameStone>();
  if (!wouldDuplicate) return nullptr;
  // On the neighbouring cell, not where the stone ahead was found.
  auto duplicate = std::make_shared<GameStone>(StoneType::RANDOM, iceCreamStone->posX() + direction->x(),
                                               iceCreamStone->posY() + direction->y());
  duplicate->duplicate = true;
  return duplicate;
}

bool CombinationFinder::contain(const Combination& combination, const GameStone* stone) {
  return combination.stone() == stone || contains(combination.stones(), stone);
}

}  // namespace vantrel::game
