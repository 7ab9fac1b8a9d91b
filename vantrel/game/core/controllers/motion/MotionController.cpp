/*
 * Plans how motion stones travel along their roads. setupSource gives each stone its road and maps
 * the other motion cells, with the area a portal covers, to their owner. Explosions and the cycle
 * end both go through updateMotion into updateSwaps, which appends typed swaps to the stone's
 * info; a timeline action is then added for the plan. That swap list is the shared state:
 * getNextIndex and getPositionCell read the planned place from it, while the stone's own position
 * stays as it is. A stone's level stands for the road cells to be left ahead, so a lower level
 * asks for steps.
 */
#include "vantrel/game/core/controllers/motion/MotionController.h"

#include <algorithm>
#include <cmath>

#include "foundation/Cc.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/LevelSource.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/core/controllers/motion/LinedMotionMove.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/generators/MathRandomStone.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/MOTION_BLOCKERS_CELLS.h"
#include "vantrel/game/selector/MOTION_CELLS.h"
#include "vantrel/game/selector/MOTION_STONE.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/MOTION_PORTAL_OUT.h"
#include "vantrel/game/stones/MotionStoneInfo.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/MotionMoveAction.h"
#include "vantrel/game/timeline/actions/view/MotionMoveActionView.h"
#include "vantrel/game/timeline/actions/view/MotionPortalOutAction.h"

namespace vantrel::game::core::controllers::motion {

using stones::MotionStoneInfo;
using stonesComponents::MotionData;
using stonesComponents::MotionSwap;

namespace {

selector::MOTION_BLOCKERS_CELLS BLOCKERS_CHECKER;

bool isMotionStone(const GameStone* stone) { return stone && stone->stoneType() == StoneType::MOTION; }

}  // namespace

MotionController::MotionController() { _canExecute = true; }
MotionController::~MotionController() = default;

// The result points from the second cell to the first: (3,2) and (2,2) give the offset (1,0). An
// offset with no direction of its own, such as (-2,1) without diagonals, is reduced to left or
// right by the sign of x.
const Direction* MotionController::getDirection(int c1X, int c1Y, int c2X, int c2Y, bool diagonals) {
  const int dx = c1X - c2X;
  const int dy = c1Y - c2Y;
  if (diagonals) {
    if (const Direction* d = Direction::getDirectionDiagonal(dx, dy)) return d;
    return dx < 0 ? Direction::LEFT : Direction::RIGHT;
  }
  if (dx == 0 || dy == 0) return Direction::getDirection(dx, dy);
  return dx < 0 ? Direction::LEFT : Direction::RIGHT;
}

// Null means either no stone or a stone whose info is of another kind; callers use this as their
// test for a motion stone.
MotionStoneInfo* MotionController::infoOf(const GameStone* stone) {
  return stone ? dynamic_cast<MotionStoneInfo*>(stone->getInfo()) : nullptr;
}

// Signed, so that differences taken with it can go below zero instead of wrapping.
int MotionController::roadLength(const MotionStoneInfo& info) { return static_cast<int>(info.roadCells.size()); }

bool MotionController::inActiveArea(const GameCell* cell) const {
  return cell && _field && _field->checkStoneInActiveField(cell->posX(), cell->posY(), selector::SelectType::ACTIVE_FIELD);
}

bool MotionController::motionBlocker(GameCell* cell) const {
  return cell && BLOCKERS_CHECKER.check(cell, cell->getStone().get());
}

// The stone object stays in the cell and only changes type, so pointers to it remain valid. The
// cell itself must not be null.
void MotionController::emptyStone(GameCell* cell) const {
  GameStone* stone = cell->getStone().get();
  if (!stone || stone->stoneType() == StoneType::EMPTY) return;
  stone->stoneType(StoneType::EMPTY);
  stone->effect(StoneEffect::NONE);
}

// Clears the list and the map before filling them, so a repeated call does not add to the old
// board's entries. Without a field both stay empty.
void MotionController::setupSource() {
  _motions.clear();
  _cells.clear();
  if (!_field) return;
  selector::MOTION_CELLS motionCells;
  std::vector<GameCell*> cells;
  _field->table()->selectCells(&motionCells, selector::SelectType::ALL_FIELD, nullptr, cells);
  // A portal's exits are motion cells: the kept lists' room, taken here.
  _portalExits.reserve(cells.size());
  if (!cells.empty()) timeline::actions::view::MotionPortalOutAction::keepRoom(cells.size());
  // The start subtypes are part of play: they come from the level's seed, on
  // a stream of their own so that the game's draws keep their order.
  const std::int32_t seed = _random ? _random->levelSeed() : 1;
  // The stream is seeded with 1 when there is no generator or the level seed is 0.
  generators::MathRandomStone subTypes(seed != 0 ? seed : 1);
  FieldTable* table = _field->table();
  std::size_t swapsAtOnce = 0;
  for (GameCell* cell : cells) {
    // Has to come first: updateStone below copies the road cells that this call resolves.
    updateCellRoad(cell);
    MotionData& data = *cell->motionData;
    if (data.motionType == MotionData::TYPE_START) {
      if (!data.subTypes.empty()) {
        // With three subtypes a draw of 0.5 gives 1.5, cut to index 1. The min on the next line
        // keeps the index inside the list even if the product reaches its size.
        auto index = static_cast<std::size_t>(subTypes.nextDouble() * static_cast<double>(data.subTypes.size()));
        data.subType = data.subTypes[std::min(index, data.subTypes.size() - 1)];
      }
      if (!cell->getStone()) cell->putStone(std::make_shared<GameStone>(StoneType::MOTION, cell->posX(), cell->posY()));
      GameStone* stone = cell->getStone().get();
      stone->stoneType(StoneType::MOTION);
      stone->effect(StoneEffect::getMotionEffect(data.subType));
      MotionStoneInfo* info = infoOf(stone);
      if (!info) continue;
      info->neighbour = data.neighbour;
      // Taken before the stone is pushed, so at set-up the id equals the stone's index in
      // _motions.
      info->id = static_cast<int>(_motions.size());
      updateStone(stone, cell);
      // A move's swaps: a step per road cell, two at a portal, the eating
      // and the blocked one; their room taken with the board.
      const std::size_t swapRoom = 2 * static_cast<std::size_t>(roadLength(*info)) + 2;
      // A road of 5 cells reserves 2 * 5 + 2 = 12 swaps.
      info->swaps.reserve(swapRoom);
      swapsAtOnce += swapRoom;
      _motions.push_back(cell->getStone());
      continue;
    }
    // Only motion cells other than starts get here. They are locked against falling and emptied; a
    // start cell gets no map entry of its own.
    cell->lockFall = true;
    emptyStone(cell);
    if (data.portalPivot && table) {
      const int x2 = cell->posX() + data.portalPivot->x();
      const int y2 = cell->posY() + data.portalPivot->y();
      // The pivot may point either way: a portal at x 4 with a pivot x of -1 covers columns 3 to
      // 4.
      for (int x = std::min(cell->posX(), x2); x <= std::max(cell->posX(), x2); ++x) {
        for (int y = std::min(cell->posY(), y2); y <= std::max(cell->posY(), y2); ++y) {
          GameCell* covered = table->getCell(x, y);
          if (!covered) continue;
          emptyStone(covered);
          covered->lockFall = true;
          if (covered->getStone()) covered->getStone()->lockExplode = true;
          // A covered cell leads to the portal's own cell, whose motion data holds the key count
          // and the lock, so a query can start from any part of the portal.
          _cells[covered] = cell;
        }
      }
    }
    _cells[cell] = cell;
  }
  // Every motion stone's move of a cycle, made at once.
  if (!_motions.empty()) keptRoom::keepBlocks<LinedMotionMove>(_motions.size(), _motions.front());
  // And their swaps' blocks, with a step's view for each: a move made while
  // none of that size waits would take its block from the heap.
  if (swapsAtOnce != 0)
    keptRoom::keepIdleBlocks(
        {keptRoom::blockBytes<MotionSwap>(nullptr, nullptr, MotionSwap::EAT),
         keptRoom::blockBytes<timeline::actions::view::MotionMoveActionView>(nullptr, nullptr, nullptr, nullptr)},
        swapsAtOnce);
  selector::MOTION_STONE all;
  StoneList stones;
  _field->selectStones(&all, selector::SelectType::ALL_FIELD, nullptr, stones);
  // Comes after the whole loop, because a portal handled there may have locked a stone that is a
  // motion stone by the end.
  for (const auto& stone : stones) stone->lockExplode = false;
}

// Plans the way on for stones that wait inside a portal. The cycle counter goes up on each call,
// whether or not a stone was planned.
std::string MotionController::internalExecuteCycleEndMechanic() {
  // Planning schedules moves but never changes the list. It writes only
  // the planning stone (its level): the fall step is told its place.
  AbstractStonePathfinder* finder =
      _gameTimeline && _gameTimeline->factory ? _gameTimeline->factory->fallController : nullptr;
  for (const auto& stone : _motions) {
    MotionStoneInfo* info = infoOf(stone.get());
    // A stone that still has swaps is left alone, so its way out is not planned a second time.
    if (!info || !info->inPortal || !info->swaps.empty()) continue;
    if (finder) finder->placeTouched(stone->posX(), stone->posY());
    updateMotion(stone.get(), false, true);
  }
  ++_cycleWithoutMove;
  return "NONE";
}

// Passes exploded as true, so a stone with an empty plan can get an EAT swap ahead of its steps.
void MotionController::update(Explosion& explosion) {
  GameStone* stone = explosion.stone().get();
  if (stone && updates(stone->stoneType())) updateMotion(stone, true, false);
}

// A stone already moving takes no new steps. Otherwise the plan is extended in place, and the
// created flag keeps a second action from being added while the first one's flag is still set.
void MotionController::updateMotion(GameStone* stone, bool exploded, bool inPortal) {
  MotionStoneInfo* info = infoOf(stone);
  if (!info || info->isMoving) return;
  const std::size_t before = info->swaps.size();
  updateSwaps(stone, info->swaps, *info, exploded, inPortal);
  // The size is compared because updateSwaps may return without adding anything, and then there is
  // nothing to play.
  if (info->swaps.size() > before && !info->created) {
    info->created = true;
    if (_gameTimeline)
      _gameTimeline->addAction(
          foundation::memory::makeRecycled<timeline::actions::MotionMoveAction>(stone->sharedFromThis<GameStone>()), 0.2f);
  }
}

// Turns the gap between the road left and the stone's level into swaps. With a road of 6, next
// index 1 and level 3, n is 6 - 1 - 3 = 2 steps; a level of 5 gives 0 and plans nothing. The swaps
// argument must be the stone's own list, since the position helpers read that one.
void MotionController::updateSwaps(GameStone* stone, SwapList& swaps, MotionStoneInfo& info, bool exploded,
                                   bool inPortal) {
  // Nothing is added once a finish is planned or reached, nor for a stone in a portal unless the
  // call is made for its way out.
  if (info.finished || (info.inPortal && !inPortal) || getMotionByType(swaps, MotionSwap::FINISH)) return;
  const int a = getNextIndex(stone);
  int n = roadLength(info) - a - stone->getLevel();
  // The level may ask for nothing more, yet a stone in a portal has to try at least one road cell
  // to get out.
  if (inPortal) n = std::max(n, 1);
  bool blocked = false;
  GameCell* current = nullptr;
  GameCell* next = nullptr;
  for (int i = 0; i < n && a + i < roadLength(info); ++i) {
    next = info.roadCells[static_cast<std::size_t>(a + i)];
    // Read again on each pass, because a MOVED swap appended by the last pass has shifted the
    // planned position.
    current = getPositionCell(stone);
    if (!next) {
      // A road position off the table (logged at set-up) ends the road there.
      resetLevel(stone);
      break;
    }
    // Can only be the first entry: an explosion that meets an existing plan adds no second EAT.
    if (swaps.empty() && exploded) swaps.push_back(foundation::memory::makeRecycled<MotionSwap>(current, nullptr, MotionSwap::EAT));
    if (!inPortal) {
      if (!availableMoveToNeigbour(info, current, next)) {
        resetLevel(stone);
        blocked = true;
        break;
      }
      if (!roadFree(next)) {
        // With a step already planned the level is left alone, so the rest of the request stays
        // open. If 3 steps were asked and 1 was planned, the next index is one higher and a later
        // call computes n = 2.
        if (getMotionByType(swaps, MotionSwap::MOVED)) return;
        resetLevel(stone);
        const bool column = next->columnData && !next->columnData->desroyed;
        // A blocker, a standing column or a locked portal is shown as BLOCKED. For any other
        // obstacle the request is dropped without a BLOCKED swap.
        if (motionBlocker(next) || column || isLockPortal(next)) {
          blocked = true;
          break;
        }
        return;
      }
    }
    const MotionData* data = next->motionData.get();
    if (!data || data->motionType != MotionData::TYPE_PORTAL_IN) {
      const bool finish = data && data->motionType == MotionData::TYPE_FINISH;
      // A finish step is not of type MOVED, so getNextIndex does not count it; the test at the top
      // of the method stops later planning instead.
      swaps.push_back(foundation::memory::makeRecycled<MotionSwap>(current, next, finish ? MotionSwap::FINISH : MotionSwap::MOVED));
      continue;
    }
    GameCell* exit = findPortalOut(next);
    if (!exit) continue;
    if (!inPortal) {
      // Locked as soon as the entry is planned, before the stone has moved, so roadFree already
      // refuses this cell to another stone.
      next->motionData->lockPortalIn = true;
      if (_counter) _counter->addCounterValue(MOTION_IN_PORTAL, 1);
      swaps.push_back(foundation::memory::makeRecycled<MotionSwap>(current, next, MotionSwap::PORTAL_IN));
    }
    // An exit outside the active area gets a plain SWAP instead of PORTAL_OUT.
    swaps.push_back(
        foundation::memory::makeRecycled<MotionSwap>(current, exit, inActiveArea(exit) ? MotionSwap::PORTAL_OUT : MotionSwap::SWAP));
  }
  // Both cells are declared outside the loop so that they still hold the values of the pass that
  // broke off. A plan gets at most one BLOCKED swap here.
  if (blocked && !getMotionByType(swaps, MotionSwap::BLOCKED))
    swaps.push_back(foundation::memory::makeRecycled<MotionSwap>(current, next, MotionSwap::BLOCKED));
}

// True only for a cell in the motion map that still holds a stone other than EMPTY.
bool MotionController::needHideStone(int x, int y) const {
  GameCell* cell = _field ? _field->getCell(x, y) : nullptr;
  return cell && cellParent(cell) && cell->getStone() && cell->getStone()->stoneType() != StoneType::EMPTY;
}

// Null means that the cell is neither a mapped motion cell nor part of a portal's area.
GameCell* MotionController::cellParent(const GameCell* cell) const {
  if (!cell) return nullptr;
  auto found = _cells.find(cell);
  return found == _cells.end() ? nullptr : found->second;
}

// Sets the level to the road left, which cancels the steps still asked for: with a road of 6 and
// next index 2 the level becomes 4, and n in updateSwaps is 0. Swaps already planned stay.
void MotionController::resetLevel(GameStone* stone) {
  MotionStoneInfo* info = infoOf(stone);
  if (info) stone->setLevel(roadLength(*info) - getNextIndex(stone));
}

// An open stone gets its used keys less the free cells ahead: 2 keys and 5 cells give -3. A stone
// that cannot go on gets 1.
void MotionController::updateBlokedPriority(StoneList& stones) {
  const bool priorityFree = _field && _field->levelSource && _field->levelSource->motionPriorityFree;
  for (const auto& stone : stones) {
    MotionStoneInfo* info = infoOf(stone.get());
    if (!info) continue;
    const int index = getNextIndex(stone.get());
    // At the end of the road the index equals its length, so next is null and the stone counts as
    // not open.
    GameCell* next = index >= 0 && index < roadLength(*info) ? info->roadCells[static_cast<std::size_t>(index)] : nullptr;
    // Blockers and locked portals close the way only when the level sets motionPriorityFree;
    // otherwise they are passed over here.
    const bool open = next && inActiveArea(next) && !next->isNull && !isMotionStone(next->getStone().get()) &&
                      (!priorityFree || (!motionBlocker(next) && !isLockPortal(next)));
    stone->antiPriority = open ? stone->usedKeys - getForwardCount(stone.get()) : 1;
  }
}

// Asks the owner, so any cell covered by an entrance answers for the whole portal. It is locked
// while keys are left or a stone's entry has locked it.
bool MotionController::isLockPortal(const GameCell* cell) const {
  const GameCell* parent = cellParent(cell);
  if (!parent || !parent->motionData || parent->motionData->motionType != MotionData::TYPE_PORTAL_IN) return false;
  return parent->motionData->keyCount > 0 || parent->motionData->lockPortalIn;
}

// Searches column by column from the lowest x and y. Only a motion stone makes a cell taken; other
// stones do not. Without a pivot the area is the portal's cell alone.
GameCell* MotionController::findFreeOut(GameCell* portal) const {
  if (!portal || !portal->motionData || !_field) return nullptr;
  int x2 = portal->posX();
  int y2 = portal->posY();
  if (const Direction* pivot = portal->motionData->portalPivot) {
    x2 += pivot->x();
    y2 += pivot->y();
  }
  for (int x = std::min(portal->posX(), x2); x <= std::max(portal->posX(), x2); ++x)
    for (int y = std::min(portal->posY(), y2); y <= std::max(portal->posY(), y2); ++y)
      if (GameCell* cell = _field->getCell(x, y); cell && !cell->isNull && !isMotionStone(cell->getStone().get()))
        return cell;
  return nullptr;
}

// Gives the index of the first road cell not yet planned. With currentIndex 2 and the swaps EAT,
// MOVED, MOVED the result is 4, since only MOVED counts.
int MotionController::getNextIndex(const GameStone* stone) const {
  MotionStoneInfo* info = infoOf(stone);
  if (!info) return 0;
  int moved = 0;
  for (const auto& swap : info->swaps)
    if (swap->getMotionType() == MotionSwap::MOVED) ++moved;
  return info->currentIndex + moved;
}

// The last MOVED swap tells where the stone will stand after its plan, hence the walk from the
// back. Without one, its present position is used.
GameCell* MotionController::getPositionCell(const GameStone* stone) const {
  if (MotionStoneInfo* info = infoOf(stone)) {
    for (auto it = info->swaps.rbegin(); it != info->swaps.rend(); ++it)
      if ((*it)->getMotionType() == MotionSwap::MOVED) return (*it)->getNextCell();
  }
  return stone && _field ? _field->getCell(stone->posX(), stone->posY()) : nullptr;
}

MotionSwap* MotionController::getMotionByType(const SwapList& swaps, const std::string& type) {
  for (const auto& swap : swaps)
    if (swap->getMotionType() == type) return swap.get();
  return nullptr;
}

// Finds the stone that holds the cell: its own combination-locked stone if the cell is not in the
// motion map, or else another unfinished motion stone. Null means that nobody holds it.
GameStone* MotionController::lockMotionCell(GameCell* cell, GameStone* motion, MotionStoneInfo&) {
  if (!cell) return nullptr;
  GameStone* own = cell->getStone().get();
  if (!cellParent(cell) && own && !isMotionStone(own) && own->lockCombination) return own;
  for (const auto& other : _motions) {
    if (other.get() == motion) continue;
    MotionStoneInfo* info = infoOf(other.get());
    if (!info || info->finished) continue;
    // Swaps before swapIndex are skipped, and a negative index is taken as 0 to keep the cast from
    // wrapping.
    for (std::size_t j = static_cast<std::size_t>(std::max(info->swapIndex, 0)); j < info->swaps.size(); ++j) {
      const MotionSwap& swap = *info->swaps[j];
      if (swap.getCurrentCell() == cell) return other.get();
      const std::string& type = swap.getMotionType();
      // Stops after the first real step, so cells further along the other stone's plan do not
      // count as held yet.
      if (type == MotionSwap::MOVED || type == MotionSwap::MOVED_FAST || type == MotionSwap::FINISH) break;
    }
    if (other->posX() == cell->posX() && other->posY() == cell->posY()) return other.get();
  }
  return nullptr;
}

// Ends the wait once lockCount reaches 30, or when the holder is a motion stone with no swaps,
// which has no planned step to free the cell. A holder of any other kind is waited for until the
// count runs out.
bool MotionController::stopWait(GameStone* motion, GameStone* holder) {
  MotionStoneInfo* info = infoOf(motion);
  if (info && info->lockCount > 29) return true;
  MotionStoneInfo* held = infoOf(holder);
  if (!isMotionStone(holder) || !held) return false;
  return held->swaps.empty();
}

// The old cells are cleared first, so a repeated set-up does not double the road.
void MotionController::updateCellRoad(GameCell* cell) {
  if (!cell || !cell->motionData || cell->motionData->road.empty()) return;
  MotionData& data = *cell->motionData;
  data.roadCells.clear();
  for (const auto& position : data.road) {
    GameCell* roadCell = _field ? _field->getCell(position->x, position->y) : nullptr;
    if (!roadCell)
      Cc::logch(CHANNEL, "[ERROR] motion road of " + std::to_string(cell->posX()) + "," + std::to_string(cell->posY()) +
                             ": position " + std::to_string(position->x) + "," + std::to_string(position->y) +
                             " is off the table; the road ends before it");
    // A missing cell is stored as null, which keeps the indices equal to those of the road; the
    // loops that walk the road stop at that null.
    data.roadCells.push_back(roadCell);
  }
}

// The level starts at the full road length, so a new stone has nothing to plan: 6 cells, next
// index 0 and level 6 give n = 0.
void MotionController::updateStone(GameStone* stone, GameCell* cell) {
  MotionStoneInfo* info = infoOf(stone);
  if (!info || !cell || !cell->motionData) return;
  info->roadCells = cell->motionData->roadCells;
  stone->setLevel(roadLength(*info));
}

GameCell* MotionController::findPortalOut(GameCell* cell) const {
  if (!cell || !cell->motionData || cell->motionData->motionType != MotionData::TYPE_PORTAL_IN || !_field)
    return nullptr;
  selector::cells::MOTION_PORTAL_OUT exits(cell->motionData->id);
  // This member list is reused to avoid a new allocation on each search, so its content lasts only
  // until the next call. When several exits match, the last one selected is taken.
  CellList& found = _portalExits;
  found.clear();
  _field->table()->selectCells(&exits, selector::SelectType::ALL_FIELD, nullptr, found);
  return found.empty() ? nullptr : found.back();
}

// The cell must hold a stone object, even if only of type EMPTY; a cell with no stone at all
// counts as closed.
bool MotionController::roadFree(GameCell* cell) const {
  if (!cell || cell->isNull || !inActiveArea(cell)) return false;
  if (cell->motionData && cell->motionData->lockPortalIn) return false;
  const GameCell* parent = cellParent(cell);
  if (parent && parent->motionData && parent->motionData->motionType == MotionData::TYPE_PORTAL_IN &&
      parent->motionData->keyCount > 0)
    return false;
  const GameStone* stone = cell->getStone().get();
  if (!stone) return false;
  // An unmovable stone closes the road, but EMPTY and MOTION pass this test whatever isMovable
  // says, so another motion stone is not refused here.
  if (!stone->isMovable() && stone->stoneType() != StoneType::EMPTY && stone->stoneType() != StoneType::MOTION)
    return false;
  return !motionBlocker(cell);
}

// Collects the cells still ahead of the motion stones, without repeats where roads overlap. A cell
// outside the active area is left out but does not end its road, whereas a null cell does.
MotionController::CellList MotionController::getForwardCells() const {
  CellList out;
  for (const auto& stone : _motions) {
    MotionStoneInfo* info = infoOf(stone.get());
    if (!info) continue;
    for (int i = getNextIndex(stone.get()); i >= 0 && i < roadLength(*info); ++i) {
      GameCell* cell = info->roadCells[static_cast<std::size_t>(i)];
      if (!cell) break;
      if (inActiveArea(cell) && std::find(out.begin(), out.end(), cell) == out.end()) out.push_back(cell);
    }
  }
  return out;
}

// Counts the road cells the stone could enter in a row from its next index. If cells 3 and 4 are
// free and cell 5 is not, a next index of 3 gives 2.
int MotionController::getForwardCount(const GameStone* stone) const {
  MotionStoneInfo* info = infoOf(stone);
  if (!info) return 0;
  const int a = getNextIndex(stone);
  int k = 0;
  for (; a + k < roadLength(*info); ++k) {
    const int index = a + k;
    // Index 0 has no road cell before it, so the planned position stands in; index 1 is treated
    // the same way.
    GameCell* before = index < 2 ? getPositionCell(stone) : info->roadCells[static_cast<std::size_t>(index - 1)];
    GameCell* cell = info->roadCells[static_cast<std::size_t>(index)];
    if (!cell || !inActiveArea(cell) || !availableMoveToNeigbour(*info, before, cell) || !roadFree(cell)) break;
  }
  return k;
}

// Without the neighbour flag any distance is allowed. With it the cells may be at most 1 apart: a
// step sideways passes, while a diagonal one, about 1.41, does not.
bool MotionController::availableMoveToNeigbour(const MotionStoneInfo& info, const GameCell* current,
                                               const GameCell* next) const {
  if (!info.neighbour) return true;
  if (!current || !next) return false;
  const double dx = current->posX() - next->posX();
  const double dy = current->posY() - next->posY();
  return std::sqrt(dx * dx + dy * dy) <= 1.0;
}

// Rebuilds the list from the field; plans and indices live in each stone's info and are not
// touched. It must not be called from inside a loop over _motions, as clearing the list ends its
// iterators.
void MotionController::updateMotionStones() {
  _motions.clear();
  if (!_field) return;
  selector::MOTION_STONE all;
  _field->selectStones(&all, selector::SelectType::ALL_FIELD, nullptr, _motions);
}

// Boards and services made on request may ask for this one before the
// level's other services exist; the level's wiring injects them later.
INJECT_CLASS(MotionController, "com.tramlo.vantrel.game.core.controllers.motion.MotionController",
    "com.tramlo.vantrel.game.controllers.CycleEndMechanicBase",
    R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
    R"({"name":"_actionFactory","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.ActionsFactory"},)"
    R"({"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"},)"
    R"({"name":"_cameraController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.camera.CameraController"},)"
    R"({"name":"_counter","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_random","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"}]})")
    .ctor<>()
    .field("_field", &MotionController::_field)
    .field("_gameTimeline", &MotionController::_gameTimeline)
    .field("_actionFactory", &MotionController::_actionFactory)
    .field("_ed", &MotionController::_ed)
    .field("_cameraController", &MotionController::_cameraController)
    .field("_counter", &MotionController::_counter)
    .field("_random", &MotionController::_random);

}  // namespace vantrel::game::core::controllers::motion
