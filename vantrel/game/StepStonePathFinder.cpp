#include "vantrel/game/StepStonePathFinder.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "foundation/memory/ThreadKept.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/ArrayGameCellPool.h"
#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/ClinchData.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameCellExchange.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/ALL.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/EMPTY_ALLOW_MOVE.h"
#include "vantrel/game/selector/EMPTY_OR_MOABLE.h"
#include "vantrel/game/selector/FALLABLE.h"
#include "vantrel/game/selector/FALLABLE_FINISHED.h"
#include "vantrel/game/selector/FALLABLE_IGRONE_BLOCK.h"
#include "vantrel/game/selector/MOVED.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/TELEPORT_CELLS.h"
#include "vantrel/game/stones/BaseRules.h"
#include "vantrel/game/stones/ChestStoneInfo.h"
#include "vantrel/game/stones/EmptyColumnStoneInfo.h"
#include "vantrel/game/stones/GhostStoneInfo.h"
#include "vantrel/game/stones/IceCreamStoneInfo.h"
#include "vantrel/game/stones/MotionStoneInfo.h"
#include "vantrel/game/stones/RandomStoneInfo.h"
#include "vantrel/game/stones/SuperStoneInfo.h"
#include "vantrel/game/stones/TrigerStoneInfo.h"
#include "vantrel/game/stonesComponents/DropData.h"

namespace vantrel::game {

namespace {

// The class of a stone's rules, read through a named reference so that the
// compiler need not warn about typeid evaluating a call.
inline const std::type_info& rulesOf(const GameStone& stone) {
  const stones::StoneInfo& info = *stone.getInfo();
  return typeid(info);
}

// Rules classes that keep the base tests: whether the stone moves and
// whether it is destroyed come from its own fields as with the regular rules,
// so the walks keep their answers while nothing writes at the place, as
// they keep a regular stone's (a board of undrawn stones asked every place
// again at every walk).
template <class Rules>
constexpr bool keepsBaseTests =
    std::is_same_v<decltype(&Rules::isMovable), bool (stones::StoneInfo::*)() const> &&
    std::is_same_v<decltype(&Rules::isDestroyed), bool (stones::StoneInfo::*)() const> &&
    std::is_same_v<decltype(&Rules::isIndestructible), bool (stones::StoneInfo::*)() const> &&
    std::is_same_v<decltype(&Rules::getLevel), int (stones::StoneInfo::*)() const>;
static_assert(keepsBaseTests<stones::RandomStoneInfo> && keepsBaseTests<stones::SuperStoneInfo> &&
              keepsBaseTests<stones::IceCreamStoneInfo>);

// Whether rules not told by their class keep the base tests.
[[gnu::always_inline]] inline bool keepsBaseTestsOf(const GameStone& stone) {
  const std::type_info& kind = rulesOf(stone);
  return &kind == &typeid(stones::RandomStoneInfo) || &kind == &typeid(stones::SuperStoneInfo) ||
         &kind == &typeid(stones::IceCreamStoneInfo);
}

// Rules that answer the walks and the rest test from the stone's fields
// alone besides: a ghost never moves (its level tells the rest), an empty
// column neither moves nor is destroyed.
inline bool answersByFields(const GameStone& stone) {
  const std::type_info& kind = rulesOf(stone);
  return keepsBaseTestsOf(stone) || &kind == &typeid(stones::GhostStoneInfo) ||
         &kind == &typeid(stones::EmptyColumnStoneInfo);
}

// Rules that never move, whatever their state: to the primary ways, which
// ask nothing else of a stone's rules, they answer by their kind (a trigger,
// a ghost, an empty column, a motion stone, a chest).
[[gnu::noinline]] bool neverMoves(const GameStone& stone) {
  const std::type_info& kind = rulesOf(stone);
  return &kind == &typeid(stones::TrigerStoneInfo) || &kind == &typeid(stones::GhostStoneInfo) ||
         &kind == &typeid(stones::EmptyColumnStoneInfo) || &kind == &typeid(stones::MotionStoneInfo) ||
         &kind == &typeid(stones::ChestStoneInfo);
}
inline bool primaryByKind(const GameStone& stone) { return keepsBaseTestsOf(stone) || neverMoves(stone); }

// The same out of line, for the listing walk (inlined at each of its places
// in selectFalling) and the rest test: most boards hold few such stones.
[[gnu::noinline]] bool walkAnswersByFields(const GameStone& stone) { return answersByFields(stone); }

selector::FALLABLE fallable;
selector::FALLABLE_FINISHED fallableFinished;
selector::FALLABLE_IGRONE_BLOCK fallableIgnoreBlock;
selector::cells::TELEPORT_CELLS teleportCells;
selector::EMPTY_ALLOW_MOVE emptyAllowMoveSelector;
selector::EMPTY_OR_MOABLE emptyOrMoveableSelector;
selector::MOVED movedSelector;
selector::ALL allSelector;

// Free path points a new board's finder makes sure of (a few hundred bytes
// of room for each of a busy cascade's moving stones).
constexpr std::size_t FIRST_FREE_POINTS = 768;
// The stones a board's busiest moves make while the stones they removed are
// still held.
constexpr int FIRST_IDLE_STONES = 512;
// The gap passages' arrays a new board's finder makes sure of, and their room.
constexpr std::size_t GAP_PATHS = 8;
constexpr std::size_t GAP_PATH_ROOM = 81;

// The sign rule of a slide: the summed fall directions of both cells must not
// point against the slide on either axis.
inline bool sameSignOrZero(int sum, int step) { return sum == 0 || (sum > 0) == (step > 0); }

inline GameStone* stoneOf(const GameCell* cell) { return cell->getStone().get(); }

// The neighbour a stone may pass into: none where the two cells' own fall
// directions cancel out.
inline GameCell* joined(const GameCell* cell, GameCell* next) {
  if (!next) return nullptr;
  const Direction* own = cell->getDirection();
  const Direction* other = next->getDirection();
  const int sx = (own ? own->x() : 0) + (other ? other->x() : 0);
  const int sy = (own ? own->y() : 0) + (other ? other->y() : 0);
  if (sx == 0 && sy == 0) return nullptr;
  return next;
}

}  // namespace

selector::IStoneSelector* const StepStonePathFinder::conditionFall = &fallable;
selector::IStoneSelector* const StepStonePathFinder::conditionFallFinish = &fallableFinished;
selector::IStoneSelector* const StepStonePathFinder::conditionPrimaryUnlock = &fallableIgnoreBlock;
selector::cells::ICellSelector* const StepStonePathFinder::teleporCells = &teleportCells;
selector::IStoneSelector* const StepStonePathFinder::emptyAllowMove = &emptyAllowMoveSelector;
selector::IStoneSelector* const StepStonePathFinder::emptyOrMoveable = &emptyOrMoveableSelector;
selector::IStoneSelector* const StepStonePathFinder::moved = &movedSelector;
selector::IStoneSelector* const StepStonePathFinder::all = &allSelector;

StepStonePathFinder::SecondaryMap StepStonePathFinder::initFallDirectionSecondary() {
  return SecondaryMap{
      {Direction::TOP, {Direction::TOP_LEFT, Direction::TOP_RIGHT}},
      {Direction::BOTTOM, {Direction::BOTTOM_LEFT, Direction::BOTTOM_RIGHT}},
      {Direction::LEFT, {Direction::TOP_LEFT, Direction::BOTTOM_LEFT}},
      {Direction::RIGHT, {Direction::TOP_RIGHT, Direction::BOTTOM_RIGHT}},
  };
}

const StepStonePathFinder::SecondaryMap& StepStonePathFinder::FALL_DIRECTIONS_SECONDARY() {
  static const SecondaryMap map = initFallDirectionSecondary();
  return map;
}

// Each board makes its own finder, whose arrays would grow again to the
// board's size in its first moves. The finder takes the room the last one
// gave back (emptied: an empty vector acts the same whatever its capacity)
// and gives its own back when it goes. One set per thread.
#define M3_FINDER_KEPT_ARRAYS(X)                                                                                     \
  X(_stonesToMove) X(_stonesFinished) X(_movingAt) X(_movingColumnAt) X(_frontier) X(_resting) X(_deadAndCells)      \
  X(_inSearch) X(_scratch) X(_idleMarks) X(_processedBefore) X(_toVisit) X(_placed) X(_placedAt) X(_walked)          \
  X(_touchMarks) X(_touchColumns) X(_waysTouchMarks) X(_waysTouchColumns) X(_restRows) X(_waysRows) X(_listedOf[0])  \
  X(_listedOf[1]) X(_listedAtOf[0]) X(_listedAtOf[1]) X(_columnsOf[0]) X(_columnsOf[1]) X(_placedBits)              \
  X(_primaryWays) X(_primaryPlace) X(_primaryNext) X(_primaryAskColumn) X(_primaryAskRows) X(_primaryFromAt)        \
  X(_primaryFrom) X(_primaryChanged) X(_primaryWritten) X(_scratchAt) X(_restAsk) X(_restAskColumn) X(_restAskRows) \
  X(_restColumnAt) X(_listedRows) X(_movedStones) /* falling */

struct StepStonePathFinder::KeptArrays {
  std::unique_ptr<StepStonePathFinder> arrays{new StepStonePathFinder()};
};

// None while the holder's own finder is made, and once the thread's holder is gone.
StepStonePathFinder::KeptArrays* StepStonePathFinder::keptArrays() {
  return foundation::memory::threadKept<KeptArrays>();
}

StepStonePathFinder::StepStonePathFinder() : _fallThruPool(std::make_unique<ArrayGameCellPool>()) {
  if (KeptArrays* kept = keptArrays()) takeArrays(*kept);
  keepGapRoom();
  // The points of a board's busiest falls, from the start: paths are held
  // by their views until these have played.
  PathItemPool::keepFree(FIRST_FREE_POINTS);
  // Every stone such a move makes takes a list for its first path, and as
  // many go with their belt paths.
  PathItemPool::keepLists(static_cast<std::size_t>(FIRST_IDLE_STONES));
  PathItemPool::keepBeltRoom(static_cast<std::size_t>(FIRST_IDLE_STONES));
  GameStone::keepIdle(FIRST_IDLE_STONES);
}

StepStonePathFinder::~StepStonePathFinder() {
  if (KeptArrays* kept = keptArrays()) giveArrays(*kept);
}

void StepStonePathFinder::takeArrays(KeptArrays& kept) {
#define M3_TAKE_ARRAY(member) member.swap(kept.arrays->member);
  M3_FINDER_KEPT_ARRAYS(M3_TAKE_ARRAY)
#undef M3_TAKE_ARRAY
  // The gap arrays too: each is emptied as it comes back to the pool.
  _fallThruPool.swap(kept.arrays->_fallThruPool);
#ifdef M3_FALL_HANDOVER_CHECK
  // What a new finder holds: the room only, no entry of the last board.
  std::size_t held = 0;
#define M3_HELD_ARRAY(member) held += member.size();
  M3_FINDER_KEPT_ARRAYS(M3_HELD_ARRAY)
#undef M3_HELD_ARRAY
  if (held != 0 || !_fallThruPool->allEmpty()) {
    std::fprintf(stderr, "fall finder: the arrays handed over hold %zu entries, the gap arrays %s\n", held,
                 _fallThruPool->allEmpty() ? "none" : "some");
    std::abort();
  }
#endif
}

void StepStonePathFinder::giveArrays(KeptArrays& kept) {
  // The larger room stays (two finders of one thread may overlap).
#define M3_GIVE_ARRAY(member)                                                        \
  if (member.capacity() > kept.arrays->member.capacity()) {                         \
    member.clear();                                                                  \
    member.swap(kept.arrays->member);                                                \
  }
  M3_FINDER_KEPT_ARRAYS(M3_GIVE_ARRAY)
#undef M3_GIVE_ARRAY
  if (_fallThruPool->size() > kept.arrays->_fallThruPool->size()) _fallThruPool.swap(kept.arrays->_fallThruPool);
}

// A gap passage lists each gap once: room for every place of a 9x9 board in
// as many arrays as visits passing gaps nest, so that no passage grows one.
[[gnu::cold, gnu::noinline]] void StepStonePathFinder::keepGapRoom() {
  std::array<ArrayGameCellPool::CellArrayPtr, GAP_PATHS> paths;
  for (ArrayGameCellPool::CellArrayPtr& path : paths) {
    path = _fallThruPool->getItem();
    path->reserve(GAP_PATH_ROOM);
  }
  for (ArrayGameCellPool::CellArrayPtr& path : paths) _fallThruPool->releaseItem(std::move(path));
}

// Set-up only: kept out of the steps' inlining.
[[gnu::cold, gnu::noinline]] void StepStonePathFinder::keepRoomFor(int width, int height) {
  if (width <= 0 || height <= 0) return;
  // A place, a column or a bit word each, or a stone of a place: the size
  // and one more (the ways' graph) hold any of them.
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  _roomSize = size;
#define M3_ROOM_ARRAY(member) member.reserve(size + 1);
  M3_FINDER_KEPT_ARRAYS(M3_ROOM_ARRAY)
#undef M3_ROOM_ARRAY
  // Each place and spawn cell marked; the primary marks' update lists. The
  // room prepareCellMarks asks for, so that a thread's first step makes none.
  _idleMarks.reserve(std::max(size + _spawnCells.size(), 2 * size));
  _placed.reserve(2 * size);
  _placedAt.reserve(2 * size);
  _scratchAt.reserve(6 * size + 16);
  _primaryWritten.reserve(6 * size + 16);
}
#undef M3_FINDER_KEPT_ARRAYS

// ---- cycle end ---------------------------------------------------------------

bool StepStonePathFinder::doExecuteCycleEnd(const std::string&, int) { return true; }

std::string StepStonePathFinder::executeCycleEndMechanic() {
  forgetIdle();
  // The kept answers stand across a cycle end whose every writer names its
  // places (the cycle end then counts as one run): only the spawn cells
  // changed here are named.
  const bool oldMode = _fieldBuilderDo && _fieldBuilderDo->oldMode;
  for (const GameCellPtr& cell : _spawnCells) {
    if (!cell->spawnLocked && (!oldMode || cell->spawnInARow == 0)) continue;
    placeTouched(cell->posX(), cell->posY());
    cell->spawnLocked = false;
    if (oldMode) cell->spawnInARow = 0;
  }
  return "NONE";
}

void StepStonePathFinder::cameraIsChanging() {}
void StepStonePathFinder::cameraWasChanged() {}

// ---- set-up ------------------------------------------------------------------

void StepStonePathFinder::setField(GameField* field) {
  _field = field;
  _gridKept = false;
  forgetIdle();
  dropWalked();
  _primaryKnown = false;
}

FieldTable* StepStonePathFinder::table() const { return _field ? _field->table() : nullptr; }

void StepStonePathFinder::resetPrimaryDirectionsCache() {
  _updatePrimaryDirs = true;
  forgetIdle();
}

void StepStonePathFinder::buildTeleportsDirections() {
  forgetIdle();
  FieldTable* cells = table();
  FieldTable::CellRefs found;
  if (cells) cells->selectCells(teleporCells, selector::SelectType::ALL_FIELD, nullptr, found);
  // The same entrances and exits at the same places (a platform that moved
  // none): the kept answers and the ways through them stand.
  if (cells && teleportsStand(found)) return;
  dropWalked();
  // The kept ways lead through the teleports' directions.
  _primaryKnown = false;
  _teleportDirections.clear();
  _teleporsIn.clear();
  if (!cells) return;
  for (GameCell* cell : found)
    if (cell->teleportInId > 0) _teleporsIn[cell->teleportInId] = cell;
  for (GameCell* cell : found) {
    if (cell->teleportOutId <= 0) continue;
    auto entrance = _teleporsIn.find(cell->teleportOutId);
    if (entrance == _teleporsIn.end()) continue;
    _teleportDirections[cell->teleportOutId] = Direction::createTeleportDirection(
        cell->posX() - entrance->second->posX(), cell->posY() - entrance->second->posY());
  }
}

void StepStonePathFinder::findSpawnPoint() {
  forgetIdle();
  _spawnCells.clear();
  FieldTable* cells = table();
  if (!cells) {
    dropWalked();
    return;
  }
  const int width = cells->width();
  const int height = cells->height();
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) {
      GameCell* cell = cells->getCell(x, y);
      if (cell && CellDropArrowType::hasDropArrow(cell->dropData.get()))
        _spawnCells.push_back(cells->cells()->getItem(x, y));
    }
  // The same cells at the same places as at the last search: the kept
  // answers stand.
  if (!spawnCellsStand(width, height)) dropWalked();
  vantrel::misc::ArrayUtils::shuffleArray(_spawnCells, _random.get());
  // Set-up: the first step then grows no array to the board's size. A belt
  // asks again after its moves, and the arrays only grow.
  if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > _roomSize) keepRoomFor(width, height);
}

void StepStonePathFinder::lock(bool value) {
  forgetIdle();
  // The stones' spawn counts go back to rest. No kept answer reads them
  // (a visit reads a stone's count as it moves it): the answers stand.
  if (FieldTable* cells = table())
    cells->restSpawnIterations(selector::SelectType::ALL_FIELD);
  else
    dropWalked();
  _locked = value;
}

GameCell* StepStonePathFinder::getTeleportOutCell(GameCell* cell) {
  FieldTable* cells = table();
  if (!cell || !cells) return nullptr;
  auto found = _teleportDirections.find(cell->teleportInId);
  if (found == _teleportDirections.end()) return nullptr;
  return cells->getCell(cell->posX() + found->second->x(), cell->posY() + found->second->y());
}

GameCell* StepStonePathFinder::getTeleportInCell(GameCell* cell) {
  FieldTable* cells = table();
  if (!cell || !cells) return nullptr;
  auto found = _teleportDirections.find(cell->teleportOutId);
  if (found == _teleportDirections.end()) return nullptr;
  return cells->getCell(cell->posX() - found->second->x(), cell->posY() - found->second->y());
}

// ---- rules -------------------------------------------------------------------

bool StepStonePathFinder::isFlower(const GameCell* cell) const {
  const GameStone* stone = cell ? stoneOf(cell) : nullptr;
  return stone && stone->getStoneType() == StoneType::FLOWER && stone->netLevel == 0 && stone->amberLevel == 0 &&
         stone->sandLevel == 0 && stone->inkElementLevel == 0;
}

bool StepStonePathFinder::canFallThru(const GameCell* cell) const { return cell->isNull || isFlower(cell); }

bool StepStonePathFinder::canFallThruSecondary(const GameCell* cell) const { return isFlower(cell); }

GameCell* StepStonePathFinder::getNextCell(GameCell* cell, const Direction* direction) {
  if (!direction) return nullptr;
  if (cell->teleportInId > 0 && direction->x() * direction->y() == 0) return getTeleportOutCell(cell);
  if (cell->clinchId > 0 && ClinchData::blocked(cell->clinchId, direction)) return nullptr;
  GameCell* next = table()->getCell(cell->posX() + direction->x(), cell->posY() + direction->y());
  return joined(cell, next);
}

bool StepStonePathFinder::active(int x, int y) const {
  FieldTable* cells = table();
  if (!cells) return false;
  GameCell* cell = cells->getCell(x, y);
  if (!cell || cell->isNull) return false;
  const selector::Area* area = cells->activeArea().get();
  return area && area->contains(x, y);
}

bool StepStonePathFinder::passesPrimary(const GameCell* cell) {
  // EMPTY_OR_MOABLE or a free flower, the kind read once.
  const GameStone* stone = stoneOf(cell);
  if (!stone) return false;
  const StoneType* kind = stone->getStoneType();
  if (kind == StoneType::FLOWER && stone->notBlocked()) return true;
  if (cell->motionData && cell->motionData->locked) return false;
  return kind == StoneType::EMPTY || stones::movable(*stone);
}

void StepStonePathFinder::takeGrid() {
  FieldTable* cells = table();
  const FieldTable::Cells& grid = *cells->cells();
  _gridWidth = grid.width();
  _gridHeight = grid.height();
  _gridCells = _gridWidth > 0 && _gridHeight > 0 ? &grid.getItemFast(0, 0) : nullptr;
  _gridActive = cells->activeArea().get();
}

[[gnu::always_inline]] inline GameCell* StepStonePathFinder::nextCell(GameCell* cell, const Direction* direction) {
  if (!direction) return nullptr;
  if (cell->teleportInId > 0 && direction->x() * direction->y() == 0) return getTeleportOutCell(cell);
  if (cell->clinchId > 0 && ClinchData::blocked(cell->clinchId, direction)) return nullptr;
  GameCell* next = cellAt(cell->posX() + direction->x(), cell->posY() + direction->y());
  return joined(cell, next);
}

bool StepStonePathFinder::activeAt(int x, int y) const {
  const GameCell* cell = cellAt(x, y);
  return cell && !cell->isNull && _gridActive && _gridActive->contains(x, y);
}

[[gnu::always_inline]] inline const StepStonePathFinder::SecondaryDirections* StepStonePathFinder::secondaryOf(
    const Direction* fall) const {
  static const SecondaryDirections top{Direction::TOP_LEFT, Direction::TOP_RIGHT};
  static const SecondaryDirections bottom{Direction::BOTTOM_LEFT, Direction::BOTTOM_RIGHT};
  static const SecondaryDirections left{Direction::TOP_LEFT, Direction::BOTTOM_LEFT};
  static const SecondaryDirections right{Direction::TOP_RIGHT, Direction::BOTTOM_RIGHT};
  if (fall == Direction::BOTTOM) return &bottom;
  if (fall == Direction::TOP) return &top;
  if (fall == Direction::LEFT) return &left;
  if (fall == Direction::RIGHT) return &right;
  return nullptr;
}

namespace {

bool slideCompatible(const GameCell* from, const Direction* d, const GameCell* to) {
  const Direction* a = from->getDirection();
  const Direction* b = to->getDirection();
  const int sx = (a ? a->x() : 0) + (b ? b->x() : 0);
  const int sy = (a ? a->y() : 0) + (b ? b->y() : 0);
  return sameSignOrZero(sx, d->x()) && sameSignOrZero(sy, d->y());
}

}  // namespace

// ---- per-step cell marks -----------------------------------------------------

std::size_t StepStonePathFinder::cellIndex(const GameCell* cell) const {
  return static_cast<std::size_t>(cell->posX() + cell->posY() * _marksWidth);
}

void StepStonePathFinder::prepareCellMarks() {
  FieldTable* cells = table();
  const std::size_t size = static_cast<std::size_t>(cells->width() * cells->height());
  if (_deadAndCells.size() != size || _marksWidth != cells->width()) {
    _deadAndCells.assign(size, 0);
    _inSearch.assign(size, 0);
    _marksWidth = cells->width();
    _step = 0;
    // A step lists each stone at most once: room for the whole board spares
    // the lists from growing during play.
    _stonesToMove.reserve(size);
    _stonesFinished.reserve(size);
    _movedStones.reserve(size);
    _processedBefore.reserve(size);
    _placed.reserve(2 * size);
    _placedAt.reserve(2 * size);
    // Every place, and at most as many spawn cells again.
    _idleMarks.reserve(2 * size);
  }
  // A new stamp empties the dead ends of the previous step.
  if (++_step == 0) {
    std::fill(_deadAndCells.begin(), _deadAndCells.end(), 0);
    _step = 1;
  }
}

bool StepStonePathFinder::isDeadEnd(const GameCell* cell) const { return _deadAndCells[cellIndex(cell)] == _step; }

void StepStonePathFinder::markDeadEnd(const GameCell* cell) { _deadAndCells[cellIndex(cell)] = _step; }

// ---- one step ----------------------------------------------------------------

void StepStonePathFinder::quietStep() {
  // What the rest step leaves on such a board: nothing. Its fresh stamp of
  // the dead ends is left to the next search, the only reader of them,
  // which takes one of its own.
  _atRest = true;
  _pathsSeen = false;
  _idle = false;
  _restWithoutPaths = true;
  ++_quietSteps;
}

void StepStonePathFinder::restOnlyStep() {
  // What the walk and the rest step leave on a board at rest: the primary
  // ways brought up to date, the live landings taken (none of them holds a
  // path), the spawn counters counted down; the listed stones are marked
  // already.
  if (_updatePrimaryDirs) {
    analizePrimaryAvaliableCells();
    _updatePrimaryDirs = false;
  }
  for (GameStone* stone : _stonesToMove) {
    stone->processed = true;
    placeFlagsTouched(stone->posX(), stone->posY());
  }
  for (GameStone* stone : _stonesFinished) {
    stone->spawnIteration = 0;
    stone->finishFall = false;
    placeFlagsTouched(stone->posX(), stone->posY());
  }
  for (const GameCellPtr& spawn : _spawnCells)
    if (!spawn->spawnLocked && spawn->spawnInARow >= 1) --spawn->spawnInARow;
  _atRest = true;
  _pathsSeen = false;
  forgetIdle();
  _restWithoutPaths = true;
  ++_restOnlySteps;
}

void StepStonePathFinder::idleStep() {
  ++_skippedSearches;
  _restWithoutPaths = true;
}

const AbstractStonePathfinder::StoneList& StepStonePathFinder::findStonesPaths() {
  const bool counted = _changesGiven;
  _changesGiven = false;
  // Every model change since the last step was told for; none of them named
  // a place (a landing look writes only what no step reads), so the board
  // reads as that step left it.
  const bool told = _modelBeforeGiven && _modelAfterGiven && !_touchLost && _modelBefore == _modelAfter + _namedChanges;
  const bool unnamed = told && _placesNamed == 0;
  // Nothing but views ran since the last step, or told changes that named no
  // place.
  const bool untouched = told && (_namedChanges == 0 || unnamed);
  _walkFresh = false;
  _wrote = false;
  _placedKnown = false;
  // Kept answers stand only when every model change since the last step
  // was told for (a counted action's run moves it twice), and the places
  // written at were stamped.
  if (!_modelBeforeGiven || !_modelAfterGiven || _touchLost || _modelBefore != _modelAfter + _namedChanges)
    dropWalked();
  _modelBeforeGiven = false;
  _modelAfterGiven = false;
  _touchLost = false;
  FieldTable* cells = table();
  if (_locked || !cells) return lockedStep(cells != nullptr);
  // A rest step or a count-down is repeated while the count stands where
  // its own report put it; past that too, when what moved it named nothing.
  // (The repeats below ask again under the test build.)
  if (_shortcuts && counted && (_repeat == Repeat::RESTED || _repeat == Repeat::COUNTING) && _changes != _repeatAt &&
      unnamed) {
    _repeatAt = _changes;
    ++_uncountedRepeats;
  }
  // The count moved, but only through views and changes that named no
  // place: the step that wrote nothing stands from the count as it is now.
  if (_shortcuts && counted && _repeat != Repeat::NONE && _changes != _repeatAt && _walkedKept &&
      repeatStandsUncounted()) {
#ifdef M3_FALL_STEP_CHECK
    return checkedUncountedRepeat(counted);
#else
    _repeatAt = _changes;
    ++_uncountedRepeats;
#endif
  }
  // Nothing has touched the board since a step that wrote nothing on it:
  // every test below would answer as it did then.
  if (_shortcuts && counted && _repeat != Repeat::NONE && _changes == _repeatAt) {
    // After a search that changed nothing the places are as marked, but the
    // rest test (which that step did not reach as it stands now) is asked.
    if (_repeat == Repeat::RESTED) {
      restAgain();
      return finishPathfinding();
    }
    if (_repeat != Repeat::COUNTING) {
      if (_repeat == Repeat::SEARCHED) _repeat = quietRest() ? Repeat::QUIET : Repeat::IDLE;
      if (_repeat == Repeat::QUIET)
        quietStep();
      else
        idleStep();
      ++_repeatedSteps;
      return finishPathfinding();
    }
    // After a quiet step that only counted spawn cells down, with nothing
    // but its own report since; once none counts, the step is searched as
    // any other.
    if (spawnsCounting()) {
#ifdef M3_FALL_STEP_CHECK
      // The test build steps all the same and compares: the walk answers
      // as before, the search is left out and only the counts go down.
      static thread_local std::vector<int> counts;
      counts.clear();
      for (const GameCellPtr& spawn : _spawnCells)
        counts.push_back(spawn->spawnInARow - (!spawn->spawnLocked && spawn->spawnInARow >= 1 ? 1 : 0));
      const int leftOut = _quietSearchesLeftOut;
      const StoneList& stepped = changedStep(counted);
      bool same = stepped.empty() && _wrote && _quietSearchesLeftOut == leftOut + 1 && _repeat == Repeat::COUNTING;
      for (std::size_t i = 0; i < _spawnCells.size(); ++i) same &= _spawnCells[i]->spawnInARow == counts[i];
      if (!same) {
        std::fprintf(stderr, "fall step: after a quiet count-down the step did otherwise\n");
        std::abort();
      }
      ++_countsRepeated;
      return stepped;
#else
      countAgain();
      return finishPathfinding();
#endif
    }
  }
  if (std::exchange(_afterMoves, false) && _shortcuts && counted && untouched && nothingAfterMoves()) {
#ifdef M3_FALL_STEP_CHECK
    // The test build searches all the same and compares.
    FieldTable* board = table();
    const int width = board->width();
    const int height = board->height();
    struct Seen {
      const GameStone* stone;
      bool processed;
      bool finishFall;
      int spawnIteration;
    };
    std::vector<Seen> before;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const GameCell* cell = board->cells()->getItemFast(x, y).get();
        const GameStone* stone = cell ? stoneOf(cell) : nullptr;
        before.push_back({stone, stone && stone->processed, stone && stone->finishFall, stone ? stone->spawnIteration : 0});
      }
    std::vector<int> counts;
    for (const GameCellPtr& spawn : _spawnCells)
      counts.push_back(spawn->spawnInARow - (!spawn->spawnLocked && spawn->spawnInARow >= 1 ? 1 : 0));
    std::vector<bool> locks;
    bool countsDown = false;
    for (const GameCellPtr& spawn : _spawnCells) {
      locks.push_back(spawn->spawnLocked);
      if (!spawn->spawnLocked && spawn->spawnInARow >= 1) countsDown = true;
    }
    const bool idle = !countsDown && idleAfterMoves();
    const int restOnlyBefore = _restOnlySteps;
    const StoneList& searched = changedStep(counted);
    // A board at rest is taken as a quiet step, or as a rest step that
    // changes nothing (a destroyed stone keeping its landing): either
    // repeats what the skip repeats.
    const bool rested = _restOnlySteps != restOnlyBefore && _repeat == Repeat::RESTED;
    bool same = searched.empty() &&
                (idle ? !_wrote || rested : _wrote) &&
                (!idle || _repeat == Repeat::SEARCHED || _repeat == Repeat::QUIET || rested);
    for (int y = 0, i = 0; y < height; ++y)
      for (int x = 0; x < width; ++x, ++i) {
        const GameCell* cell = board->cells()->getItemFast(x, y).get();
        const GameStone* stone = cell ? stoneOf(cell) : nullptr;
        const Seen now{stone, stone && stone->processed, stone && stone->finishFall, stone ? stone->spawnIteration : 0};
        const Seen& was = before[static_cast<std::size_t>(i)];
        if (now.stone != was.stone || now.processed != was.processed || now.finishFall != was.finishFall ||
            now.spawnIteration != was.spawnIteration)
          same = false;
      }
    for (std::size_t i = 0; i < _spawnCells.size(); ++i)
      if (_spawnCells[i]->spawnInARow != counts[i] || _spawnCells[i]->spawnLocked != locks[i]) same = false;
    if (!same) {
      std::fprintf(stderr, "fall step: after a step with moves the search found work\n");
      std::abort();
    }
    return searched;
#else
    afterMovesStep();
    return finishPathfinding();
#endif
  }
  return changedStep(counted);
}

// Right after a search that moved stones, with nothing but views run since,
// every stone it left where it was failed its visit on the board as it stands
// (a visit sees the places it reaches as the search leaves them), and every
// stone it moved is locked until its step completes. Only the primary ways,
// brought up to date now, may open a slide: into a place no longer on a way
// that holds no locked stone. Without such a place the search would move and
// spawn nothing and leave every mark as it is.
bool StepStonePathFinder::nothingAfterMoves() {
  takeGrid();
  for (const std::shared_ptr<GameStone>& stone : _movedStones) {
    if (!stone->lockFall || !stone->movePath.empty()) return false;
    const GameCell* cell = cellAt(stone->posX(), stone->posY());
    if (!cell || stoneOf(cell) != stone.get()) return false;
  }
  // The marks brought up to date from the places that changed list the
  // ones they wrote; on any other way of taking them no slide is ruled out.
  const int updated = _updatedPrimaryWays;
  if (_updatePrimaryDirs) {
    analizePrimaryAvaliableCells();
    _updatePrimaryDirs = false;
  }
  if (_updatedPrimaryWays == updated) return false;
  const GameCellPtr* const grid = _gridCells;
  for (const int at : _primaryWritten) {
    const GameCell* cell = grid[at].get();
    if (cell->avaliableForPrimaryMove) continue;
    const GameStone* stone = stoneOf(cell);
    if (!stone || !stone->lockFall || stone->getStoneType() == StoneType::EMPTY) return false;
  }
  return true;
}

bool StepStonePathFinder::idleAfterMoves() const {
  if (!_movesInPlace) return false;
  for (const GameCellPtr& spawn : _spawnCells) {
    const GameStone* stone = spawn ? stoneOf(spawn.get()) : nullptr;
    if (stone && (stone->posX() != spawn->posX() || stone->posY() != spawn->posY())) return false;
  }
  return true;
}

void StepStonePathFinder::afterMovesStep() {
  // What spawnStones leaves when no spawn cell can take a stone.
  const bool counted = countSpawnsDown();
  _stonesToMove.clear();
  _stonesFinished.clear();
  _atRest = false;
  _pathsSeen = false;
  forgetIdle();
  _restWithoutPaths = true;
  _wrote = true;
  ++_afterMovesSteps;
  if (counted) return;
  // A search that changed nothing: repeated while the count stands, as
  // after the search itself, when the places are in place.
  if (!idleAfterMoves()) return;
  _idle = true;
  _idleWithoutMarks = true;
  _inPlace = true;
  _wrote = false;
  _repeat = Repeat::SEARCHED;
  _repeatAt = _changes;
}

// Out of line: most steps are repeated above, and they save no registers
// for this.
const AbstractStonePathfinder::StoneList& StepStonePathFinder::changedStep(bool counted) {
  _repeat = Repeat::NONE;
  const Rest rest = _shortcuts ? restOf() : Rest::NONE;
  _restNone = rest == Rest::NONE;
  if (rest == Rest::QUIET) {
    quietStep();
    if (counted) {
      _repeat = Repeat::QUIET;
      _repeatAt = _changes;
    }
    return finishPathfinding();
  }
  // A board that may still be unchanged since a search that changed nothing
  // is left to that test.
  if (rest == Rest::REST && !(idleMarked() && !_updatePrimaryDirs)) {
    _wrote = true;
    restOnlyStep();
    // The caller reports a step that wrote with one move of its count.
    if (counted) {
      _repeat = Repeat::RESTED;
      _repeatAt = _changes + 1;
    }
    return finishPathfinding();
  }
  _stonesFinished.clear();
  _stonesToMove.clear();
  // The places as they were after a search that changed nothing: the walk
  // below would list what it listed then (it reads nothing the marks leave
  // out), so the board is not at rest and the search is left out again.
  // Only the marks are taken, not the walk.
  if (_shortcuts && idleMarked() && !_updatePrimaryDirs && placesAsIdle()) {
    idleStep();
    if (counted) {
      _repeat = Repeat::IDLE;
      _repeatAt = _changes;
    }
    return finishPathfinding();
  }
  _wrote = true;
  _atRest = selectFalling();
  _walkFresh = true;
  prepareCellMarks();
  {
    // Every cell the search puts a stone into is logged, also when the
    // search throws.
    struct Log {
      std::vector<const GameCell*>* previous;
      explicit Log(std::vector<const GameCell*>& log) : previous(GameCell::logPlacements(&log)) { log.clear(); }
      ~Log() { GameCell::logPlacements(previous); }
    } log(_placed);
    _stepCounted = counted;
    // A search that throws leaves places written at unstamped.
    const bool restKept = _restKept;
    _restKept = false;
    findPath();
    _walkFresh = false;
    _restKept = restKept;
  }
  // The next walk asks again every place the search put a stone into. A
  // move logs its two cells, and the moves of a column, one after the other,
  // log each cell between twice: the target of a move three entries after
  // the source of the move before it; a spawn into a column's top, two after
  // the move out of it. Named again, a cell is marked the same: it only
  // counts as named.
  const GameCell* const* const log = _placed.data();
  const std::size_t logged = _placed.size();
  for (std::size_t i = 0; i < logged; ++i) {
    const GameCell* cell = log[i];
    if ((i >= 3 && log[i - 3] == cell) || (i >= 2 && log[i - 2] == cell))
      ++_placesNamed;
    else
      placeTouched(cell->posX(), cell->posY());
  }
  // The search's moves keep every cell and stone in place.
  _movesInPlace = _walkInPlace == WalkInPlace::YES;
  _walkInPlace = WalkInPlace::UNKNOWN;
  _placedKnown = _shortcuts && !_pathsSeen;
  // A search that changed nothing leaves the places as marked; its own
  // marks of the primary ways are read by nothing but the next search.
  if (_idle && !_searchChanged && !_pathsSeen && counted) {
    _wrote = false;
    _repeat = Repeat::SEARCHED;
    _repeatAt = _changes;
  }
  const bool held = _pathsSeen;
  const StoneList& moved = finishPathfinding();
  _afterMoves = _shortcuts && counted && !held && !moved.empty();
  return moved;
}

void StepStonePathFinder::findPath() {
  if (_updatePrimaryDirs) {
    analizePrimaryAvaliableCells();
    _updatePrimaryDirs = false;
  }
  if (restStep()) {
    forgetIdle();
    return;
  }
  // After a search that met no stone to visit and moved nothing (it may
  // have marked resting stones, taken landings and counted spawn cells
  // down), a walk that answered as before (the same open and listed places,
  // falls and stones; a landing it took answers the spread alike) with only
  // flags written since (the same stones, every listed one still marked:
  // only the searches unmark),
  // with no landing to take, the same primary marks and no spawn cell that
  // could spawn, leaves the search nothing to do but count the spawn cells
  // down: its spread reaches no listed place again, and it would visit
  // nothing and spawn nothing.
  const bool quiet = _quietSearch && _walkSame && _shortcuts && _stonesFinished.empty() && _kindsTaken &&
                     _listedFromWalk && onlyFlagsSinceWalk() && spawnsOnlyCount();
  _quietSearch = false;
  if (quiet) {
#ifdef M3_FALL_STEP_CHECK
    // The test build searches all the same and compares: the visits change
    // nothing, and the spawn does what the count-down alone does (taken
    // again from the counts before it).
    const std::size_t placedBefore = _placed.size();
    moveByPrimaryTrajection();
    const bool visitsChanged = _searchChanged;
    static thread_local std::vector<int> before;
    static thread_local std::vector<int> searched;
    before.clear();
    searched.clear();
    for (const GameCellPtr& spawn : _spawnCells) before.push_back(spawn->spawnInARow);
    spawnStones();
    for (const GameCellPtr& spawn : _spawnCells) searched.push_back(spawn->spawnInARow);
    for (std::size_t i = 0; i < _spawnCells.size(); ++i) _spawnCells[i]->spawnInARow = before[i];
    const bool counted = countSpawnsDown();
    bool same = counted == _searchChanged;
    for (std::size_t i = 0; i < _spawnCells.size(); ++i) same &= _spawnCells[i]->spawnInARow == searched[i];
    if (_visitsListed != 0 || _visits != 0 || visitsChanged || !same || _pathsSeen || _placed.size() != placedBefore) {
      std::fprintf(stderr, "fall step: the search left out after a quiet one had work (%zu to visit)\n",
                   _visitsListed);
      std::abort();
    }
    const bool countedDown = counted;
#else
    _searchChanged = countSpawnsDown();
    const bool countedDown = _searchChanged;
    _visits = 0;
    _kindsTaken = false;
    _gridKept = false;
    _visitsListed = 0;
#endif
    ++_quietSearchesLeftOut;
    // On a board kept from rest, a step that only counted spawn cells down
    // is reported with one move of the caller's count; while nothing else
    // moves it, the next step is the same (countAgain).
    if (countedDown && _stepCounted && _restNone) {
      _repeat = Repeat::COUNTING;
      _repeatAt = _changes + 1;
    }
  } else {
    moveByPrimaryTrajection();
    spawnStones();
  }
  // What a search without visits, moves or paths may change besides: the
  // marks of resting stones (all of them marked after it, and only the
  // searches unmark), its landings (the next walk lists none of them) and
  // spawn counts (spawnsOnlyCount reads them).
  _quietSearch = _shortcuts && _visitsListed == 0 && !_pathsSeen && _placed.empty();
  _idle = false;
  if (_searchChanged || _pathsSeen) return;
  // Every path comes from the search: no stone holds one.
  _restWithoutPaths = true;
  // A search reads only the places (their cells, stones, rules and marks),
  // its own fixed tables and the generator, which it asks only on the way to
  // a change. On places marked as they are now, after a search that changed
  // nothing, a later one would change nothing either (placesAsIdle).
  _inPlace = true;
  takeIdleMarks();
  if (!_inPlace) return;
  _idle = true;
}

void StepStonePathFinder::takeIdleMarks() {
  // A step the caller's change count covers is repeated as it was while the
  // count stands still; the marks would only serve a step after the count
  // moved, and that compare mostly fails (a fall view ends, a stone lands).
  // Only whether every place is where it says it is is taken then.
  _idleWithoutMarks = _stepCounted && _shortcuts;
  _stepCounted = false;
  if (!_idleWithoutMarks) {
    markPlaces(_idleMarks);
    return;
  }
  // A search that put no stone into a cell moved none: the listing walk's
  // answer for the grid stands. Otherwise row by row over the grid as it
  // lies: the answer is the same in any order, and a cell off its place
  // ends the walk.
  takeGrid();
  const GameCellPtr* place = _gridCells;
  bool inPlace = _inPlace;
  const bool walked = _walkInPlace != WalkInPlace::UNKNOWN && _placed.empty() && !_searchChanged;
  if (walked) inPlace = inPlace && _walkInPlace == WalkInPlace::YES;
  for (int y = 0; y < _gridHeight && inPlace && !walked; ++y)
    for (int x = 0; x < _gridWidth; ++x, ++place) {
      const GameCell* cell = place->get();
      if (!cell) continue;
      const GameStone* stone = stoneOf(cell);
      if (cell->posX() != x || cell->posY() != y || (stone && (stone->posX() != x || stone->posY() != y))) {
        inPlace = false;
        break;
      }
    }
  // A spawn cell is where it says it is; only its stone may not be.
  for (const GameCellPtr& spawn : _spawnCells) {
    const GameStone* stone = spawn ? stoneOf(spawn.get()) : nullptr;
    if (stone && (stone->posX() != spawn->posX() || stone->posY() != spawn->posY())) inPlace = false;
  }
  _inPlace = inPlace;
#ifdef M3_FALL_STEP_CHECK
  // The test build compares with the walk over every place.
  bool all = true;
  FieldTable* cells = table();
  auto check = [&all](const GameCell* cell, int x, int y) {
    if (!cell) return;
    if (cell->posX() != x || cell->posY() != y) all = false;
    if (const GameStone* stone = stoneOf(cell); stone && (stone->posX() != x || stone->posY() != y)) all = false;
  };
  for (int x = 0; x < cells->width(); ++x)
    for (int y = 0; y < cells->height(); ++y) check(cells->getCell(x, y), x, y);
  for (const GameCellPtr& spawn : _spawnCells) check(spawn.get(), spawn->posX(), spawn->posY());
  if (all != inPlace) {
    std::fprintf(stderr, "fall step: the places are in place %d, the walk says %d\n", inPlace, all);
    std::abort();
  }
#endif
}

unsigned StepStonePathFinder::markPlace(PlaceMark& mark, GameCell* cell, int x, int y) {
  if (!cell) {
    mark = PlaceMark();
    return 0;
  }
  GameStone* stone = stoneOf(cell);
  mark.cell = cell;
  mark.stone = stone;
  mark.direction = cell->getDirection();
  mark.teleportIn = cell->teleportInId;
  mark.teleportOut = cell->teleportOutId;
  mark.clinch = cell->clinchId;
  mark.spawnInARow = cell->spawnInARow;
  // A cell or a stone that is not where it says it is sends the search
  // elsewhere: such a board is never taken as unchanged.
  if (cell->posX() != x || cell->posY() != y) _inPlace = false;
  unsigned bits = (cell->isNull ? 1u : 0u) | (cell->lockFall ? 2u : 0u) | (cell->blockEmptyFall ? 4u : 0u) |
                  (cell->avaliableForPrimaryMove ? 8u : 0u) | (cell->spawnLocked ? 16u : 0u) |
                  (cell->dropData ? 32u : 0u);
  if (stone) {
    if (stone->posX() != x || stone->posY() != y) _inPlace = false;
    const bool falls = selector::FALLABLE::test(cell, stone);
    // Falling stones are movable ones.
    const bool movable = falls || stones::movable(*stone);
    bits |= (selector::EMPTY_ALLOW_MOVE::test(cell, stone) ? EMPTY_ALLOWS_MOVE : 0u) | (falls ? FALLS : 0u) |
            (movable ? MOVABLE : 0u) | (stone->finishFall && stones::destroyed(*stone) ? DESTROYED_FINISHED : 0u) |
            (stone->lockFall ? 1u << 12 : 0u) | (stone->processed ? 1u << 13 : 0u) |
            (stone->finishFall ? 1u << 14 : 0u) | (isFlower(cell) ? 1u << 15 : 0u) |
            (stone->movePath.empty() ? 0u : 1u << 16) | (stone->getStoneType() == StoneType::EMPTY ? 1u << 17 : 0u);
  }
  mark.bits = bits;
  return bits;
}

bool StepStonePathFinder::placesAsIdle() {
  FieldTable* cells = table();
  const int width = cells->width();
  const int height = cells->height();
  if (_idleMarks.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) + _spawnCells.size())
    return false;
  // Compared as they are taken: the first place that differs ends the test.
  _inPlace = true;
  PlaceMark mark;
  const PlaceMark* idle = _idleMarks.data();
  const FieldTable::Cells& grid = *cells->cells();
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) {
      markPlace(mark, grid.getItemFast(x, y).get(), x, y);
      if (!_inPlace || !(mark == *idle++)) return false;
    }
  for (const GameCellPtr& spawn : _spawnCells) {
    markPlace(mark, spawn.get(), spawn->posX(), spawn->posY());
    if (!_inPlace || !(mark == *idle++)) return false;
  }
  return true;
}

void StepStonePathFinder::markPlaces(std::vector<PlaceMark>& marks) {
  FieldTable* cells = table();
  const int width = cells->width();
  const int height = cells->height();
  marks.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) + _spawnCells.size());
  PlaceMark* mark = marks.data();
  const FieldTable::Cells& grid = *cells->cells();
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) markPlace(*mark++, grid.getItemFast(x, y).get(), x, y);
  // Spawn cells are read and written by the step even when a cell has taken
  // their place on the board.
  for (const GameCellPtr& spawn : _spawnCells) markPlace(*mark++, spawn.get(), spawn->posX(), spawn->posY());
}

namespace {

// A place's answer to the listing walk.
constexpr unsigned WALK_OPEN = 1u << 0;
constexpr unsigned WALK_LISTED = 1u << 1;
constexpr unsigned WALK_LISTED_AT = 1u << 2;
constexpr unsigned WALK_FINISHED = 1u << 3;
constexpr unsigned WALK_NOT_REST = 1u << 4;
constexpr unsigned WALK_PATH = 1u << 5;
constexpr unsigned WALK_OFF = 1u << 6;
constexpr unsigned WALK_ALL_OFF = 1u << 7;
// Asked again at every walk: the answer reads what the step itself writes
// at places it does not log (visit marks, landings, paths), or rules that
// may keep state of their own (other than the regular and empty ones and
// those that keep the base tests).
constexpr unsigned WALK_VOLATILE = 1u << 8;
// The plain answer: a regular stone free to fall, movable, neither empty nor
// a flower, in a cell that is neither null nor locked.
constexpr unsigned WALK_PLAIN = 1u << 9;
// Bits the left-out search does not read: a landing taken by the search
// before (its answer then had WALK_FINISHED and WALK_VOLATILE) answers the
// same to the spread, and none is listed now (findPath).
constexpr unsigned WALK_SAME_IGNORES = WALK_FINISHED | WALK_VOLATILE | WALK_PLAIN;
// A listed place's fall, one cell each way at most: 1 + (x + 1) * 3 + (y + 1);
// 0 for none or a longer one.
constexpr unsigned WALK_FALL_SHIFT = 12;
constexpr unsigned WALK_FALL_MASK = 15u << WALK_FALL_SHIFT;

// The ways from a place with that fall code, one bit per step (dx, dy) at
// (dx + 1) * 3 + (dy + 1): its fall, and the slides of a straight fall.
struct Ways {
  unsigned short primary = 0;
  unsigned short slide = 0;
};
constexpr std::array<Ways, 16> wayTable() {
  std::array<Ways, 16> table{};
  for (int fx = -1; fx <= 1; ++fx)
    for (int fy = -1; fy <= 1; ++fy) {
      Ways& ways = table[static_cast<std::size_t>(1 + (fx + 1) * 3 + (fy + 1))];
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          const auto bit = static_cast<unsigned short>(1u << ((dx + 1) * 3 + (dy + 1)));
          if (dx == fx && dy == fy) {
            if (dx != 0 || dy != 0) ways.primary |= bit;
          } else if (fx == 0 ? fy != 0 && dy == fy : fy == 0 && dx == fx) {
            ways.slide |= bit;
          }
        }
    }
  return table;
}
constexpr std::array<Ways, 16> WAYS = wayTable();

}  // namespace


bool StepStonePathFinder::repeatStandsUncounted() const {
  // A rest step and a count-down wrote; their repeats read the count alone.
  if (_repeat != Repeat::QUIET && _repeat != Repeat::IDLE && _repeat != Repeat::SEARCHED) return false;
  // Every step since the walk had its changes told (an untold one drops the
  // kept answers), and the places written at since are stamped.
  if (!_walkedKept || _updatePrimaryDirs || (_walkSeen & WALK_VOLATILE) || _touchColumns.size() != _touchWidth)
    return false;
  const unsigned stamp = _touchStamp;
  for (const unsigned at : _touchColumns)
    if (at == stamp) return false;
  return true;
}

#ifdef M3_FALL_STEP_CHECK
const AbstractStonePathfinder::StoneList& StepStonePathFinder::checkedUncountedRepeat(bool counted) {
  // The step taken the long way must move, mark, land and count nothing.
  FieldTable* board = table();
  const int width = board->width();
  const int height = board->height();
  struct Seen {
    const GameCell* cell;
    const GameStone* stone;
    bool processed;
    bool finishFall;
    bool lockFall;
    int spawnIteration;
    bool operator==(const Seen&) const = default;
  };
  const auto seen = [board, width, height]() {
    std::vector<Seen> places;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const GameCell* cell = board->cells()->getItemFast(x, y).get();
        const GameStone* stone = cell ? stoneOf(cell) : nullptr;
        places.push_back({cell, stone, stone && stone->processed, stone && stone->finishFall, stone && stone->lockFall,
                          stone ? stone->spawnIteration : 0});
      }
    return places;
  };
  const auto spawns = [this]() {
    std::vector<std::pair<int, bool>> counts;
    for (const GameCellPtr& spawn : _spawnCells) counts.emplace_back(spawn->spawnInARow, spawn->spawnLocked);
    return counts;
  };
  const std::vector<Seen> before = seen();
  const auto countsBefore = spawns();
  const bool reverse = _reverseSearch;
  const StoneList& stepped = changedStep(counted);
  if (!stepped.empty() || seen() != before || spawns() != countsBefore || _reverseSearch != reverse) {
    std::fprintf(stderr, "fall step: a step repeated past the moved count had work\n");
    std::abort();
  }
  ++_uncountedRepeats;
  return stepped;
}
#endif

[[gnu::always_inline]] inline unsigned StepStonePathFinder::walkPlace(const GameCell* cell, const GameStone* stone, int x,
                                                                      int y) const {
  const auto off = [](const auto* item, int px, int py) { return item && (item->posX() != px || item->posY() != py); };
  if (cell->isNull) return WALK_OPEN | (off(cell, x, y) || off(stone, x, y) ? WALK_ALL_OFF : 0u);
  if (!stone) return off(cell, x, y) ? WALK_ALL_OFF : 0u;
#ifdef M3_FALL_STEP_CHECK
  // The stone's answers without the rules' calls are the rules' own.
  if (stones::movable(*stone) != stone->getInfo()->isMovable() ||
      stones::destroyed(*stone) != stone->getInfo()->isDestroyed()) {
    std::fprintf(stderr, "fall step: the stone at %d,%d answers its rules otherwise\n", x, y);
    std::abort();
  }
#endif
  // Every answer from the stone's flags and rules.
  const auto answer = [&]() __attribute__((always_inline)) -> unsigned {
    unsigned bits = stone->movePath.empty() ? 0u : WALK_PATH | WALK_VOLATILE;
    // EMPTY_ALLOW_MOVE and isFlower, the kind read once.
    const StoneType* const kind = stone->getStoneType();
    const bool empty = kind == StoneType::EMPTY && selector::EMPTY_ALLOW_MOVE::test(cell, stone);
    if (empty) bits |= WALK_NOT_REST;
    // Takes a stone, or passes one on.
    if (empty || (kind == StoneType::FLOWER && stone->notBlocked())) bits |= WALK_OPEN;
    // A stone still falling neither falls again nor is visited.
    if (stone->lockFall && !stone->finishFall) return bits | (off(cell, x, y) || off(stone, x, y) ? WALK_ALL_OFF : 0u);
    // The stone's rules, their class looked up once for every test below.
    const stones::Rules rules(*stone);
    if (!rules.byClass()) [[unlikely]]
      if (!walkAnswersByFields(*stone)) bits |= WALK_VOLATILE;
    // FALLABLE takes live stones only.
    if (selector::FALLABLE::test(cell, stone, rules)) {
      bits |= WALK_LISTED;
      if (stone->posX() != x || stone->posY() != y) {
        // The search finds a falling stone through its own place.
        bits |= WALK_NOT_REST | WALK_OFF | WALK_ALL_OFF;
      } else if (cell->posX() != x || cell->posY() != y) {
        // Its ways are told from the grid: a cell off its place leads
        // elsewhere.
        bits |= WALK_OFF | WALK_ALL_OFF;
      } else {
        bits |= WALK_LISTED_AT;
        // A teleport's entrance leads far off, and so would a longer way.
        if (const Direction* fall = cell->getDirection()) {
          const auto fx = static_cast<unsigned>(fall->x() + 1);
          const auto fy = static_cast<unsigned>(fall->y() + 1);
          if (fx > 2u || fy > 2u)
            bits |= WALK_OPEN;
          else
            bits |= (1u + fx * 3u + fy) << WALK_FALL_SHIFT;
        }
        if (cell->teleportInId > 0) bits |= WALK_OPEN;
      }
    } else {
      if (off(cell, x, y) || off(stone, x, y)) bits |= WALK_ALL_OFF;
      // Visited though not listed: what it does is left to the search. Its
      // visit mark is read, and the search may set it; other rules are asked
      // only where they were asked before.
      if (!(bits & WALK_VOLATILE) && rules.movable(*stone)) bits |= WALK_VOLATILE;
      if (!stone->processed && !stone->lockFall && rules.movable(*stone)) bits |= WALK_NOT_REST | WALK_OPEN;
    }
    if (stone->finishFall && !rules.destroyed(*stone)) bits |= WALK_FINISHED | WALK_VOLATILE;
    return bits;
  };
  // A plain stone still falling in view (no path, neither empty nor a
  // flower): every frame of a cascade meets many, and tells only whether it
  // is off its place.
  if (stone->lockFall && !stone->finishFall && stone->movePath.empty() && stone->getStoneType() != StoneType::EMPTY &&
      stone->getStoneType() != StoneType::FLOWER) {
    const unsigned falling = off(cell, x, y) || off(stone, x, y) ? WALK_ALL_OFF : 0u;
#ifdef M3_FALL_STEP_CHECK
    if (falling != answer()) {
      std::fprintf(stderr, "fall step: the falling answer at %d,%d is not the stone's own\n", x, y);
      std::abort();
    }
#endif
    return falling;
  }
  // Most places hold a regular stone free to fall one cell along a plain
  // way from its own place: its answer told from the plain fields in one
  // pass. One that has just landed there answers the same, and is a landing
  // (never plain: it is asked again).
  if (const Direction* fall = cell->getDirection();
      fall && stone->movePath.empty() && !stone->lockFall &&
      stone->getStoneType() != StoneType::EMPTY && stone->getStoneType() != StoneType::FLOWER && !cell->lockFall &&
      cell->teleportInId <= 0 && !cell->columnData && stone->allowedMove && stone->notBlocked() &&
      stone->level() >= 1 && stone->posX() == x && stone->posY() == y && cell->posX() == x && cell->posY() == y &&
      stones::baseRules::regular(rulesOf(*stone))) {
    const auto fx = static_cast<unsigned>(fall->x() + 1);
    const auto fy = static_cast<unsigned>(fall->y() + 1);
    if (fx <= 2u && fy <= 2u) {
      const unsigned plain = WALK_LISTED | WALK_LISTED_AT | ((1u + fx * 3u + fy) << WALK_FALL_SHIFT) |
                             (stone->finishFall ? WALK_FINISHED | WALK_VOLATILE : WALK_PLAIN);
#ifdef M3_FALL_STEP_CHECK
      // The test build asks every test all the same and compares.
      if ((plain & ~WALK_PLAIN) != answer()) {
        std::fprintf(stderr, "fall step: the plain answer at %d,%d is not the stone's own\n", x, y);
        std::abort();
      }
#endif
      return plain;
    }
  }
  return answer();
}

// Most steps of a cascade meet a full board whose stones all wait for their
// explosions or their fall views. No stone can move then: every move ends in
// a cell that takes it (EMPTY_ALLOW_MOVE), and there is none. A search would
// still only mark as processed each stone it visits; when the only stones it
// could newly mark are the falling ones (every other one it may visit is
// marked already), that is the whole outcome, and the search is skipped.
//
// The falling and the finished stones are listed as selectStones lists them
// (the whole board, column by column, live stones only), in the same walk
// that looks for a reason to search. The search never visits the stone of a
// null cell.
//
// Most frames of a cascade change few places between two walks: the step's
// own moves (the placement log), the landings and unlocks the timeline ran
// (each names its place). While the model's change count moved by nothing
// else, every other place answers as it did, and its answer is taken again.
bool StepStonePathFinder::selectFalling() {
  FieldTable* cells = table();
  const FieldTable::Cells& grid = *cells->cells();
  const int width = cells->width();
  const int height = cells->height();
  const unsigned stamp = nextPlaceStamp(width, height);
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const GameCellPtr* const row0 = height > 0 && width > 0 ? &grid.getItemFast(0, 0) : nullptr;
  bool kept = _walkedKept && _shortcuts && _walkedGrid == row0 && _touchWidth == static_cast<unsigned>(width) &&
                    _touchHeight == static_cast<unsigned>(height) && _walked.size() == size;
  // A walk that throws leaves nothing to keep. The rest test's answers
  // stand across it: the search stamps every place it writes at.
  _walkedKept = false;
  if (_walked.size() != size || _touchMarks.size() != size ||
      _columnsOf[0].size() != static_cast<std::size_t>(width) ||
      _listedRows.size() != static_cast<std::size_t>(width)) [[unlikely]] {
    // The room is made out of line: the walk's own code stays small.
    [&]() __attribute__((noinline, cold)) {
      _walked.assign(size, Walked());
      _listedRows.assign(static_cast<std::size_t>(width), 0);
      _touchMarks.assign(size, 0);
      _touchColumns.assign(static_cast<std::size_t>(width), 0);
      _waysTouchMarks.assign(size, 0);
      _waysTouchColumns.assign(static_cast<std::size_t>(width), 0);
      _restRows.assign(static_cast<std::size_t>(width), RowsWritten{~std::uint32_t{0}, ~std::uint32_t{0}});
      _waysRows.assign(static_cast<std::size_t>(width), ~std::uint32_t{0});
      _touchStamp = 1;
      _restKept = false;
      for (int b = 0; b < 2; ++b) {
        _listedOf[b].assign(size, nullptr);
        _listedAtOf[b].assign(size, 0);
        _columnsOf[b].assign(static_cast<std::size_t>(width), WalkedColumn());
      }
    }();
    kept = false;
  }
  _walkedGrid = row0;
  _touchedAt = _touchMarks.data();
  _touchedColumnAt = _touchColumns.data();
  _waysTouchedAt = _waysTouchMarks.data();
  _waysTouchedColumnAt = _waysTouchColumns.data();
  _restRowsAt = _restRows.data();
  _waysRowsAt = _waysRows.data();
  _touchWidth = static_cast<unsigned>(width);
  _touchHeight = static_cast<unsigned>(height);
  const unsigned touched = _touchStamp;
  // The next walk takes what is written from here on; a stamp that wraps
  // around empties the marks, and this walk asks every place.
  if (++_touchStamp == 0) [[unlikely]] {
    [&]() __attribute__((noinline, cold)) {
      std::fill(_touchMarks.begin(), _touchMarks.end(), 0);
      std::fill(_touchColumns.begin(), _touchColumns.end(), 0);
      std::fill(_waysTouchMarks.begin(), _waysTouchMarks.end(), 0);
      std::fill(_waysTouchColumns.begin(), _waysTouchColumns.end(), 0);
      std::fill(_restRows.begin(), _restRows.end(), RowsWritten{~std::uint32_t{0}, ~std::uint32_t{0}});
      std::fill(_waysRows.begin(), _waysRows.end(), ~std::uint32_t{0});
      _touchStamp = 1;
      _restKept = false;
    }();
    kept = false;
  }
  unsigned* const touchedAt = _touchedAt;
  const unsigned* const touchedColumn = _touchedColumnAt;
  // The rows written at since the last walk, beside the rest test's.
  RowsWritten* const walkRows = _restRows.data();
  std::uint32_t* const listedRows = _listedRows.data();
  Walked* const walked = _walked.data();
  // The lists and columns: each column's part at its own place (x *
  // height), so that a column taken whole keeps its part where it is.
  const unsigned char now = _listedNow;
  GameStone** const listed = _listedOf[now].data();
  int* const listedAt = _listedAtOf[now].data();
  WalkedColumn* const columns = _columnsOf[now].data();
#ifdef M3_FALL_STEP_CHECK
  GameStone* const* const listedBefore = listed;
  const int* const listedAtBefore = listedAt;
#endif
  // The write position in the column's part, and the parts' sum.
  unsigned count = 0;
  unsigned total = 0;
  unsigned seen = 0;
  unsigned columnSeen = 0;
  // Every fall code asked since the last walk that asked every place, one
  // bit each (0 for the places that list none): the kept answers' codes
  // are among them.
  unsigned falls = kept ? _fallsSeen : 0u;
  int walkColumn = 0;
  // The column's open places and volatile answers, one bit per row (a
  // board of more than 32 rows never takes such a column again whole).
  std::uint32_t columnOpen = 0;
  std::uint32_t columnVolatile = 0;
  const bool rowBits = height <= 32;
  // Whether any place asked answered otherwise than kept.
  bool differs = false;
  unsigned bitsDiffer = 0;
  const auto take = [&](std::size_t index, int y, unsigned bits, GameStone* stone) __attribute__((always_inline)) {
    columnSeen |= bits;
    if (bits & WALK_OPEN) {
      openPlace(static_cast<int>(index), walkColumn, stamp);
      columnOpen |= std::uint32_t{1} << (y & 31);
    }
    if (bits & WALK_VOLATILE) columnVolatile |= std::uint32_t{1} << (y & 31);
    if (bits & WALK_LISTED) {
      listed[count] = stone;
      listedAt[count] = static_cast<int>(index);
      ++count;
    }
    if (bits & WALK_FINISHED) _stonesFinished.push_back(stone);
  };
  // A kept answer is not volatile, and so no landing.
  const auto takeKept = [&](std::size_t index, int y, unsigned bits, GameStone* stone) __attribute__((always_inline)) {
    columnSeen |= bits;
    if (bits & WALK_OPEN) {
      openPlace(static_cast<int>(index), walkColumn, stamp);
      columnOpen |= std::uint32_t{1} << (y & 31);
    }
    if (bits & WALK_LISTED) {
      listed[count] = stone;
      listedAt[count] = static_cast<int>(index);
      ++count;
    }
  };
  const auto ask = [&](const GameCellPtr* place, std::size_t index, int x, int y) __attribute__((always_inline)) {
    Walked& known = walked[index];
    GameCell* cell = place->get();
    if (!cell) {
      differs |= known.stone != nullptr || known.bits != 0;
      known = Walked();
      return;
    }
    GameStone* stone = stoneOf(cell);
    const unsigned bits = walkPlace(cell, stone, x, y);
    differs |= known.stone != stone;
    bitsDiffer |= known.bits ^ bits;
    falls |= 1u << ((bits & WALK_FALL_MASK) >> WALK_FALL_SHIFT);
    known.stone = stone;
    known.bits = bits;
    take(index, y, bits, stone);
  };
  // The same answer kept and compared, without taking it.
  const auto askOnly = [&](std::size_t index, int x, int y) __attribute__((always_inline)) -> unsigned {
    Walked& known = walked[index];
    GameCell* cell = row0[index].get();
    if (!cell) {
      differs |= known.stone != nullptr || known.bits != 0;
      known = Walked();
      return 0u;
    }
    GameStone* stone = stoneOf(cell);
    const unsigned bits = walkPlace(cell, stone, x, y);
    differs |= known.stone != stone;
    bitsDiffer |= known.bits ^ bits;
    falls |= 1u << ((bits & WALK_FALL_MASK) >> WALK_FALL_SHIFT);
    known.stone = stone;
    known.bits = bits;
    return bits;
  };
  // The answers a column asks again at every walk, each as it was.
  const auto volatileStand = [&](int x, std::uint32_t rows) __attribute__((always_inline)) {
    for (; rows != 0; rows &= rows - 1) {
      const int y = std::countr_zero(rows);
      const std::size_t at = static_cast<std::size_t>(x + y * width);
      const GameCell* cell = row0[at].get();
      const GameStone* stone = cell ? stoneOf(cell) : nullptr;
      if (!cell || stone != walked[at].stone || walkPlace(cell, stone, x, y) != walked[at].bits) return false;
    }
    return true;
  };
#ifdef M3_FALL_STEP_CHECK
  // A column taken whole: its stamp against its places' own, and every
  // place asked all the same and compared with the kept part.
  const auto checkKeptColumn = [&](int x, const WalkedColumn& before, bool untouched) {
    const std::size_t index = static_cast<std::size_t>(x);
    {
      // The column's stamp against its places' own.
      bool plain = true;
      for (std::size_t at = index; at < size; at += static_cast<std::size_t>(width))
        plain &= touchedAt[at] != touched;
      if (plain != untouched) {
        std::fprintf(stderr, "fall step: the column %d is stamped otherwise than its places\n", x);
        std::abort();
      }
    }
    if (!untouched) return;
    // The test build asks every place all the same and compares.
    unsigned part = before.from;
    for (int y = 0; y < height; ++y) {
      const std::size_t at = static_cast<std::size_t>(x + y * width);
      const GameCell* cellNow = row0[at].get();
      const GameStone* stoneNow = cellNow ? stoneOf(cellNow) : nullptr;
      const unsigned bits = cellNow ? walkPlace(cellNow, stoneNow, x, y) : 0u;
      bool same = bits == walked[at].bits && stoneNow == walked[at].stone &&
                  (!rowBits ||
                   (static_cast<bool>(bits & WALK_OPEN) == static_cast<bool>((before.open >> y) & 1u) &&
                    static_cast<bool>(bits & WALK_VOLATILE) == static_cast<bool>((before.again >> y) & 1u)));
      if (same && (bits & WALK_LISTED)) {
        same = listedBefore[part] == stoneNow && listedAtBefore[part] == static_cast<int>(at);
        ++part;
      }
      if (!same) {
        std::fprintf(stderr, "fall step: the column %d lists otherwise than kept\n", x);
        std::abort();
      }
    }
    if (part != before.from + before.count) {
      std::fprintf(stderr, "fall step: the column %d lists %u, kept %u\n", x, part - before.from, before.count);
      std::abort();
    }
  };
#endif
  // Column by column over the grid's rows (x + y * width).
  for (int x = 0; x < width; ++x) {
    // A column nothing wrote at and none of whose answers is asked again
    // (most columns of a kept walk) lists, opens and tells what it did at
    // the last walk, and holds no landing (a landing is asked again).
    if (kept && rowBits && touchedColumn[x] != touched && columns[x].again == 0) {
      const WalkedColumn& before = columns[x];
#ifdef M3_FALL_STEP_CHECK
      checkKeptColumn(x, before, true);
      if ((before.seen & WALK_FINISHED) || walkRows[x].walk != 0) {
        std::fprintf(stderr, "fall step: the quiet column %d has a landing or written rows\n", x);
        std::abort();
      }
#endif
      total += before.count;
      for (std::uint32_t rows = before.open; rows != 0; rows &= rows - 1)
        openPlace(x + std::countr_zero(rows) * width, x, stamp);
      seen |= before.seen;
      ++_keptColumns;
      continue;
    }
    std::size_t index = static_cast<std::size_t>(x);
    const unsigned from = static_cast<unsigned>(x) * static_cast<unsigned>(height);
    count = from;
    walkColumn = x;
    columnSeen = 0;
    columnOpen = 0;
    columnVolatile = 0;
    if (kept) {
      // A column nothing wrote at, whose answers asked again all stand,
      // lists what it listed (its part of the last walk's lists), opens
      // what it opened and lists the landings it listed.
      const WalkedColumn& before = columns[x];
      if (rowBits ? touchedColumn[x] != touched && volatileStand(x, before.again)
                  : !(before.seen & (WALK_VOLATILE | WALK_OPEN))) {
        const bool untouched = touchedColumn[x] != touched;
#ifdef M3_FALL_STEP_CHECK
        checkKeptColumn(x, before, untouched);
#endif
        if (untouched) {
          // Its part stands where the walk before left it.
          total += before.count;
          for (std::uint32_t rows = before.open; rows != 0; rows &= rows - 1)
            openPlace(x + std::countr_zero(rows) * width, x, stamp);
          // Every landing is asked again at every walk.
          if (before.seen & WALK_FINISHED)
            for (std::uint32_t rows = before.again; rows != 0; rows &= rows - 1) {
              const Walked& known = walked[x + std::countr_zero(rows) * width];
              if (known.bits & WALK_FINISHED) _stonesFinished.push_back(known.stone);
            }
          seen |= before.seen;
          ++_keptColumns;
#ifdef M3_FALL_STEP_CHECK
          // Every walk clears the rows of every column, and no row of this
          // one was written at since.
          if (rowBits && walkRows[x].walk != 0) {
            std::fprintf(stderr, "fall step: the column %d has written rows but no stamp\n", x);
            std::abort();
          }
#endif
          if (!rowBits) walkRows[x].walk = 0;
          continue;
        }
      }
      if (rowBits) {
        // Only the rows written at since the last walk and the volatile ones
        // are asked; every other place answers as kept (not volatile, so no
        // landing, path or place off its own: listed, open or nothing), and
        // its part of the lists is the kept stone at its kept place.
        const std::uint32_t rows = (walkRows[x].walk | before.again) &
                                   (height < 32 ? (std::uint32_t{1} << height) - 1u : ~0u);
#ifdef M3_FALL_STEP_CHECK
        for (int y = 0; y < height; ++y) {
          const std::size_t at = static_cast<std::size_t>(x + y * width);
          const bool asked = touchedAt[at] == touched || (walked[at].bits & WALK_VOLATILE);
          const bool keptListed = (walked[at].bits & WALK_LISTED) != 0;
          if ((asked && !((rows >> y) & 1u)) || (!((rows >> y) & 1u) && keptListed != static_cast<bool>((listedRows[x] >> y) & 1u)) ||
              (!((rows >> y) & 1u) && static_cast<bool>(walked[at].bits & WALK_OPEN) != static_cast<bool>((before.open >> y) & 1u))) {
            std::fprintf(stderr, "fall step: the written rows of column %d leave out the place %d,%d\n", x, x, y);
            std::abort();
          }
          if (!((rows >> y) & 1u)) {
            const GameCell* cellNow = row0[at].get();
            const GameStone* stoneNow = cellNow ? stoneOf(cellNow) : nullptr;
            if ((cellNow ? walkPlace(cellNow, stoneNow, x, y) : 0u) != walked[at].bits || stoneNow != walked[at].stone) {
              std::fprintf(stderr, "fall step: the place %d,%d answers otherwise than kept\n", x, y);
              std::abort();
            }
          }
        }
#endif
        std::uint32_t nowListed = listedRows[x] & ~rows;
        std::uint32_t nowOpen = before.open & ~rows;
        for (std::uint32_t left = rows; left != 0; left &= left - 1) {
          const int y = std::countr_zero(left);
          const std::size_t at = static_cast<std::size_t>(x + y * width);
          const unsigned bits = askOnly(at, x, y);
          columnSeen |= bits;
          nowListed |= static_cast<std::uint32_t>((bits & WALK_LISTED) != 0) << y;
          nowOpen |= static_cast<std::uint32_t>((bits & WALK_OPEN) != 0) << y;
          if (bits & WALK_VOLATILE) columnVolatile |= std::uint32_t{1} << y;
          if (bits & WALK_FINISHED) _stonesFinished.push_back(walked[at].stone);
        }
        // The kept open places' answers (they may tell no rest), opened in
        // row order as the walk over every row would.
        for (std::uint32_t left = nowOpen; left != 0; left &= left - 1) {
          const int y = std::countr_zero(left);
          const int at = x + y * width;
          columnSeen |= walked[at].bits;
          openPlace(at, x, stamp);
        }
        if (nowListed == listedRows[x]) {
          // The same rows listed: the kept places stand in the part, and the
          // asked ones are written at their rank.
          for (std::uint32_t left = nowListed; left != 0; left &= left - 1, ++count)
            if (const int y = std::countr_zero(left); (rows >> y) & 1u) {
              const int at = x + y * width;
              listed[count] = walked[at].stone;
              listedAt[count] = at;
            }
        } else {
          for (std::uint32_t left = nowListed; left != 0; left &= left - 1) {
            const int at = x + std::countr_zero(left) * width;
            listed[count] = walked[at].stone;
            listedAt[count] = at;
            ++count;
          }
        }
        // A kept listed place lists at its own place (never off it in a
        // kept walk).
        if (nowListed & ~rows) columnSeen |= WALK_LISTED | WALK_LISTED_AT;
        columnOpen = nowOpen;
#ifdef M3_FALL_STEP_CHECK
        {
          // Against every row's answer: the same open and volatile rows and
          // listed places, and the same answers but for the kept listed
          // places' plain bit and fall code, which nothing reads from them.
          unsigned all = 0;
          std::uint32_t open = 0;
          std::uint32_t again = 0;
          unsigned part = from;
          bool same = true;
          for (int y = 0; y < height; ++y) {
            const Walked& known = walked[x + y * width];
            all |= known.bits;
            open |= static_cast<std::uint32_t>((known.bits & WALK_OPEN) != 0) << y;
            again |= static_cast<std::uint32_t>((known.bits & WALK_VOLATILE) != 0) << y;
            if (known.bits & WALK_LISTED)
              same &= part < count && listed[part] == known.stone && listedAt[part] == x + y * width, ++part;
          }
          constexpr unsigned loose = WALK_PLAIN | WALK_FALL_MASK;
          if (!same || part != count || open != columnOpen || again != columnVolatile ||
              (all & ~loose) != (columnSeen & ~loose)) {
            std::fprintf(stderr, "fall step: the column %d taken from its written rows lists otherwise\n", x);
            std::abort();
          }
        }
#endif
        columns[x] = WalkedColumn{from, count - from, columnSeen, false, columnOpen, columnVolatile};
        listedRows[x] = nowListed;
        walkRows[x].walk = 0;
        total += count - from;
        seen |= columnSeen;
        ++_rowsColumns;
        continue;
      }
      // The place from its index: one register less per row.
      for (int y = 0; y < height; ++y, index += static_cast<std::size_t>(width)) {
        const Walked& known = walked[index];
        if (touchedAt[index] == touched || (known.bits & WALK_VOLATILE)) {
          ask(row0 + index, index, x, y);
          continue;
        }
#ifdef M3_FALL_STEP_CHECK
        // The test build asks the place all the same and compares.
        const GameCell* cellNow = row0[index].get();
        const GameStone* stoneNow = cellNow ? stoneOf(cellNow) : nullptr;
        if ((cellNow ? walkPlace(cellNow, stoneNow, x, y) : 0u) != known.bits || stoneNow != known.stone) {
          std::fprintf(stderr, "fall step: the place %d,%d answers otherwise than kept\n", x, y);
          std::abort();
        }
#endif
        takeKept(index, y, known.bits, known.stone);
      }
    } else {
      for (int y = 0; y < height; ++y, index += static_cast<std::size_t>(width)) ask(row0 + index, index, x, y);
    }
    columns[x] = WalkedColumn{from, count - from, columnSeen, false, rowBits ? columnOpen : 0u,
                              rowBits ? columnVolatile : 0u};
    if (rowBits) {
      std::uint32_t nowListed = 0;
      for (int y = 0; y < height; ++y)
        nowListed |= static_cast<std::uint32_t>((walked[x + y * width].bits & WALK_LISTED) != 0) << y;
      listedRows[x] = nowListed;
    }
    walkRows[x].walk = 0;
    total += count - from;
    seen |= columnSeen;
  }
#ifdef M3_FALL_STEP_CHECK
  {
    // The places opened, kept columns' among them, are the open answers.
    std::size_t opened = 0;
    for (std::size_t at = 0; at < size; ++at) {
      const bool open = (walked[at].bits & WALK_OPEN) != 0;
      opened += open;
      if (open != (_movingAt[at] == stamp) ||
          (open && _movingColumnAt[at % static_cast<std::size_t>(width)] != stamp)) {
        std::fprintf(stderr, "fall step: the walk opened the place %zu otherwise than it answers\n", at);
        std::abort();
      }
    }
    if (opened != _frontierEnd) {
      std::fprintf(stderr, "fall step: the walk opened %zu places, %zu answer open\n", _frontierEnd, opened);
      std::abort();
    }
  }
#endif
  _fallsSeen = falls;
  _walkSeen = seen;
  _walkSame = kept && !differs && !(bitsDiffer & ~WALK_SAME_IGNORES);
  _listedCount = total;
  // The parts are put in one list only where it is read as one.
  _stonesToMove.clear();
  _listedFromWalk = true;
  _walkListed = true;
  if (kept) ++_keptWalks;
  ++_walks;
  _pathsSeen = (seen & WALK_PATH) != 0;
  // The search visits a listed stone through its own place.
  _kindsTaken = !(seen & WALK_OFF);
  // Every cell and stone where it says it is (takeIdleMarks).
  _walkInPlace = seen & WALK_ALL_OFF ? WalkInPlace::NO : WalkInPlace::YES;
  // Answers are kept only for a board whose every place is where it says.
  _walkedKept = _shortcuts && !(seen & WALK_ALL_OFF);
  if (seen & WALK_ALL_OFF) _restKept = false;
  return !(seen & WALK_NOT_REST);
}

void StepStonePathFinder::gatherListed() {
  if (!std::exchange(_walkListed, false)) return;
  _stonesToMove.clear();
  if (!_listedFromWalk) return;
  GameStone* const* const listed = _listedOf[_listedNow].data();
  for (const WalkedColumn& column : _columnsOf[_listedNow])
    _stonesToMove.insert(_stonesToMove.end(), listed + column.from, listed + column.from + column.count);
}

// Inline in the walk; the room is made and emptied out of line.
[[gnu::always_inline]] inline unsigned StepStonePathFinder::nextPlaceStamp(int width, int height) {
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (_movingAt.size() != size || _kindsWidth != width) [[unlikely]] {
    [&]() __attribute__((noinline, cold)) {
      _movingAt.assign(size, 0);
      _movingColumnAt.assign(static_cast<std::size_t>(width), 0);
      _frontier.assign(size, 0);
      _resting.reserve(size);
      _kindsWidth = width;
      _kindStamp = 0;
    }();
  }
  if (++_kindStamp == 0) [[unlikely]] {
    [&]() __attribute__((noinline, cold)) {
      std::fill(_movingAt.begin(), _movingAt.end(), 0);
      std::fill(_movingColumnAt.begin(), _movingColumnAt.end(), 0);
      _kindStamp = 1;
    }();
  }
  _frontierEnd = 0;
  _kindsTaken = false;
  return _kindStamp;
}

[[gnu::always_inline]] inline void StepStonePathFinder::openPlace(int index, int x, unsigned stamp) {
  unsigned& moving = _movingAt[static_cast<std::size_t>(index)];
  if (moving == stamp) return;
  moving = stamp;
  _movingColumnAt[static_cast<std::size_t>(x)] = stamp;
  _frontier[_frontierEnd++] = index;
}

// A move ends in a place that takes a stone, passing through gaps and the
// places of stones that move first. A listed stone none of whose ways (its
// fall direction and its two slides, each one cell away) reaches an open
// place, directly or through moving places, fails when visited, at any time
// of the search: nothing it reads changes before then, as the only places a
// move changes are the mover's (a moving place) and its target (open). Its
// visit would only mark it and look at stones that fail the same way.
bool StepStonePathFinder::spreadMoving() {
  FieldTable* cells = table();
  const int width = _kindsWidth;
  const int height = cells->height();
  if (width != cells->width() || _movingAt.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return false;
  const unsigned stamp = _kindStamp;
  const FieldTable::Cells& grid = *cells->cells();
  if (_walked.size() != _movingAt.size()) return false;
  // The walk's answers give the listed places and their falls; it opened
  // teleport entrances and longer ways among them.
  const Walked* const walked = _walked.data();
  if (_movingAt.empty()) return true;
  unsigned* const movingAt = _movingAt.data();
  unsigned* const movingColumnAt = _movingColumnAt.data();
  const GameCellPtr* const row0 = &grid.getItemFast(0, 0);
  // The steps any listed place's ways may take, from the fall codes the
  // walks asked: a neighbour in no such step's place is not looked at.
  unsigned reachable = 0;
  // The steps some listed place falls by: any other step is a slide, which
  // needs a place to slide into.
  unsigned fallen = 0;
  for (unsigned left = _fallsSeen; left != 0; left &= left - 1) {
    const Ways& ways = WAYS[static_cast<std::size_t>(std::countr_zero(left))];
    reachable |= ways.primary | ways.slide;
    fallen |= ways.primary;
  }
#ifdef M3_FALL_STEP_CHECK
  {
    // The test build takes the steps from every listed place's own code.
    unsigned plain = 0;
    for (const Walked& place : _walked)
      if (place.bits & WALK_LISTED_AT) {
        const Ways& ways = WAYS[(place.bits & WALK_FALL_MASK) >> WALK_FALL_SHIFT];
        plain |= ways.primary | ways.slide;
      }
    if ((plain & ~reachable) != 0) {
      std::fprintf(stderr, "fall step: the listed places step %x, the walk kept %x\n", plain, reachable);
      std::abort();
    }
  }
#endif
  int* const frontier = _frontier.data();
  std::size_t end = _frontierEnd;
  // The spread with the steps as a constant where every fall is straight
  // down (most boards: only the places above a moving one are looked at),
  // else as the walks asked them.
  const auto spread = [&](auto fixed, auto askInto) __attribute__((always_inline)) {
    const unsigned steps = fixed.value != 0 ? fixed.value : reachable;
    for (std::size_t f = 0; f < end; ++f) {
      const int n = frontier[f];
      const int nx = n % width;
      const int ny = n / width;
      // moveNextSecondary slides into no null cell and no cell a fall may
      // take; the slide's sign rule reads both cells' directions. Read only
      // when a slide is tried: most places are reached by falls alone.
      int slides = -1;
      int ix = 0;
      int iy = 0;
      const auto slidesInto = [&]() __attribute__((always_inline)) {
        if (slides < 0) {
          const GameCell* into = row0[n].get();
          slides = !into->isNull && !into->avaliableForPrimaryMove ? 1 : 0;
        }
        return slides != 0;
      };
      // The direction only for a slide's sign rule.
      const auto intoWay = [&]() __attribute__((always_inline)) {
        if (const Direction* intoFall = row0[n]->getDirection()) {
          ix = intoFall->x();
          iy = intoFall->y();
        }
      };
      // The listed place at n + (ox, oy) moves when its way leads by (-ox,
      // -oy): its fall, or a slide of a straight fall. The offsets are
      // constants of each call below, taken in rows from the top left.
      const auto reach = [&](int ox, int oy) __attribute__((always_inline)) {
        const int dx = -ox;
        const int dy = -oy;
        const auto way = static_cast<unsigned short>(1u << ((dx + 1) * 3 + (dy + 1)));
        if (!(steps & way)) return;
        // A step no listed place falls by is a slide: where none slides into
        // this place, the neighbour is left unread.
        if (askInto.value && !(fallen & way) && !slidesInto()) return;
        const int m = n + ox + oy * width;
        const unsigned bits = walked[m].bits;
        if (!(bits & WALK_LISTED_AT) || movingAt[m] == stamp) return;
        const Ways& ways = WAYS[(bits & WALK_FALL_MASK) >> WALK_FALL_SHIFT];
        if (!(ways.primary & way)) {
          if (!(ways.slide & way) || !slidesInto()) return;
          intoWay();
          const Direction* fall = row0[m]->getDirection();
          if (!sameSignOrZero(fall->x() + ix, dx) || !sameSignOrZero(fall->y() + iy, dy)) return;
        }
        movingAt[m] = stamp;
        movingColumnAt[nx + ox] = stamp;
        frontier[end++] = m;
      };
      const bool left = nx > 0;
      const bool right = nx + 1 < width;
      if (ny > 0) {
        if (left) reach(-1, -1);
        reach(0, -1);
        if (right) reach(1, -1);
      }
      if (left) reach(-1, 0);
      if (right) reach(1, 0);
      if (ny + 1 < height) {
        if (left) reach(-1, 1);
        reach(0, 1);
        if (right) reach(1, 1);
      }
    }
  };
  constexpr unsigned down = WAYS[1 + 1 * 3 + 2].primary | WAYS[1 + 1 * 3 + 2].slide;
#ifdef M3_FALL_STEP_CHECK
  // The test build spreads the long way too (every neighbour read) from the
  // same frontier, and stops if the places marked moving differ.
  // Kept per thread: once warm a step allocates nothing, the test build too.
  static thread_local std::vector<unsigned> startMoving, startColumns, shortMoving, shortColumns;
  static thread_local std::vector<int> shortFrontier;
  const std::size_t startEnd = end;
  startMoving.assign(_movingAt.begin(), _movingAt.end());
  startColumns.assign(_movingColumnAt.begin(), _movingColumnAt.end());
#endif
  if (reachable == down)
    spread(std::integral_constant<unsigned, down>{}, std::true_type{});
  else
    spread(std::integral_constant<unsigned, 0>{}, std::true_type{});
#ifdef M3_FALL_STEP_CHECK
  {
    const std::size_t shortEnd = end;
    shortMoving.assign(_movingAt.begin(), _movingAt.end());
    shortColumns.assign(_movingColumnAt.begin(), _movingColumnAt.end());
    shortFrontier.assign(_frontier.begin(), _frontier.begin() + static_cast<std::ptrdiff_t>(end));
    std::copy(startMoving.begin(), startMoving.end(), _movingAt.begin());
    std::copy(startColumns.begin(), startColumns.end(), _movingColumnAt.begin());
    end = startEnd;
    if (reachable == down)
      spread(std::integral_constant<unsigned, down>{}, std::false_type{});
    else
      spread(std::integral_constant<unsigned, 0>{}, std::false_type{});
    if (end != shortEnd || shortMoving != _movingAt || shortColumns != _movingColumnAt ||
        !std::equal(shortFrontier.begin(), shortFrontier.end(), _frontier.begin())) {
      std::fprintf(stderr, "fall step: the spread leaving unread neighbours marked %zu places, the long way %zu\n",
                   shortEnd - startEnd, end - startEnd);
      std::abort();
    }
  }
#endif
  _frontierEnd = end;
  return true;
}

namespace {

// A place's answer to the rest test.
constexpr unsigned REST_MOVES = 1u << 0;
constexpr unsigned REST_FINISHED = 1u << 1;
constexpr unsigned REST_FINISHED_LEFT = 1u << 2;
constexpr unsigned REST_MARK = 1u << 3;
// Asked again at every rest test.
constexpr unsigned REST_ASK = 1u << 4;

}  // namespace

// notAtRest and the stone's listing, each flag read once: a locked stone or
// a marked one resting in place is neither listed nor a reason to search.
// Landings, stones to mark, rules that may keep state of their own (as for
// the walk) and the
// column state an empty place's test reads are asked again at every rest
// test (a motion's lock, which that test reads too, is set with the table).
[[gnu::always_inline]] inline StepStonePathFinder::RestAnswer StepStonePathFinder::restPlace(const GameCell* cell, int x,
                                                                                         int y) {
  if (!cell || cell->isNull) return {};
  GameStone* stone = stoneOf(cell);
  if (!stone) return {};
  if (!stone->movePath.empty()) return {stone, REST_MOVES};
  unsigned bits = 0;
  if (stone->finishFall) bits |= REST_ASK | (stones::destroyed(*stone) ? REST_FINISHED_LEFT : REST_FINISHED);
  if (stone->lockFall) return {bits ? stone : nullptr, bits};
  const bool inPlace = stone->posX() == x && stone->posY() == y;
  if (stone->processed && stone->getStoneType() != StoneType::EMPTY && inPlace) return {bits ? stone : nullptr, bits};
  if (selector::EMPTY_ALLOW_MOVE::test(cell, stone)) return {stone, REST_MOVES};
  if (cell->columnData) bits |= REST_ASK;
  const stones::Rules rules(*stone);
  if (!rules.byClass()) [[unlikely]]
      if (!walkAnswersByFields(*stone)) bits |= REST_ASK;
  if (selector::FALLABLE::test(cell, stone, rules)) {
    if (!inPlace) return {stone, REST_MOVES};
    if (!stone->processed) bits |= REST_MARK | REST_ASK;
  } else if (!stone->processed && rules.movable(*stone)) {
    return {stone, REST_MOVES};
  }
  return {bits ? stone : nullptr, bits};
}

// Most frames of a cascade find the board full, every stone either waiting
// for its fall view or resting where it was marked as visited. Such a board
// is at rest (no place takes a stone, no free stone is off its place or
// unvisited) and its rest step changes nothing (no stone finished a fall or
// holds a path, no spawn cell counts down), whatever the stones' own rules
// say: only plain flags are read here, so the test costs a fraction of the
// walk it spares.
bool StepStonePathFinder::quietRest() {
  const Rest rest = restOf();
  _stonesFinished.clear();
  _stonesToMove.clear();
  _listedFromWalk = false;
  _walkListed = false;
  return rest == Rest::QUIET;
}

// The same walk tells a board at rest whose rest step has work to do: stones
// that have just landed (no longer locked, or still locked), listed stones
// not marked yet, spawn cells counting down, primary ways to bring up to
// date. A stone the plain flags leave in doubt (not marked, empty, off its
// place) is asked the rules selectFalling asks. The live landings and the
// stones to mark are listed as selectFalling lists them; QUIET when there
// is nothing to do.
StepStonePathFinder::Rest StepStonePathFinder::restOf() {
  // The spawn cells counting down are looked for only on a board at rest.
  bool work = _updatePrimaryDirs;
  FieldTable* cells = table();
  const FieldTable::Cells& grid = *cells->cells();
  const int width = cells->width();
  const int height = cells->height();
  _stonesFinished.clear();
  _stonesToMove.clear();
  _listedFromWalk = false;
  _walkListed = false;
  _finishedLeft = false;
  // Any place that keeps the board from rest answers; the one that did last
  // time (a cell waiting under a stone still falling, mostly) is asked first.
  const int lastX = _notAtRest % std::max(width, 1);
  const int lastY = _notAtRest / std::max(width, 1);
  if (_notAtRest >= 0 && lastY < height) {
    GameCell* cell = grid.getItemFast(lastX, lastY).get();
    if (cell && !cell->isNull && stoneOf(cell) && notAtRest(cell, stoneOf(cell), lastX, lastY)) return Rest::NONE;
  }
  // Column by column over the grid's rows (x + y * width). After a rest
  // test that walked the whole board, only the places written at since
  // (stamped with its stamp or a later one: the searches in between stamp
  // every place they write at) and the answers that read more than the
  // place are asked again.
  const GameCellPtr* const row0 = height > 0 ? &grid.getItemFast(0, 0) : nullptr;
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const bool marks = _touchedAt && _touchedAt == _touchMarks.data() && _touchMarks.size() == size &&
                     _touchedColumnAt == _touchColumns.data() &&
                     _touchColumns.size() == static_cast<std::size_t>(width) &&
                     _touchWidth == static_cast<unsigned>(width) && _touchHeight == static_cast<unsigned>(height);
  const bool kept = _restKept && _shortcuts && marks && _restGrid == row0 && _restStamp <= _touchStamp &&
                    _restAsk.size() == size && _restAskColumn.size() == static_cast<std::size_t>(width) &&
                    _restColumnAt.size() == static_cast<std::size_t>(width) &&
                    _restAskRows.size() == static_cast<std::size_t>(width);
  // The rows to ask again in a column, from the rows written at since its
  // last look and those that answered then.
  RowsWritten* const writtenRows =
      marks && height <= 32 && _restRows.size() == static_cast<std::size_t>(width) && _restRowsAt == _restRows.data()
          ? _restRows.data()
          : nullptr;
  _restKept = false;
  if (_restAsk.size() != size) _restAsk.assign(size, 1);
  if (_restAskColumn.size() != static_cast<std::size_t>(width)) {
    _restAskColumn.assign(static_cast<std::size_t>(width), 1);
    _restColumnAt.assign(static_cast<std::size_t>(width), 0);
    _restAskRows.assign(static_cast<std::size_t>(width), ~std::uint32_t{0});
  }
  std::uint32_t* const askRows = _restAskRows.data();
  unsigned char* const ask = _restAsk.data();
  unsigned char* const askColumn = _restAskColumn.data();
  unsigned* const columnAt = _restColumnAt.data();
  const unsigned* const touched = _touchedAt;
  const unsigned* const touchedColumn = _touchedColumnAt;
  const unsigned stamp = _touchStamp;
  // False when the place keeps the board from rest.
  const auto take = [&](const GameCellPtr* place, std::size_t index, int x, int y) __attribute__((always_inline)) {
    const RestAnswer answer = restPlace(place->get(), x, y);
    const unsigned bits = answer.bits;
    ask[index] = bits != 0;
    if (!bits) return true;
    if (bits & REST_MOVES) {
      _notAtRest = static_cast<int>(index);
      return false;
    }
    if (bits & (REST_FINISHED | REST_FINISHED_LEFT | REST_MARK)) work = true;
    if (bits & REST_FINISHED) _stonesFinished.push_back(answer.stone);
    if (bits & REST_FINISHED_LEFT) _finishedLeft = true;
    if (bits & REST_MARK) _stonesToMove.push_back(answer.stone);
    return true;
  };
  // The rows written at since a column's last look, and those that
  // answered then; any other place answered nothing after its last write. A
  // column with neither is passed over: none of its places answered (so its
  // ask flag is clear too) and none was written at since.
  const bool byRows = kept && writtenRows;
  for (int x = 0; x < width; ++x) {
    std::size_t index = static_cast<std::size_t>(x);
    unsigned char asks = 0;
    // The column's answers stand as of its own last look: a test that
    // stopped at a place not at rest had looked at the columns before it.
    const unsigned since = columnAt[x];
    const std::uint32_t rows = byRows ? writtenRows[x].rest | askRows[x] : 0;
    if (byRows ? rows == 0 : kept && !askColumn[x] && touchedColumn[x] < since) {
      // No place of the column answered anything, and none was written at.
#ifdef M3_FALL_STEP_CHECK
      for (int y = 0; y < height; ++y, index += static_cast<std::size_t>(width))
        if (ask[index] || askColumn[x] || (!byRows && touched[index] >= since) ||
            restPlace(row0[index].get(), x, y).bits != 0) {
          std::fprintf(stderr, "fall step: the column %d rests otherwise than kept\n", x);
          std::abort();
        }
#endif
      columnAt[x] = stamp;
      if (writtenRows) writtenRows[x].rest = 0;
      continue;
    }
    std::uint32_t answeredRows = 0;
    if (byRows) {
#ifdef M3_FALL_ROWS_CHECK
      for (int y = 0; y < height; ++y)
        if (!((rows >> y) & 1u) && restPlace(row0[x + y * width].get(), x, y).bits != 0) {
          std::fprintf(stderr, "fall step: the rest place %d,%d left out by its row answers\n", x, y);
          std::abort();
        }
#endif
      for (std::uint32_t left = rows; left != 0; left &= left - 1) {
        const int y = std::countr_zero(left);
        if (y >= height) break;
        const std::size_t at = static_cast<std::size_t>(x + y * width);
        if (!take(row0 + at, at, x, y)) {
          _restKept = true;
          return Rest::NONE;
        }
        asks |= ask[at];
        answeredRows |= static_cast<std::uint32_t>(ask[at]) << y;
      }
    } else if (kept) {
      // The place is told from its index: one step less per row.
      for (int y = 0; y < height; ++y, index += static_cast<std::size_t>(width)) {
        // A kept place is asked again only where it answered something.
        if (!ask[index] && touched[index] < since) {
#ifdef M3_FALL_STEP_CHECK
          // The test build asks the place all the same and compares.
          if (restPlace(row0[index].get(), x, y).bits != 0) {
            std::fprintf(stderr, "fall step: the place %d,%d rests otherwise than kept\n", x, y);
            std::abort();
          }
#endif
          continue;
        }
        if (!take(row0 + index, index, x, y)) {
          // The places asked hold fresh answers, the others their kept ones:
          // the answers stand as of the walk that took them all.
          _restKept = true;
          return Rest::NONE;
        }
        asks |= ask[index];
        answeredRows |= static_cast<std::uint32_t>(ask[index]) << (y & 31);
      }
    } else {
      for (int y = 0; y < height; ++y, index += static_cast<std::size_t>(width)) {
        if (!take(row0 + index, index, x, y)) return Rest::NONE;
        asks |= ask[index];
        answeredRows |= static_cast<std::uint32_t>(ask[index]) << (y & 31);
      }
    }
    askColumn[x] = asks;
    askRows[x] = answeredRows;
    columnAt[x] = stamp;
    if (writtenRows) writtenRows[x].rest = 0;
  }
  for (const GameCellPtr& spawn : _spawnCells) {
    if (work) break;
    if (!spawn->spawnLocked && spawn->spawnInARow >= 1) work = true;
  }
  if (kept) ++_keptRestTests;
  _restKept = _shortcuts && marks;
  _restGrid = row0;
  _restStamp = stamp;
  _notAtRest = -1;
  return work ? Rest::REST : Rest::QUIET;
}

// After a rest step, with nothing but that step's own report since: the
// board is as the step left it. Its places were all at rest, and the step
// only marked stones, took live landings and counted spawn cells down,
// none of which brings a place out of rest; so the walk would find it at
// rest again, with no stone to mark and no live landing to take. Work is
// left only where a spawn cell still counts down or a destroyed stone keeps
// its landing (the rest step leaves those).
void StepStonePathFinder::restAgain() {
  bool work = _updatePrimaryDirs || _finishedLeft;
  for (const GameCellPtr& spawn : _spawnCells)
    if (!spawn->spawnLocked && spawn->spawnInARow >= 1) work = true;
#ifdef M3_FALL_STEP_CHECK
  // The test build walks all the same and compares.
  {
    const bool left = _finishedLeft;
    const Rest walked = restOf();
    if (walked != (work ? Rest::REST : Rest::QUIET) || !_stonesToMove.empty() || !_stonesFinished.empty() ||
        left != _finishedLeft) {
      std::fprintf(stderr, "fall step: after a rest step the walk finds %d, %zu to mark, %zu landed\n",
                   static_cast<int>(walked), _stonesToMove.size(), _stonesFinished.size());
      std::abort();
    }
  }
#endif
  ++_restsRepeated;
  if (!work) {
    quietStep();
    _repeat = Repeat::QUIET;
    _repeatAt = _changes;
    return;
  }
  _wrote = true;
  restOnlyStep();
  _repeat = Repeat::RESTED;
  _repeatAt = _changes + 1;
}

bool StepStonePathFinder::notAtRest(const GameCell* cell, const GameStone* stone, int x, int y) const {
  if (!stone->movePath.empty()) return true;
  // Locked: neither a place to fall into nor a stone to move.
  if (stone->lockFall) return false;
  const bool inPlace = stone->posX() == x && stone->posY() == y;
  if (stone->processed && stone->getStoneType() != StoneType::EMPTY && inPlace) return false;
  if (selector::EMPTY_ALLOW_MOVE::test(cell, stone)) return true;
  if (selector::FALLABLE::test(cell, stone)) return !inPlace;
  return !stone->processed && stones::movable(*stone);
}

bool StepStonePathFinder::restStep() {
  if (!_atRest) return false;
  // Unmarked when the step starts, then marked by their first visit.
  gatherListed();
  for (GameStone* stone : _stonesToMove)
    if (!stone->processed) {
      stone->processed = true;
      placeFlagsTouched(stone->posX(), stone->posY());
    }
  if (_listedFromWalk && _listedCount == _stonesToMove.size() &&
      _columnsOf[_listedNow].size() == static_cast<std::size_t>(_kindsWidth))
    for (WalkedColumn& column : _columnsOf[_listedNow]) column.marked = true;
  for (GameStone* stone : _stonesFinished) {
    if (stone->movePath.empty()) stone->spawnIteration = 0;
    stone->finishFall = false;
    placeFlagsTouched(stone->posX(), stone->posY());
  }
  // What spawnStones leaves when no spawn cell can take a stone.
  for (const GameCellPtr& spawn : _spawnCells)
    if (!spawn->spawnLocked && spawn->spawnInARow >= 1) --spawn->spawnInARow;
  // No stone holds a path: the step's list of moved stones is empty.
  _restWithoutPaths = !_pathsSeen;
  return true;
}

namespace {

// The primary way on from a cell, on the grid as it stands for the walk:
// the step nextCell takes, told inline where the cell is neither a
// teleport's entrance nor a clinch.
struct PrimaryGrid {
  const GameCellPtr* cells;
  int width;
  int height;
  GameCell* at(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) return nullptr;
    return cells[static_cast<std::size_t>(x + y * width)].get();
  }
};

}  // namespace

namespace {

// One place as the primary ways read it, as bits.
using PrimaryBits = std::uint16_t;
constexpr PrimaryBits PRIMARY_PASSES = 1u << 0;
constexpr PrimaryBits PRIMARY_STARTS = 1u << 1;
constexpr PrimaryBits PRIMARY_LOCKED = 1u << 2;
constexpr PrimaryBits PRIMARY_NULL = 1u << 3;
constexpr PrimaryBits PRIMARY_BLOCKS_EMPTY = 1u << 4;
constexpr PrimaryBits PRIMARY_DROP = 1u << 5;
constexpr PrimaryBits PRIMARY_MARKED = 1u << 6;
// Asked at every walk: rules that may keep state outside the place (as for
// the listing walk's volatile answers). A motion's lock is not: it is set when the
// table is read and never written after, so it stands as the cell does.
constexpr PrimaryBits PRIMARY_ASK = 1u << 7;
constexpr PrimaryBits PRIMARY_CELL = 1u << 8;

// passesPrimary, and the walk's start (conditionPrimaryUnlock, or a drop
// cell that passes), from one look at the stone.
[[gnu::always_inline]] inline PrimaryBits primaryBitsOf(const GameCell* cell) {
  // The flags as shifted bools, without a branch or a select each.
  static_assert(PRIMARY_LOCKED == 1u << 2 && PRIMARY_NULL == 1u << 3 && PRIMARY_BLOCKS_EMPTY == 1u << 4 &&
                PRIMARY_DROP == 1u << 5);
  auto bits = static_cast<PrimaryBits>(
      PRIMARY_CELL | (static_cast<unsigned>(cell->lockFall) << 2) | (static_cast<unsigned>(cell->isNull) << 3) |
      (static_cast<unsigned>(cell->blockEmptyFall) << 4) | (static_cast<unsigned>(cell->dropData != nullptr) << 5));
  if (const GameStone* stone = stoneOf(cell)) {
    const stones::Rules rules(*stone);
    const bool movable = rules.movable(*stone);
    const StoneType* kind = stone->getStoneType();
    const bool passes = (kind == StoneType::FLOWER && stone->notBlocked()) ||
                        (!(cell->motionData && cell->motionData->locked) && (kind == StoneType::EMPTY || movable));
    if (passes) bits |= PRIMARY_PASSES;
    if (movable || (cell->dropData && passes)) bits |= PRIMARY_STARTS;
    if (!rules.byClass()) [[unlikely]]
      if (!primaryByKind(*stone)) bits |= PRIMARY_ASK;
  }
  return bits;
}

}  // namespace

// Most steps of a cascade change a few places between two walks, and a
// listing walk kept from the walk before took every other place's answer
// from it: while every walk since the places' bits were taken was kept,
// only the places named since then may have changed, and only they are
// asked again. The walks then run on the bits.
void StepStonePathFinder::analizePrimaryAvaliableCells() {
  // The spread reads the primary marks.
  _quietSearch = false;
  takeGrid();
  const bool kept = _primaryKnown && _shortcuts && _walkedKept && _walkedGrid == _gridCells &&
                    _touchStamp >= _primaryStamp &&
                    _touchStamp - _primaryStamp == static_cast<unsigned>(_keptWalks - _primaryKept);
  // Right after this step's walk its answers are the places' own.
  const bool fresh = std::exchange(_walkFresh, false) && _shortcuts && _walkedGrid == _gridCells &&
                     _walked.size() == static_cast<std::size_t>(_gridWidth) * static_cast<std::size_t>(_gridHeight);
  if (!takePrimaryPlaces(kept, fresh)) {
    _primaryKnown = false;
    walkPrimaryFromEveryCell();
    return;
  }
  if (kept) ++_keptPrimaryWays;
  const int width = _gridWidth;
  const int size = static_cast<int>(_primaryPlace.size());
  // The update's lists get room for the most its budget lets in with the
  // first places taken: one after a walk that was not kept lists every
  // changed place, and a warm step allocates nothing.
  if (const auto most = static_cast<std::size_t>(6 * size + 16);
      _scratchAt.capacity() < most || _primaryWritten.capacity() < most) [[unlikely]] {
    _scratchAt.reserve(most);
    _primaryWritten.reserve(most);
  }
  PrimaryBits* const place = _primaryPlace.data();
  const int* const nexts = _primaryNext.data();
  const GameCellPtr* const grid = _gridCells;
#ifdef M3_FALL_STEP_CHECK
  // The cells hold the kept marks: only changed ones are written back.
  if (kept && _primaryWaysStood)
    for (int i = 0; i < size; ++i)
      if (const GameCell* cell = grid[i].get();
          cell && cell->avaliableForPrimaryMove != static_cast<bool>(place[i] & PRIMARY_MARKED)) {
        std::fprintf(stderr, "fall step: the cell at %d,%d does not hold its kept primary mark\n", cell->posX(),
                     cell->posY());
        std::abort();
      }
#endif
  // The kept marks on the same ways, brought up to date from the places
  // that changed. Without a kept walk every place was taken again, so the
  // changed ones are all listed, but a write the count did not name may have
  // come between: the marks stand where every cell still holds its place's
  // mark, which one look at the cells tells (cheaper than the walks).
  const bool plainWays = _primaryWaysStood && _primaryPlain && _shortcuts;
  const auto cellsHoldMarks = [place, grid, size] {
    for (int i = 0; i < size; ++i)
      if (const GameCell* cell = grid[i].get();
          cell && cell->avaliableForPrimaryMove != static_cast<bool>(place[i] & PRIMARY_MARKED))
        return false;
    return true;
  };
  const bool update = plainWays && (kept || cellsHoldMarks()) && updatePrimaryMarks();
  if (update) ++_updatedPrimaryWays;
  if (!update)
    for (int i = 0; i < size; ++i) place[i] &= static_cast<PrimaryBits>(~PRIMARY_MARKED);
  // The walks of walkPrimaryFromEveryCell in its order, on the places' bits
  // and the kept ways.
  for (int x = 0; x < width && !update; ++x)
    for (int i = x; i < size; i += width) {
      const PrimaryBits bits = place[i];
      if ((bits & (PRIMARY_CELL | PRIMARY_MARKED)) != PRIMARY_CELL) continue;
      if (bits & PRIMARY_STARTS)
        for (int from = i;;) {
          const int next = nexts[from];
          if (next < 0) break;
          const PrimaryBits to = place[next];
          if ((to & (PRIMARY_MARKED | PRIMARY_LOCKED | PRIMARY_PASSES)) != PRIMARY_PASSES) break;
          if ((to & PRIMARY_NULL) && (place[from] & PRIMARY_BLOCKS_EMPTY)) break;
          place[next] = to | PRIMARY_MARKED;
          from = next;
        }
      if (bits & PRIMARY_DROP) place[i] |= PRIMARY_MARKED;
    }
#ifdef M3_FALL_STEP_CHECK
  // The test build asks every place and walks the cells as well, and
  // compares.
  for (int i = 0; i < size; ++i)
    if (const GameCell* cell = _gridCells[i].get();
        cell && primaryBitsOf(cell) != (place[i] & static_cast<PrimaryBits>(~PRIMARY_MARKED))) {
      std::fprintf(stderr, "fall step: the primary bits at %d,%d are not the place's own\n", cell->posX(),
                   cell->posY());
      std::abort();
    }
  for (int i = 0; i < size; ++i)
    if (const GameCell* cell = _gridCells[i].get();
        cell && (_primaryWays[i].cell != cell || _primaryWays[i].direction != cell->getDirection() ||
                 _primaryWays[i].teleportIn != cell->teleportInId || _primaryWays[i].clinch != cell->clinchId)) {
      std::fprintf(stderr, "fall step: the primary way at %d,%d is not the cell's own\n", cell->posX(), cell->posY());
      std::abort();
    }
  walkPrimaryFromEveryCell();
  for (int i = 0; i < size; ++i)
    if (GameCell* cell = _gridCells[i].get();
        cell && cell->avaliableForPrimaryMove != static_cast<bool>(place[i] & PRIMARY_MARKED)) {
      std::fprintf(stderr, "fall step: the primary way at %d,%d is marked otherwise by the walk\n", cell->posX(),
                   cell->posY());
      std::abort();
    }
#endif
  if (update) {
    for (const int at : _primaryWritten) grid[at]->avaliableForPrimaryMove = (place[at] & PRIMARY_MARKED) != 0;
  } else {
    for (int i = 0; i < size; ++i)
      if (place[i] & PRIMARY_CELL) grid[i]->avaliableForPrimaryMove = (place[i] & PRIMARY_MARKED) != 0;
  }
  _primaryKnown = true;
  _primaryStamp = _touchStamp;
  _primaryKept = _keptWalks;
}

bool StepStonePathFinder::takePrimaryPlaces(bool kept, bool fresh) {
  const int width = _gridWidth;
  const int height = _gridHeight;
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const bool same = _primaryKnown && _primaryGrid == _gridCells && _primaryWidth == width &&
                    _primaryHeight == height && _primaryWays.size() == size;
  kept = kept && same && _waysTouchMarks.size() == size &&
         _waysTouchColumns.size() == static_cast<std::size_t>(width) &&
         _primaryAskColumn.size() == static_cast<std::size_t>(width) &&
         _primaryAskRows.size() == static_cast<std::size_t>(width);
  // The rows to ask again in a column, from the rows written at since its
  // last look and those that asked then.
  const bool rowBits = height <= 32 && _waysRows.size() == static_cast<std::size_t>(width) &&
                       _waysRowsAt == _waysRows.data();
  bool stand = same;
  if (_primaryWays.size() != size) {
    _primaryWays.assign(size, PrimaryWay());
    _primaryPlace.assign(size, 0);
    _primaryNext.assign(size, -1);
  }
  if (_primaryAskColumn.size() != static_cast<std::size_t>(width)) {
    _primaryAskColumn.assign(static_cast<std::size_t>(width), 1);
    _primaryAskRows.assign(static_cast<std::size_t>(width), ~std::uint32_t{0});
  }
  std::uint32_t* const askRows = _primaryAskRows.data();
  std::uint32_t* const writtenRows = rowBits ? _waysRows.data() : nullptr;
  _primaryKnown = false;
  _primaryGrid = _gridCells;
  _primaryWidth = width;
  _primaryHeight = height;
  PrimaryWay* const ways = _primaryWays.data();
  PrimaryBits* const place = _primaryPlace.data();
  const GameCellPtr* const grid = _gridCells;
  // Only the writes that may change a place's bits or way: the flags-only
  // ones leave them.
  const unsigned* const touched = _waysTouchMarks.data();
  const unsigned* const touchedColumn = _waysTouchColumns.data();
  unsigned char* const askColumn = _primaryAskColumn.data();
  const unsigned stamp = _primaryStamp;
  const Walked* const walked = fresh ? _walked.data() : nullptr;
  _primaryChanged.clear();
  // The rows that ask in the column taken (y mod 32: none ask when it is 0).
  std::uint32_t askingRows = 0;
  // One place taken again; false for a cell off its place.
  const auto take = [&](int i, int x, int y, bool plain) __attribute__((always_inline)) {
    const GameCell* cell = grid[i].get();
    PrimaryWay& way = ways[i];
    if (!cell) {
      stand = stand && !way.cell;
      way = PrimaryWay();
      place[i] = 0;
      return true;
    }
    // The way is told from the cell's place, so a cell off it is left to
    // the walks.
    if (cell->posX() != x || cell->posY() != y) return false;
    if (way.cell != cell || way.direction != cell->getDirection() || way.teleportIn != cell->teleportInId ||
        way.clinch != cell->clinchId) [[unlikely]] {
      stand = false;
      way.cell = cell;
      way.direction = cell->getDirection();
      way.teleportIn = cell->teleportInId;
      way.clinch = cell->clinchId;
    }
    // The marks stay for the walks to bring up to date.
    // A plain walk answer tells the stone's part: it starts a way, and
    // passes unless a motion holds the cell.
    const PrimaryBits bits =
        plain ? static_cast<PrimaryBits>(
                    PRIMARY_CELL | PRIMARY_STARTS | (static_cast<unsigned>(cell->blockEmptyFall) << 4) |
                    (static_cast<unsigned>(cell->dropData != nullptr) << 5) |
                    (cell->motionData && cell->motionData->locked ? 0u : PRIMARY_PASSES))
              : primaryBitsOf(cell);
    const PrimaryBits before = place[i];
    const PrimaryBits marked = before & PRIMARY_MARKED;
    if (bits != (before ^ marked)) _primaryChanged.push_back(i);
    place[i] = bits | marked;
    askingRows |= static_cast<std::uint32_t>((bits & PRIMARY_ASK) != 0) << (y & 31);
    return true;
  };
  if (kept && writtenRows) {
    const std::uint32_t rowsOnBoard = height < 32 ? (std::uint32_t{1} << height) - 1u : ~std::uint32_t{0};
    // The rows written at since each column's last look, and those that ask
    // at every look; any other place was taken after its last write. A
    // column with neither is passed over: it has no row that asks (so its
    // ask flag is clear too) and was written at nowhere since.
    for (int x = 0; x < width; ++x) {
      const std::uint32_t rows = writtenRows[x] | askRows[x];
#ifdef M3_FALL_ROWS_CHECK
      for (int y = 0, i = x; y < height; ++y, i += width)
        if (!((rows >> y) & 1u)) {
          const GameCell* cell = grid[i].get();
          const PrimaryWay& way = ways[i];
          if ((cell ? primaryBitsOf(cell) : PrimaryBits{0}) != (place[i] & static_cast<PrimaryBits>(~PRIMARY_MARKED)) ||
              way.cell != cell ||
              (cell && (way.direction != cell->getDirection() || way.teleportIn != cell->teleportInId ||
                        way.clinch != cell->clinchId))) {
            std::fprintf(stderr, "fall step: the primary place %d,%d left out by its row changed\n", x, y);
            std::abort();
          }
        }
#endif
      if (rows == 0) {
#ifdef M3_FALL_STEP_CHECK
        // Every place reads as kept, and none asks. (A place stamped since
        // may have been taken already: a look without a walk in between
        // keeps the stamp.)
        for (int i = x; i < static_cast<int>(size); i += width) {
          const GameCell* cell = grid[i].get();
          const PrimaryWay& way = ways[i];
          if ((place[i] & PRIMARY_ASK) || askColumn[x] ||
              (cell ? primaryBitsOf(cell) : PrimaryBits{0}) != (place[i] & static_cast<PrimaryBits>(~PRIMARY_MARKED)) ||
              way.cell != cell ||
              (cell && (way.direction != cell->getDirection() || way.teleportIn != cell->teleportInId ||
                        way.clinch != cell->clinchId))) {
            std::fprintf(stderr, "fall step: the column %d of the primary ways is passed over wrongly\n", x);
            std::abort();
          }
        }
#endif
        continue;
      }
      writtenRows[x] = 0;
      askingRows = 0;
      for (std::uint32_t left = rows & rowsOnBoard; left != 0; left &= left - 1) {
        const int y = std::countr_zero(left);
        if (!take(x + y * width, x, y, false)) return false;
      }
      askColumn[x] = askingRows != 0;
      askRows[x] = askingRows;
    }
  } else {
    for (int x = 0; x < width; ++x) {
      // A column with no place to ask again and none written at since.
      if (kept && !askColumn[x] && touchedColumn[x] < stamp) {
#ifdef M3_FALL_STEP_CHECK
        for (int i = x; i < static_cast<int>(size); i += width)
          if ((place[i] & PRIMARY_ASK) || touched[i] >= stamp) {
            std::fprintf(stderr, "fall step: the column %d of the primary ways is kept wrongly\n", x);
            std::abort();
          }
#endif
        if (writtenRows) writtenRows[x] = 0;
        continue;
      }
      askingRows = 0;
      if (kept) {
        for (int y = 0, i = x; y < height; ++y, i += width)
          if (((place[i] & PRIMARY_ASK) || touched[i] >= stamp) && !take(i, x, y, false)) return false;
      } else {
        for (int y = 0, i = x; y < height; ++y, i += width)
          if (!take(i, x, y, walked && (walked[i].bits & WALK_PLAIN))) return false;
      }
      askColumn[x] = askingRows != 0;
      askRows[x] = askingRows;
      if (writtenRows) writtenRows[x] = 0;
    }
  }
  if (!stand) {
    // A way reads its cell's direction, teleport and clinch and the next
    // cell's direction: every way is taken again when any of them moved.
    int* const nexts = _primaryNext.data();
    for (std::size_t i = 0; i < size; ++i) {
      const PrimaryWay& way = ways[i];
      nexts[i] = -1;
      if (!way.cell) continue;
      const GameCell* next = nextCell(grid[i].get(), way.direction);
      if (!next) continue;
      const int nx = next->posX();
      const int ny = next->posY();
      if (nx < 0 || nx >= width || ny < 0 || ny >= height || grid[nx + ny * width].get() != next) return false;
      nexts[i] = nx + ny * width;
    }
    takePrimaryGraph();
  }
  _primaryWaysStood = stand;
  _primaryKnown = true;
  return true;
}

void StepStonePathFinder::takePrimaryGraph() {
  const int size = static_cast<int>(_primaryNext.size());
  const int* const nexts = _primaryNext.data();
  // Each place's ways in (x + y * width), grouped by the place they lead to.
  _primaryFromAt.assign(static_cast<std::size_t>(size) + 1, 0);
  for (int i = 0; i < size; ++i)
    if (nexts[i] >= 0) ++_primaryFromAt[static_cast<std::size_t>(nexts[i]) + 1];
  for (int i = 0; i < size; ++i) _primaryFromAt[i + 1] += _primaryFromAt[i];
  _primaryFrom.resize(static_cast<std::size_t>(_primaryFromAt[size]));
  _scratchAt.assign(_primaryFromAt.begin(), _primaryFromAt.end() - 1);
  for (int i = 0; i < size; ++i)
    if (nexts[i] >= 0) _primaryFrom[static_cast<std::size_t>(_scratchAt[nexts[i]]++)] = i;
  // The marks are brought up to date from the changed places only on ways
  // without a loop: there the walks' marks are the drop cells and the places
  // reached from a start, in whatever order the walks run. A drop cell is
  // marked at its turn, after its own walk: a walk that meets it marked
  // stops where its own walk went on (a drop cell that passes starts one)
  // or where the walk would stop anyway (one that does not pass).
  bool plain = true;
  // A way followed from each place until a place already passed: a loop
  // meets a place of its own walk (stamped i + 1).
  _scratchAt.assign(static_cast<std::size_t>(size), 0);
  for (int i = 0; i < size && plain; ++i)
    for (int at = i; at >= 0 && plain; at = nexts[at]) {
      if (_scratchAt[at] == i + 1) plain = false;
      if (_scratchAt[at] != 0) break;
      _scratchAt[at] = i + 1;
    }
  _primaryPlain = plain;
}

bool StepStonePathFinder::updatePrimaryMarks() {
  PrimaryBits* const place = _primaryPlace.data();
  const int* const nexts = _primaryNext.data();
  const int* const fromAt = _primaryFromAt.data();
  const int* const from = _primaryFrom.data();
  const int size = static_cast<int>(_primaryPlace.size());
  std::vector<int>& work = _scratchAt;
  work.clear();
  _primaryWritten.clear();
  for (const int changed : _primaryChanged) {
    work.push_back(changed);
    if (nexts[changed] >= 0) work.push_back(nexts[changed]);
  }
  // A drop cell is marked; any other place when a way leads into it from a
  // start or from a place so marked (a drop cell passes its mark on only as
  // a start).
  int budget = 4 * size + 16;
  while (!work.empty()) {
    if (--budget < 0) return false;
    const int at = work.back();
    work.pop_back();
    const PrimaryBits bits = place[at];
    bool marked = (bits & PRIMARY_DROP) != 0;
    if ((bits & (PRIMARY_LOCKED | PRIMARY_PASSES)) == PRIMARY_PASSES)
      for (int k = fromAt[at]; k < fromAt[at + 1] && !marked; ++k) {
        const PrimaryBits before = place[from[k]];
        if ((bits & PRIMARY_NULL) && (before & PRIMARY_BLOCKS_EMPTY)) continue;
        marked = (before & PRIMARY_STARTS) || (before & (PRIMARY_MARKED | PRIMARY_DROP)) == PRIMARY_MARKED;
      }
    if (marked == static_cast<bool>(bits & PRIMARY_MARKED)) continue;
    place[at] = bits ^ PRIMARY_MARKED;
    _primaryWritten.push_back(at);
    if (nexts[at] >= 0) work.push_back(nexts[at]);
  }
  return true;
}

void StepStonePathFinder::walkPrimaryFromEveryCell() {
  const int width = _gridWidth;
  const int height = _gridHeight;
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const GameCellPtr* const grid = _gridCells;
  for (std::size_t i = 0; i < size; ++i)
    if (GameCell* cell = grid[i].get()) cell->avaliableForPrimaryMove = false;
  const PrimaryGrid primary{grid, width, height};
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) {
      GameCell* cell = grid[static_cast<std::size_t>(x + y * width)].get();
      if (!cell) continue;
      // Marked by a walk from another cell, which went on from here as a
      // walk from here would, and stopped where it would stop again.
      if (cell->avaliableForPrimaryMove) continue;
      const GameStone* stone = stoneOf(cell);
      // conditionPrimaryUnlock and emptyOrMoveable, without the calls.
      if ((stone && stones::movable(*stone)) || (cell->dropData && passesPrimary(cell))) walkPrimary(cell, primary);
      if (cell->dropData) cell->avaliableForPrimaryMove = true;
    }
}

void StepStonePathFinder::unlockPrimaryCells(GameCell* cell) {
  // Marks written here are not the kept ones.
  _primaryKnown = false;
  _quietSearch = false;
  takeGrid();
  walkPrimary(cell, PrimaryGrid{_gridCells, _gridWidth, _gridHeight});
}

template <class Grid>
[[gnu::always_inline]] inline void StepStonePathFinder::walkPrimary(GameCell* cell, const Grid& grid) {
  // Marks already set stop the walk, so a loop of teleports ends too.
  for (GameCell* from = cell;;) {
    const Direction* d = from->getDirection();
    GameCell* next;
    if (d && from->teleportInId <= 0 && from->clinchId <= 0) {
      // nextCell without a teleport or a clinch; a neighbour falling the
      // same (non-zero) way cannot cancel the step out.
      const int dx = d->x();
      const int dy = d->y();
      next = grid.at(from->posX() + dx, from->posY() + dy);
      if (next && (next->getDirection() != d || (dx == 0 && dy == 0))) next = joined(from, next);
    } else {
      next = nextCell(from, d);
    }
    if (!next || next->avaliableForPrimaryMove || next->lockFall) return;
    if (next->isNull && from->blockEmptyFall) return;
    if (!passesPrimary(next)) return;
    next->avaliableForPrimaryMove = true;
    from = next;
  }
}

void StepStonePathFinder::moveByPrimaryTrajection() {
  takeGrid();
  startOwnPlaced();
  _searchChanged = false;
  _visits = 0;
  // The ways are told before any stone is unmarked (they read no marks).
  // The kinds' path reads the walk's parts (they stand while the list is
  // the walk's); any other the list as one.
  const bool walkParts = _listedFromWalk;
  const bool kinds = _kindsTaken && walkParts && spreadMoving();
  _kindsTaken = false;
  // Resting stones are marked as their visits would mark them, before any
  // visit, and left out of the visits (a marked stone's visit returns at
  // once); with the shortcuts off they are searched as the rest and checked
  // to have stayed. Every other listed stone is unmarked first. A resting
  // stone's one visit marks it: it changes something only when it was not
  // marked before.
  _resting.clear();
  // Most listed stones rest: their loop makes no call and keeps what it
  // reads and counts in registers; the stones to visit are written into
  // room made first and unmarked after.
  // A listed place off the moving ones, from the answers and stamps of one
  // walk.
  const Walked* const walked = _walked.data();
  const unsigned* const movingAt = _movingAt.data();
  const unsigned stamp = _kindStamp;
  const int width = _kindsWidth;
  const auto restingPlace = [walked, movingAt, stamp, width](const GameStone* stone) {
    const auto index = static_cast<std::size_t>(stone->posX() + stone->posY() * width);
    return (walked[index].bits & WALK_LISTED_AT) && movingAt[index] != stamp;
  };
  // The room only grows: the stones to visit are the first ones written.
  const std::size_t listedSize = walkParts ? _listedCount : _stonesToMove.size();
  if (_toVisit.size() < listedSize) _toVisit.resize(listedSize);
  GameStone** visit = _toVisit.data();
  WalkedColumn* const columns = _columnsOf[_listedNow].data();
  const std::size_t columnCount = _columnsOf[_listedNow].size();
  if (kinds && _shortcuts && columnCount == static_cast<std::size_t>(width)) {
    bool restingMarked = false;
    int restingSkipped = 0;
    // Every listed stone is at its own place: the walk gave the places.
    const int* const listedAt = _listedAtOf[_listedNow].data();
    // The parts, each at its column's place (x * height).
    GameStone* const* const listed = _listedOf[_listedNow].data();
    const unsigned* const movingColumnAt = _movingColumnAt.data();
    for (int x = 0; x < width; ++x) {
      WalkedColumn& column = columns[x];
      const bool resting = movingColumnAt[x] != stamp;
      const std::size_t end = column.from + column.count;
      if (resting && column.marked) {
        // Listed as after the search before, which marked them all and left
        // them resting, as they rest now: each would be marked again.
#ifdef M3_FALL_STEP_CHECK
        for (std::size_t i = column.from; i < end; ++i)
          if (!listed[i]->processed || movingAt[listedAt[i]] == stamp) {
            std::fprintf(stderr, "fall step: the column %d was kept marked, the stone at %d,%d is not\n", x,
                         listed[i]->posX(), listed[i]->posY());
            std::abort();
          }
        for (std::size_t at = static_cast<std::size_t>(x); at < _movingAt.size(); at += static_cast<std::size_t>(width))
          if (movingAt[at] == stamp) {
            std::fprintf(stderr, "fall step: the column %d holds a moving place it was not stamped for\n", x);
            std::abort();
          }
#endif
        restingSkipped += static_cast<int>(column.count);
        ++_markedColumns;
        continue;
      }
      column.marked = resting;
#ifndef M3_FALL_STEP_CHECK
      if (resting) {
        // No moving place in the column (every stamp stamps its column):
        // its listed stones all rest, their places unread.
        for (std::size_t i = column.from; i < end; ++i) {
          GameStone* stone = listed[i];
          if (!stone->processed) {
            restingMarked = true;
            stone->processed = true;
            placeFlagsTouched(stone->posX(), stone->posY());
          }
        }
        restingSkipped += static_cast<int>(column.count);
        continue;
      }
#endif
      for (std::size_t i = column.from; i < end; ++i) {
        GameStone* stone = listed[i];
#ifdef M3_FALL_STEP_CHECK
        if (listedAt[i] != stone->posX() + stone->posY() * width || !(walked[listedAt[i]].bits & WALK_LISTED_AT) ||
            listedAt[i] % width != x) {
          std::fprintf(stderr, "fall step: the listed stone at %d,%d was listed elsewhere\n", stone->posX(),
                       stone->posY());
          std::abort();
        }
        if (resting && movingAt[listedAt[i]] == stamp) {
          std::fprintf(stderr, "fall step: the column %d holds a moving place it was not stamped for\n", x);
          std::abort();
        }
#endif
        if (movingAt[listedAt[i]] != stamp) {
          if (!stone->processed) {
            restingMarked = true;
            stone->processed = true;
            placeFlagsTouched(stone->posX(), stone->posY());
          }
          ++restingSkipped;
        } else {
          *visit++ = stone;
        }
      }
    }
    _restingSkipped += restingSkipped;
    if (restingMarked) _searchChanged = true;
  } else {
    // Stones on every column may be unmarked below.
    for (std::size_t x = 0; x < columnCount; ++x) columns[x].marked = false;
    gatherListed();
    for (GameStone* stone : _stonesToMove) {
      if (kinds && restingPlace(stone)) _resting.push_back(stone);
      *visit++ = stone;
    }
  }
  const auto count = static_cast<std::size_t>(visit - _toVisit.data());
  _visitsListed = kinds ? count : std::size_t{1} + count;
  // In place, a stone moves only in its own visit, which marks it where it
  // stands: the unmarking names no place, and a stone left unvisited has its
  // place named after the visits.
  _searchInPlace = _shortcuts && _walkInPlace == WalkInPlace::YES;
  const bool unmarkedNamedLater = _searchInPlace;
  // With the search's own placement log, so has a listed stone after its
  // visit, only where its mark ends otherwise than it began: a visit that
  // moves it names both places through the log, and one that marks again a
  // stone marked before changed nothing. The step's walk, over this grid,
  // tells the listed stones by place.
  _visitsNamedLater = unmarkedNamedLater && _ownLogOn;
  const bool visitsNamedLater = _visitsNamedLater;
#ifdef M3_FALL_STEP_CHECK
  if (visitsNamedLater &&
      (_walkedGrid != _gridCells ||
       _walked.size() != static_cast<std::size_t>(_gridWidth) * static_cast<std::size_t>(_gridHeight))) {
    std::fprintf(stderr, "fall step: the search in place is not on the grid its walk took\n");
    std::abort();
  }
#endif
  if (_processedBefore.size() < count) _processedBefore.resize(count);
  char* const before = _processedBefore.data();
#ifdef M3_FALL_STEP_CHECK
  // The test build takes each listed place's answers before the visits: a
  // place left unnamed answers after them as before.
  struct Unmarked {
    int x, y;
    const GameStone* stone;
    bool marked;
    unsigned walk;
    unsigned rest;
  };
  static thread_local std::vector<Unmarked> unmarkedAt;
  unmarkedAt.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const GameStone* stone = _toVisit[i];
    const GameCell* cell = cellAt(stone->posX(), stone->posY());
    unmarkedAt.push_back({stone->posX(), stone->posY(), stone, stone->processed,
                          cell ? walkPlace(cell, stoneOf(cell), stone->posX(), stone->posY()) : 0u,
                          restPlace(cell, stone->posX(), stone->posY()).bits});
  }
#endif
  for (std::size_t i = 0; i < count; ++i) {
    GameStone* stone = _toVisit[i];
    before[i] = stone->processed;
    stone->processed = false;
    if (!unmarkedNamedLater) placeFlagsTouched(stone->posX(), stone->posY());
  }
  {
    // A visit that throws leaves no later exchange taken in place.
    struct InPlaceEnds {
      bool& inPlace;
      bool& namedLater;
      ~InPlaceEnds() { inPlace = namedLater = false; }
    } inPlaceEnds{_searchInPlace, _visitsNamedLater};
    for (std::size_t i = 0; i < count; ++i) {
      GameStone* stone = _toVisit[_reverseSearch ? count - 1 - i : i];
      GameCell* cell = cellAt(stone->posX(), stone->posY());
      if (!cell) continue;
      // What moveNextPrimary turns away before it changes anything.
      const GameStone* standing = stoneOf(cell);
      if (!standing || standing->processed || standing->lockFall) continue;
      moveNextPrimary(cell);
    }
  }
  if (visitsNamedLater) {
    // A stone visited or not whose mark stands as it was, where it was,
    // changed nothing at its place.
    for (std::size_t i = 0; i < count; ++i) {
      const GameStone* stone = _toVisit[i];
      if (stone->processed != static_cast<bool>(before[i])) placeFlagsTouched(stone->posX(), stone->posY());
    }
  } else if (unmarkedNamedLater) {
    for (std::size_t i = 0; i < count; ++i) {
      const GameStone* stone = _toVisit[i];
      if (!stone->processed) placeFlagsTouched(stone->posX(), stone->posY());
    }
  }
#ifdef M3_FALL_STEP_CHECK
  // Every place a stone was unmarked at is named, as the unmarking would
  // have named it.
  const auto placeFlagsNamed = [this](int x, int y) {
    if (static_cast<unsigned>(x) >= _touchWidth || static_cast<unsigned>(y) >= _touchHeight) return _touchLost;
    const auto ux = static_cast<unsigned>(x);
    const std::uint32_t row = std::uint32_t{1} << (static_cast<unsigned>(y) & 31u);
    return _touchedAt[ux + static_cast<unsigned>(y) * _touchWidth] == _touchStamp &&
           _touchedColumnAt[ux] == _touchStamp && (_restRowsAt[ux].rest & row) && (_restRowsAt[ux].walk & row);
  };
  // Or, its visit's name left to the end, the place is the search's (named
  // through the placement log after it), or it holds the stone as marked as
  // before and answers the walk and the rest test as before.
  if (unmarkedNamedLater)
    for (const Unmarked& place : unmarkedAt) {
      if (placeFlagsNamed(place.x, place.y)) continue;
      const GameCell* cell = cellAt(place.x, place.y);
      const bool logged = std::find(_placed.begin(), _placed.end(), cell) != _placed.end();
      const bool same = cell && stoneOf(cell) == place.stone && place.stone->processed == place.marked &&
                        walkPlace(cell, stoneOf(cell), place.x, place.y) == place.walk &&
                        restPlace(cell, place.x, place.y).bits == place.rest;
      if (!visitsNamedLater || (!logged && !same)) {
        std::fprintf(stderr, "fall step: the stone unmarked at %d,%d left its place unnamed\n", place.x, place.y);
        std::abort();
      }
    }
#endif
  for (GameStone* stone : _resting) {
    const GameCell* cell = cellAt(stone->posX(), stone->posY());
    if (!cell || stoneOf(cell) != stone) ++_restingMoved;
  }
  _resting.clear();
  for (GameStone* stone : _stonesFinished) {
    if (stone->movePath.empty()) stone->spawnIteration = 0;
    stone->finishFall = false;
    placeFlagsTouched(stone->posX(), stone->posY());
  }
  if (!_stonesFinished.empty()) _searchChanged = true;
  // Every visit marks a stone; the visited stones were unmarked first. Marks
  // left as they were before, and no stone marked besides, change nothing.
  std::size_t marked = 0;
  for (std::size_t i = 0; i < count && !_searchChanged; ++i) {
    marked += _toVisit[i]->processed ? 1 : 0;
    if (_toVisit[i]->processed != static_cast<bool>(before[i])) _searchChanged = true;
  }
  if (_visits != marked) _searchChanged = true;
  _gridKept = true;
}

// In place: the step's walk listed this stone at the cell's place.
[[gnu::always_inline]] inline bool StepStonePathFinder::listedHere(const GameCell* cell, const GameStone* stone) const {
  const Walked& walked = _walked[static_cast<std::size_t>(cell->posX() + cell->posY() * _gridWidth)];
  return walked.stone == stone && (walked.bits & WALK_LISTED_AT);
}

// moveNextSecondary's first test of each slide, on the raw neighbours: a
// slide off the board, into a null cell or into a cell on a primary way is
// turned away before anything is asked or written, whatever nextCell makes
// of the neighbour (it or none). Most visits that fail their fall fail every
// slide so.
[[gnu::always_inline]] inline bool StepStonePathFinder::slidesClosed(const GameCell* cell) const {
  const SecondaryDirections* slides = secondaryOf(cell->getDirection());
  if (!slides) return true;
  const int x = cell->posX();
  const int y = cell->posY();
  for (const Direction* d : *slides) {
    const GameCell* next = cellAt(x + d->x(), y + d->y());
    if (next && !next->isNull && !next->avaliableForPrimaryMove) return false;
  }
  return true;
}

bool StepStonePathFinder::slideAfterFall(GameCell* cell) {
  if (slidesClosed(cell)) {
#ifdef M3_FALL_STEP_CHECK
    // The test build slides all the same: none may move.
    if (moveNextSecondary(cell)) {
      std::fprintf(stderr, "fall step: a slide from %d,%d taken as closed moved\n", cell->posX(), cell->posY());
      std::abort();
    }
#endif
    return false;
  }
  return moveNextSecondary(cell);
}

bool StepStonePathFinder::moveNextPrimary(GameCell* cell) {
  GameStone* stone = stoneOf(cell);
  if (!stone || stone->processed || stone->lockFall || !stone->isMovable()) return false;
  stone->processed = true;
  // A listed stone's own visit is named after the visits where it must be.
  if (!_visitsNamedLater || !listedHere(cell, stone)) placeFlagsTouched(cell->posX(), cell->posY());
  ++_visits;
  GameCell* next = nextCell(cell, cell->getDirection());
  if (!next) return slideAfterFall(cell);
  // Most moves pass no gap: they hold no array.
  if (canFallThru(next)) return moveThroughGap(stone, cell, next);
  if (selector::EMPTY_ALLOW_MOVE::test(next, stoneOf(next)) || moveNextPrimary(next)) {
    swap(stone, cell, next, cell->teleportInId > 0, nullptr);
    return true;
  }
  return slideAfterFall(cell);
}

bool StepStonePathFinder::moveNextSecondary(GameCell* cell) {
  GameStone* stone = stoneOf(cell);
  if (!stone || stone->lockFall || !stone->isMovable()) return false;
  const SecondaryDirections* slides = secondaryOf(cell->getDirection());
  if (!slides) return false;
  for (const Direction* d : *slides) {
    GameCell* next = nextCell(cell, d);
    if (!next || next->isNull || next->avaliableForPrimaryMove) continue;
    if (!slideCompatible(cell, d, next)) continue;
    ArrayGameCellPool::CellArrayPtr path;
    if (canFallThruSecondary(next)) {
      if (cell->blockEmptyFall) continue;
      path = _fallThruPool->getItem();
      next = getExitCell(next, *path);
      if (!next) {
        _fallThruPool->releaseItem(std::move(path));
        continue;
      }
    }
    if (selector::EMPTY_ALLOW_MOVE::test(next, stoneOf(next)) || moveNextPrimary(next)) {
      swap(stone, cell, next, false, path.get());
      if (path) _fallThruPool->releaseItem(std::move(path));
      return true;
    }
    if (path) _fallThruPool->releaseItem(std::move(path));
  }
  return false;
}

GameCell* StepStonePathFinder::getExitCell(GameCell* gap, CellArray& fallThruPath) {
  if (isDeadEnd(gap)) return nullptr;
  // A gap already on this search path closes a loop of gaps or teleports:
  // no exit that way.
  char& searching = _inSearch[cellIndex(gap)];
  if (searching) return nullptr;
  searching = 1;
  GameCell* exit = nullptr;

  GameCell* next = nextCell(gap, gap->getDirection());
  if (next && canFallThru(next)) next = getExitCell(next, fallThruPath);
  if (next && (selector::EMPTY_ALLOW_MOVE::test(next, stoneOf(next)) ||
               (selector::FALLABLE::test(next, stoneOf(next)) && moveNextPrimary(next)))) {
    exit = next;
  } else if (isFlower(gap)) {
    if (const SecondaryDirections* slides = secondaryOf(gap->getDirection())) {
      for (const Direction* d : *slides) {
        next = nextCell(gap, d);
        if (!next || next->avaliableForPrimaryMove) continue;
        if (!slideCompatible(gap, d, next)) continue;
        if (canFallThru(next)) {
          if (GameCell* found = getExitCell(next, fallThruPath)) {
            exit = found;
            break;
          }
          continue;
        }
        if (selector::EMPTY_ALLOW_MOVE::test(next, stoneOf(next)) ||
            (selector::FALLABLE::test(next, stoneOf(next)) && moveNextPrimary(next))) {
          exit = next;
          break;
        }
      }
    }
  }

  searching = 0;
  if (exit)
    fallThruPath.push_back(gap);
  else
    markDeadEnd(gap);
  return exit;
}

// The point's visibility is asked only for a point kept (without views a
// stone's second and later points are dropped unasked).
[[gnu::always_inline]] inline void StepStonePathFinder::pathItem(GameStone& stone, int x, int y, bool fallThu) {
  PathItemPool::appendAsked(stone.movePath, x, y, [this, x, y] { return activeAt(x, y); }, fallThu);
}

void StepStonePathFinder::swap(GameStone* stone, GameCell* from, GameCell* to, bool teleport,
                               const CellArray* fallThruPath) {
  _searchChanged = true;
  if (stone->spawnIteration == 0) pathItem(*stone, from->posX(), from->posY(), false);
  ++stone->spawnIteration;
  // Both stones where the board's swap would look them up (each in the
  // table cell of its own place): its in-place exchange, without the held
  // copies and the look-ups. Else the swap takes its stones by value, the
  // copies made before it rewrites the cells' own references.
  GameStone* one = from->getStone().get();
  GameStone* two = to->getStone().get();
  // On a board the step's walk found all in place every cell of the search
  // is the grid's at its own place, and so is each stone in it: the search's
  // exchanges keep them so.
  const bool home =
      one && two && (_searchInPlace || (cellAt(one->posX(), one->posY()) == from && cellAt(two->posX(), two->posY()) == to));
#ifdef M3_FALL_STEP_CHECK
  if (_searchInPlace && (cellAt(one->posX(), one->posY()) != from || cellAt(two->posX(), two->posY()) != to)) {
    std::fprintf(stderr, "fall step: the swap from %d,%d to %d,%d was taken in place, its stones are not\n",
                 from->posX(), from->posY(), to->posX(), to->posY());
    std::abort();
  }
#endif
#ifdef M3_FALL_STEP_CHECK
  // The test build takes the exchange's own tests (and its long way).
  if (home && GameCell::exchangeStones(*from, *to, *one, *two)) {
#else
  // The exchange's tests left: the cells are two, each links to its stone.
  if (home && from != to && one->standingIn() == from && two->standingIn() == to) {
    GameCell::exchangeChecked(*from, *to, *one, *two);
#endif
    // The exchange logged both cells: their places are marked instead (a
    // placeholder's place need not be: no moved stone is one).
    if (_ownLogOn) {
      ownPlaced(one->posX(), one->posY());
      if (two->getStoneType() != StoneType::EMPTY) ownPlaced(two->posX(), two->posY());
      _ownLogged += 2;
    }
    _field->mirrorUpdateStone(*one);
    _field->mirrorUpdateStone(*two);
  } else {
    _field->swap(from->getStone(), to->getStone());
  }
  if (teleport) addTeleport(stone, from, to);
  if (fallThruPath && !fallThruPath->empty()) {
    pathItem(*stone, fallThruPath->back()->posX(), fallThruPath->back()->posY(), true);
    pathItem(*stone, fallThruPath->front()->posX(), fallThruPath->front()->posY(), true);
  }
  pathItem(*stone, to->posX(), to->posY(), false);
}

void StepStonePathFinder::addTeleport(GameStone* stone, GameCell* from, GameCell* to) {
  const Direction* out = to->getDirection();
  const int x = to->posX() - (out ? out->x() : 0);
  const int y = to->posY() - (out ? out->y() : 0);
  PathItemPool::PathItemPtr item = PathItemPool::getItem(x, y, activeAt(x, y), false);
  item->teleport = true;
  item->teleportInDirection = from->getDirection();
  item->teleportOutDirection = Direction::invert(out);
  if (stone->movePath.capacity() == 0) stone->movePath.reserve(5);
  stone->movePath.push_back(std::move(item));
}

void StepStonePathFinder::spawnStones() {
  // Right after the visits the grid they took stands: a search replaces no
  // cell.
  if (!std::exchange(_gridKept, false)) {
    takeGrid();
  } else {
#ifdef M3_FALL_STEP_CHECK
    const GameCellPtr* const kept = _gridCells;
    const int keptWidth = _gridWidth;
    const int keptHeight = _gridHeight;
    const selector::Area* const keptActive = _gridActive;
    takeGrid();
    if (kept != _gridCells || keptWidth != _gridWidth || keptHeight != _gridHeight || keptActive != _gridActive) {
      std::fprintf(stderr, "fall step: the grid kept for the spawn is not the board's\n");
      std::abort();
    }
#endif
  }
  for (const GameCellPtr& spawn : _spawnCells) {
    GameCell* cell = spawn.get();
    if (cell->spawnLocked) continue;
    bool called = false;
    if (selector::EMPTY_ALLOW_MOVE::test(cell, stoneOf(cell))) {
      generateStone(cell, cell, nullptr);
      called = true;
    } else if (!cell->blockEmptyFall && canFallThru(cell)) {
      called = spawnThroughGap(cell);
    }
    if (!called && cell->spawnInARow >= 1) {
      --cell->spawnInARow;
      _searchChanged = true;
    }
  }
}

// No place was written at since the walk before this step's but its stone's
// fall and visit flags (placeFlagsTouched): a stone put into a cell, even one
// made again in the memory of the one before, is told by placeTouched.
bool StepStonePathFinder::onlyFlagsSinceWalk() const {
  if (!_waysTouchedColumnAt || _waysTouchColumns.size() != _touchWidth) return false;
  // The walk took the stamp the writes since the walk before carry.
  const unsigned since = _touchStamp - 1;
  for (unsigned x = 0; x < _touchWidth; ++x)
    if (_waysTouchedColumnAt[x] == since) return false;
  return true;
}

// No spawn cell would spawn (spawnStones, without the search for an exit
// through a gap: a cell that could lead through one counts as spawning); the
// counts of those not locked may go down.
bool StepStonePathFinder::spawnsOnlyCount() const {
  for (const GameCellPtr& spawn : _spawnCells) {
    const GameCell* cell = spawn.get();
    if (cell->spawnLocked) continue;
    if (selector::EMPTY_ALLOW_MOVE::test(cell, stoneOf(cell))) return false;
    if (!cell->blockEmptyFall && canFallThru(cell)) return false;
  }
  return true;
}

bool StepStonePathFinder::spawnsCounting() const {
  for (const GameCellPtr& spawn : _spawnCells)
    if (!spawn->spawnLocked && spawn->spawnInARow >= 1) return true;
  return false;
}

// What the step after the quiet count-down leaves: the walk would answer as
// it did (no place was written at, and it reads no count), so the board is
// kept from rest as it was and the search is left out again; no stone holds
// a path, and none is moved.
void StepStonePathFinder::countAgain() {
  _stonesToMove.clear();
  _stonesFinished.clear();
  _searchChanged = countSpawnsDown();
  _visits = 0;
  _visitsListed = 0;
  _kindsTaken = false;
  _gridKept = false;
  _quietSearch = true;
  _idle = false;
  _atRest = false;
  _pathsSeen = false;
  _wrote = true;
  _restWithoutPaths = true;
  ++_quietSearchesLeftOut;
  ++_countsRepeated;
  _repeat = Repeat::COUNTING;
  _repeatAt = _changes + 1;
}

// What spawnStones leaves where no spawn cell spawns; whether any counted.
bool StepStonePathFinder::countSpawnsDown() {
  bool counted = false;
  for (const GameCellPtr& spawn : _spawnCells)
    if (!spawn->spawnLocked && spawn->spawnInARow >= 1) {
      --spawn->spawnInARow;
      counted = true;
    }
  return counted;
}

void StepStonePathFinder::generateStone(GameCell* spawnCell, GameCell* target, const CellArray* fallThruPath) {
  _searchChanged = true;
  GameStonePtr stone = _field->generateFallStone(spawnCell->posX(), spawnCell->posY());
  // No stone at all is taken like an empty one: the cell waits for the cycle
  // end rather than asking the generator again every frame.
  if (!stone || stone->stoneType() == StoneType::EMPTY) {
    spawnCell->spawnLocked = true;
    return;
  }
  updateUniqueForSpawnedStone(*stone, target->posX(), target->posY());
  stone->processed = true;
  spawnCell->spawnLocked = true;
  ++spawnCell->spawnInARow;
  stone->spawnedCell = spawnCell;
  stone->spawnIteration = spawnCell->spawnInARow;
  // The insert places the stone (the same position and last move a
  // setPosition here would give) and its cell holds it from then on.
  GameStone* spawned = stone.get();
  const std::size_t loggedBefore = _placed.size();
  _field->manualStoneInsert(target->posX(), target->posY(), std::move(stone));
  // The insert logged its target alone: the place is marked instead.
  if (_ownLogOn && _placed.size() == loggedBefore + 1 && _placed.back() == target &&
      cellAt(target->posX(), target->posY()) == target) {
    ownPlaced(target->posX(), target->posY());
    ++_ownLogged;
  }
  _stonesToMove.push_back(spawned);
  _listedFromWalk = false;
  _walkListed = false;

  const Direction* fall = spawnCell->getDirection();
  pathItem(*spawned, spawnCell->posX() - (fall ? fall->x() : 0), spawnCell->posY() - (fall ? fall->y() : 0), false);
  if (fallThruPath && !fallThruPath->empty()) {
    pathItem(*spawned, fallThruPath->back()->posX(), fallThruPath->back()->posY(), true);
    pathItem(*spawned, fallThruPath->front()->posX(), fallThruPath->front()->posY(), true);
  }
  pathItem(*spawned, target->posX(), target->posY(), false);
}

void StepStonePathFinder::updateUniqueForSpawnedStone(GameStone& stone, int posX, int posY) {
  if (!_generator || !_random) return;
  if (!stone.stoneType()->canMatch || !_generator->needCreateUnique(true) || stone.isDetermined)
    return;
  const int r = _random->nextInt(100);
  if (_generator->uniqueStonePercent() < r) return;
  GameStonePtr unique = _generator->nextUniqueStone(posX, posY, &stone);
  if (!unique) return;
  const bool delayed = StoneEffect::isDelayed(stone.effect());
  stone.stoneType(unique->getStoneType());
  if (unique->effect() != StoneEffect::NONE) stone.effect(unique->effect());
  if (unique->mark) stone.mark = true;
  if (!(delayed && stone.level() >= unique->level())) stone.setLevel(unique->level());
}

const AbstractStonePathfinder::StoneList& StepStonePathFinder::finishPathfinding() {
  _stonesToMove.clear();
  _listedFromWalk = false;
  _walkListed = false;
  _stonesFinished.clear();
  if (_restWithoutPaths && _movedStones.empty()) {
    _restWithoutPaths = false;
    return _movedStones;
  }
  return listMoved();
}

// Out of line: most steps end above, and they save no registers for this.
const AbstractStonePathfinder::StoneList& StepStonePathFinder::listMoved() {
  _movedStones.clear();
  if (_restWithoutPaths) {
    _restWithoutPaths = false;
    return _movedStones;
  }
  if (_placedKnown)
    movedFromPlacements();
  else
    table()->selectStones(moved, selector::SelectType::ALL_FIELD, nullptr, _movedStones);
  _placedKnown = false;
  if (_movedStones.empty()) return _movedStones;
  _updatePrimaryDirs = true;
  _reverseSearch = !_reverseSearch;
  vantrel::misc::ArrayUtils::shuffleArray(_spawnCells, _random.get());
  return _movedStones;
}

// --- fallmove ---
// FieldTable's selection of a moved stone at a place: a stone, not a
// placeholder, with a path, and alive.
[[gnu::always_inline]] inline bool StepStonePathFinder::placedMoved(const GameCell& cell) {
  if (cell.isNull) return false;
  const GameStone* stone = stoneOf(&cell);
  return stone && stone->getStoneType() != StoneType::EMPTY && !stone->movePath.empty() && !stones::destroyed(*stone);
}

const AbstractStonePathfinder::StoneList& StepStonePathFinder::movedFromPlacements() {
  FieldTable* cells = table();
  const FieldTable::Cells& grid = *cells->cells();
  const int width = cells->width();
  const int height = cells->height();
  // One bit per place in the whole-board walk's order (column by column):
  // read back, they come sorted and once each. The search's own writes set
  // theirs as they went; while every logged cell is one of theirs (the
  // same log all through the search, and as many entries as they made),
  // the log adds nothing.
  const std::size_t words = (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) + 63) / 64;
  const bool laidOut = _placedBits.size() == words && _ownBitsWidth == width && _ownBitsHeight == height;
  const bool ownOnly =
      laidOut && _ownLogOn && GameCell::placementLogs() == _ownLogAt + 1 && _placed.size() == _ownLogged;
  _ownLogOn = false;
  if (!laidOut) {
    _placedBits.assign(words, 0);
    _ownBitsWidth = width;
    _ownBitsHeight = height;
  }
  std::uint64_t* const bits = _placedBits.data();
#ifdef M3_FALL_STEP_CHECK
  // The test build reads the log all the same: every logged cell is on its
  // place, and one holding a moved stone is marked.
  if (ownOnly)
    for (const GameCell* cell : _placed) {
      const int x = cell->posX();
      const int y = cell->posY();
      const auto at = static_cast<unsigned>(x * height + y);
      if (x < 0 || x >= width || y < 0 || y >= height || grid.getItemFast(x, y).get() != cell ||
          (placedMoved(*cell) && !(bits[at >> 6] >> (at & 63u) & 1u))) {
        std::fprintf(stderr, "fall step: the logged cell at %d,%d is not a place the search marked\n", x, y);
        std::abort();
      }
    }
#endif
  if (!ownOnly)
    for (const GameCell* cell : _placed) {
      const int x = cell->posX();
      const int y = cell->posY();
      // A cell off the board, or not where it says it is, is looked up by
      // the whole-board walk instead.
      if (x < 0 || x >= width || y < 0 || y >= height || grid.getItemFast(x, y).get() != cell) {
        std::fill(_placedBits.begin(), _placedBits.end(), 0);
        return cells->selectStones(moved, selector::SelectType::ALL_FIELD, nullptr, _movedStones);
      }
      const auto at = static_cast<unsigned>(x * height + y);
      bits[at >> 6] |= std::uint64_t{1} << (at & 63u);
    }
  // The whole board's range (no hole): the places are read in its order.
  // The whole-board walk's selection (MOVED, then alive) is asked of each
  // place as it stands now: many hold the placeholders the stones took the
  // places of.
  for (std::size_t word = 0; word < words; ++word) {
    for (std::uint64_t left = bits[word]; left != 0; left &= left - 1) {
      const auto at = static_cast<int>(word * 64 + static_cast<unsigned>(std::countr_zero(left)));
      const GameCellPtr& cell = grid.getItemFast(at / height, at % height);
      if (placedMoved(*cell)) _movedStones.push_back(cell->getStone());
    }
    bits[word] = 0;
  }
  ++_placedListings;
#ifdef M3_FALL_STEP_CHECK
  // The test build compares with the whole-board walk at every step.
  // Kept between calls: a warm step allocates nothing.
  static StoneList all;
  all.clear();
  cells->selectStones(moved, selector::SelectType::ALL_FIELD, nullptr, all);
  if (all != _movedStones) {
    std::fprintf(stderr, "fall step: %zu moved stones from the placements, %zu on the board\n", _movedStones.size(),
                 all.size());
    std::abort();
  }
#endif
  return _movedStones;
}

// --- move ---
// A search starts with no place marked by its own writes, the log given to
// it empty.
void StepStonePathFinder::startOwnPlaced() {
  _ownLogOn = GameCell::placementLog() == &_placed && _placed.empty();
  _ownLogAt = GameCell::placementLogs();
  _ownLogged = 0;
  if (_ownBitsWidth != _gridWidth || _ownBitsHeight != _gridHeight || _placedBits.empty()) [[unlikely]]
    layOutOwnPlaced();
}

// The bits for the grid taken, none set.
[[gnu::noinline]] void StepStonePathFinder::layOutOwnPlaced() {
  _placedBits.assign((static_cast<std::size_t>(_gridWidth) * static_cast<std::size_t>(_gridHeight) + 63) / 64, 0);
  _ownBitsWidth = _gridWidth;
  _ownBitsHeight = _gridHeight;
}

// A gap of null cells alone, none a free flower or a teleport's or a
// clinch's, that falls off the board (or into no cell it may pass into), or
// onto a cell that is no gap and holds a stone a visit turns away at once
// (waiting for its fall view, or visited already and not a placeholder):
// getExitCell finds no exit there and changes nothing on the way. Most gaps
// a visit meets are so, met again at every step by the stone resting above
// them: null rows under the board's open ones, or over resting stones. A
// run longer than the look is left to the search.
constexpr int GAP_RUN_LOOK = 16;

[[gnu::always_inline]] inline bool StepStonePathFinder::gapLeadsOff(const GameCell* gap) const {
  const GameCell* cell = gap;
  for (int passed = 0; passed < GAP_RUN_LOOK; ++passed) {
    if (cell->teleportInId > 0 || cell->clinchId > 0 || isFlower(cell)) return false;
    const Direction* d = cell->getDirection();
    if (!d) return true;
    const GameCell* next = joined(cell, cellAt(cell->posX() + d->x(), cell->posY() + d->y()));
    if (!next) return true;
    if (!next->isNull) {
      const GameStone* stone = stoneOf(next);
      return stone && (stone->lockFall || (stone->processed && stone->getStoneType() != StoneType::EMPTY)) &&
             !isFlower(next);
    }
    cell = next;
  }
  return false;
}

// moveNextPrimary's way through a gap (null cells, free flowers) to its
// exit. Out of line: the visits that pass none keep no array.
[[gnu::noinline]] bool StepStonePathFinder::moveThroughGap(GameStone* stone, GameCell* cell, GameCell* gap) {
  if (cell->blockEmptyFall) return slideAfterFall(cell);
  if (gap->isNull && gapLeadsOff(gap)) {
#ifdef M3_FALL_STEP_CHECK
    // The test build searches the gap all the same: no exit, no cell passed.
    ArrayGameCellPool::CellArrayPtr searched = _fallThruPool->getItem();
    const GameCell* exit = getExitCell(gap, *searched);
    const bool passed = !searched->empty();
    _fallThruPool->releaseItem(std::move(searched));
    if (exit || passed) {
      std::fprintf(stderr, "fall step: the gap at %d,%d taken as leading off the board has an exit\n", gap->posX(),
                   gap->posY());
      std::abort();
    }
#endif
    return slideAfterFall(cell);
  }
  ArrayGameCellPool::CellArrayPtr path = _fallThruPool->getItem();
  GameCell* next = getExitCell(gap, *path);
  if (!next) {
    _fallThruPool->releaseItem(std::move(path));
    return slideAfterFall(cell);
  }
  if (selector::EMPTY_ALLOW_MOVE::test(next, stoneOf(next)) || moveNextPrimary(next)) {
    swap(stone, cell, next, cell->teleportInId > 0, path.get());
    _fallThruPool->releaseItem(std::move(path));
    return true;
  }
  _fallThruPool->releaseItem(std::move(path));
  return slideAfterFall(cell);
}

// spawnStones' spawn through a gap below the spawn cell to its exit. Out of
// line: most spawn cells hold a place of their own.
[[gnu::noinline]] bool StepStonePathFinder::spawnThroughGap(GameCell* cell) {
  ArrayGameCellPool::CellArrayPtr path = _fallThruPool->getItem();
  bool called = false;
  if (GameCell* exit = getExitCell(cell, *path)) {
    generateStone(cell, exit, path.get());
    called = true;
  }
  _fallThruPool->releaseItem(std::move(path));
  return called;
}

INJECT_CLASS(StepStonePathFinder, "com.tramlo.vantrel.game.StepStonePathFinder",
             "com.tramlo.vantrel.game.AbstractStonePathfinder",
             R"({"vars":[)"
             R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
             R"({"name":"_generator","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.GeneratorContainer"},)"
             R"({"name":"_fieldBuilderDo","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"}]})")
    .ctor<>()
    .field("_random", &StepStonePathFinder::_random)
    .field("_generator", &StepStonePathFinder::_generator)
    .field("_fieldBuilderDo", &StepStonePathFinder::_fieldBuilderDo);

}  // namespace vantrel::game
