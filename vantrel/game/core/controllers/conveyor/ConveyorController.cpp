/*
 * Turns cell records into belts, decides at the cycle's start and end which belts are due, and
 * shifts the stones and cell layers of those that are. Set-up checks a record, builds the belt and
 * gives it to the checker for its activation kind, which later answers whether it may move and by
 * how many steps. The cycle end works in two passes: routes, stones and cell copies are gathered
 * for the due belts first, and moveStones then writes the board from those copies. Posters,
 * climbers, mirrors and spawn points are refreshed after that, because they read the shifted
 * board.
 */
#include "vantrel/game/core/controllers/conveyor/ConveyorController.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "foundation/Cc.h"
#include "foundation/memory/Recycler.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/controllers/ClimbController.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/core/controllers/CellRecordSetup.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/core/controllers/conveyor/ConveyorDirections.h"
#include "vantrel/game/core/controllers/conveyor/activation/ConveyorActivityActivationChecker.h"
#include "vantrel/game/core/controllers/conveyor/activation/ConveyorPeriodicalActivationChecker.h"
#include "vantrel/game/core/controllers/conveyor/activation/ConveyorTrigerActivationChecker.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/core/controllers/platform/activation/PlatformTypeActivation.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/selector/LOCK.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/CONVEYOR_CELLS.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/game/stonesComponents/ConveyorData.h"
#include "vantrel/game/stonesComponents/PortalPosition.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ConveyorMoveAction.h"
#ifdef M3_FALL_NAMED_CHECK
#include "vantrel/game/timeline/actions/NamedChangesCheck.h"
#endif
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/misc/sort/ConveyorSorter.h"

namespace vantrel::game::core::controllers::conveyor {

using platform::activation::PlatformTypeActivation;
using selector::SelectType;

namespace {

std::string at(int x, int y) { return positionText(x, y); }

bool isClimbStart(const GameCell& cell) {
  return cell.climb && cell.climb->type == stonesComponents::ClimbData::TYPE_START;
}

}  // namespace

// The map owns the checkers; _activity and _trigger are plain pointers into it, so replacing a map
// entry would leave them dangling. The checkers get their own dependencies later, in initialise,
// as the injector is not yet set during construction.
ConveyorController::ConveyorController() {
  _checkers[PlatformTypeActivation::PERIODICAL] = std::make_shared<activation::ConveyorPeriodicalActivationChecker>();
  _checkers[PlatformTypeActivation::TRIGER] = std::make_shared<activation::ConveyorTrigerActivationChecker>();
  _checkers[PlatformTypeActivation::ACTIVITY] = std::make_shared<activation::ConveyorActivityActivationChecker>();
  _activity = _checkers[PlatformTypeActivation::ACTIVITY].get();
  _trigger = _checkers[PlatformTypeActivation::TRIGER].get();
}

ConveyorController::~ConveyorController() = default;

// One function-local instance serves all controllers; it is made on the first call.
selector::LOCK* ConveyorController::block() {
  static selector::LOCK instance;
  return &instance;
}

void ConveyorController::initialise() {
  if (!_injector) return;
  for (auto& [kind, checker] : _checkers) _injector->injectInto(checker);
}

void ConveyorController::destroy() {
  // The trigger checker listens on the level's dispatcher, which outlives us.
  if (auto* trigger = dynamic_cast<activation::ConveyorTrigerActivationChecker*>(getChecker(PlatformTypeActivation::TRIGER)))
    trigger->destroy();
}

// Null for an unknown kind. The calls that use the result unchecked rely on invalidReason having
// refused any kind outside 1 to 3.
activation::ConveyorBaseActivationChecker* ConveyorController::getChecker(int kind) const {
  auto found = _checkers.find(kind);
  return found == _checkers.end() ? nullptr : found->second.get();
}

const Direction* ConveyorController::getDirection(const data::Position& from, const data::Position& to) {
  return Direction::getDirection(to.x - from.x, to.y - from.y);
}

// Looks from the portal towards its neighbour on the belt, so callers invert the result to get the
// open side. On the path (0,0), (1,0), (4,0), (5,0), the portal (4,0) is 3 away from the cell
// before it and 1 from the cell after it, so the step is (1,0) and the inverted side is (-1,0). A
// path of one cell has no neighbour and gives LEFT.
const Direction* ConveyorController::getPortalDirrection(const PositionList& path, const data::Position& portal) {
  const Direction* result = Direction::LEFT;
  const std::size_t length = path.size();
  if (length < 2) return result;
  for (std::size_t i = 0; i < length; ++i) {
    const data::Position& p = *path[i];
    if (p.x != portal.x || p.y != portal.y) continue;
    if (i == 0) {
      result = getDirection(p, *path[1]);
    } else if (i == length - 1) {
      result = getDirection(p, *path[i - 1]);
    } else if (data::Position::distance(p, *path[i - 1]) == 1) {
      result = getDirection(p, *path[i - 1]);
    } else if (data::Position::distance(p, *path[i + 1]) == 1) {
      result = getDirection(p, *path[i + 1]);
    }
  }
  return result;
}

// Tests run from cheap fields to the path and then the portals, and the first failure is returned.
// buildConveyor and the move code lean on what is proved here: a known kind, no null position,
// path cells that exist on the board, and no cell shared between belts.
std::string ConveyorController::invalidReason(GameCell& cell, const stonesComponents::ConveyorData& data) const {
  const int kind = data.typeActivation;
  if (kind < PlatformTypeActivation::PERIODICAL || kind > PlatformTypeActivation::ACTIVITY)
    return "activation kind " + std::to_string(kind) + " is not 1, 2 or 3";
  // A negative speed would make the travel in fillMovePath negative. Zero passes: the route is
  // then the stone's own cell.
  if (data.speed < 0) return "speed " + std::to_string(data.speed) + " is negative";
  // A belt due again right after it moved would move on and on in one cascade.
  if (kind == PlatformTypeActivation::PERIODICAL && data.period < 1)
    return "period " + std::to_string(data.period) + " is below 1";
  // The head cell is put in front just as the Conveyor constructor does, so the indices checked
  // here are those of the built belt.
  PositionList path{std::make_shared<data::Position>(cell.posX(), cell.posY())};
  for (const auto& position : data.path) {
    if (!position) return "a path position is missing";
    path.push_back(position);
  }
  std::set<std::pair<int, int>> seen;
  const std::size_t length = path.size();
  for (std::size_t i = 0; i < length; ++i) {
    const data::Position& p = *path[i];
    if (!_fieldTable || !_fieldTable->getCell(p.x, p.y)) return "path position " + at(p.x, p.y) + " is off the board";
    if (!seen.emplace(p.x, p.y).second) return "path position " + at(p.x, p.y) + " is listed twice";
    // Compares with the belts built so far, so of two overlapping records the one built first
    // keeps the cells.
    for (const auto& other : _conveyors)
      for (GameCell* taken : other->union_())
        if (taken->posX() == p.x && taken->posY() == p.y)
          return "path position " + at(p.x, p.y) + " is on conveyor " + std::to_string(other->data()->id);
    // The loop closes from the last cell back to the first.
    if (i + 1 < length || length >= 3) {
      // The modulo takes the last cell back to index 0. A belt of two cells has no closing step of
      // its own, since it would only repeat the first one backwards.
      const data::Position& next = *path[(i + 1) % length];
      if (p.x != next.x && p.y != next.y)
        return "the step from " + at(p.x, p.y) + " to " + at(next.x, next.y) + " is diagonal";
    }
  }
  for (const auto& portal : data.portals) {
    if (!portal) return "a portal is missing";
    // The length stands for "not found", and the loop stops at the first match.
    std::size_t index = length;
    for (std::size_t i = 0; i < length && index == length; ++i)
      if (path[i]->x == portal->x && path[i]->y == portal->y) index = i;
    if (index == length) return "portal " + at(portal->x, portal->y) + " is not on the path";
    bool straight = false;
    // Adding the length before subtracting 1 keeps the unsigned index from wrapping below zero:
    // for index 0 of 4 the neighbours are 3 and 5 % 4... that is, 3 and 1. A belt of one cell
    // leaves the loop at once, so its portals are refused.
    for (std::size_t neighbour : {index + length - 1, index + 1}) {
      if (length < 2) break;
      if (data::Position::distance(*path[index], *path[neighbour % length]) == 1) straight = true;
    }
    if (!straight) return "portal " + at(portal->x, portal->y) + " has no neighbour on the belt beside it";
  }
  return {};
}

// Rebuilds the belts from the board's records. The belt list is emptied first, because
// invalidReason compares new records with it and old belts would make their own cells look taken.
// Without a field or table the controller is left with no belts and _canExecute false.
void ConveyorController::setupSource() {
  _conveyors.clear();
  _canExecute = false;
  if (!_field || !_fieldTable) return;
  selector::cells::CONVEYOR_CELLS condition;
  setUpCellRecords(
      *_fieldTable, condition, &GameCell::conveyorData, CHANNEL, "conveyor",
      [this](GameCell& cell, const stonesComponents::ConveyorData& data) { return invalidReason(cell, data); },
      [this](GameCell* cell, const std::shared_ptr<stonesComponents::ConveyorData>& data) {
        buildConveyor(cell, data);
      });
  _canExecute = !_conveyors.empty();
  _moved.reserve(_conveyors.size());
  if (_canExecute) {
    // Belts cannot share cells, so the number of board cells is an upper bound for the stones and
    // copies one move can need, however the belts are laid.
    const auto board = static_cast<std::size_t>(_fieldTable->width() * _fieldTable->height());
    keepBeltLists(board);
    timeline::actions::ConveyorMoveAction::keepRoom(_conveyors.size());
    // A move clones each belt cell: their blocks wait from now.
    keptRoom::keepBlocks<GameCell>(board, 0, 0);
  }
  // Sorting comes after building, and the cycle start and end walk the belts in the sorted order.
  vantrel::misc::sort::ConveyorSorter<Conveyor> sorter;
  vantrel::misc::ArrayUtils::sortArray(_conveyors, sorter);
}

// Gives the directions from a path cell to its nearest neighbours on the belt. The distance grows
// from 1 to 8 and the first one that matches either neighbour ends the search, so at a portal the
// adjacent cell wins: with the previous cell 1 away and the next 4 away, only the first direction
// is set. Null when neither lies at a whole distance up to 8.
std::shared_ptr<ConveyorDirections> ConveyorController::getConveyorDirections(int index, const PositionList& path) const {
  const int length = static_cast<int>(path.size());
  int previous = index - 1;
  // The ends join only from three cells on, the same rule invalidReason uses for the closing step;
  // -1 marks a missing neighbour.
  if (index == 0) previous = length >= 3 ? length - 1 : -1;
  int next = index + 1;
  if (index == length - 1) next = length >= 3 ? 0 : -1;
  const data::Position& here = *path[static_cast<std::size_t>(index)];
  for (int d = 1; d <= 8; ++d) {
    const Direction* direction1 = nullptr;
    const Direction* direction2 = nullptr;
    if (previous >= 0 && previous < length &&
        data::Position::distance(here, *path[static_cast<std::size_t>(previous)]) == static_cast<float>(d))
      direction1 = getDirection(here, *path[static_cast<std::size_t>(previous)]);
    if (next >= 0 && next < length &&
        data::Position::distance(here, *path[static_cast<std::size_t>(next)]) == static_cast<float>(d))
      direction2 = getDirection(here, *path[static_cast<std::size_t>(next)]);
    if (direction1 || direction2) return std::make_shared<ConveyorDirections>(direction1, direction2);
  }
  return nullptr;
}

void ConveyorController::buildConveyor(GameCell* cell, const std::shared_ptr<stonesComponents::ConveyorData>& data) {
  auto conveyor = std::make_shared<Conveyor>(cell, data);
  const PositionList& path = conveyor->path();
  int portalsMet = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // The cell is used without a null check: invalidReason must have accepted the record before
    // this runs.
    GameCell* here = _fieldTable->getCell(path[i]->x, path[i]->y);
    here->conveyorDirections = getConveyorDirections(static_cast<int>(i), path);
    here->isNull = false;
    conveyor->addUnion(here);
    for (const auto& portal : data->portals) {
      if (portal->x != path[i]->x || portal->y != path[i]->y) continue;
      const Direction* side = Direction::invert(getPortalDirrection(path, *portal));
      GameCell* portalCell = _fieldTable->getCell(portal->x, portal->y);
      // Portals are paired by their order along the path, not by their order in the data: the
      // first met is an exit, the second an entry, the third an exit again. Stones travel forward
      // along the path, so they leave one stretch at an entry and arrive at the next exit.
      if (portalsMet++ % 2 == 0)
        conveyor->addPortalOut(portalCell, side);
      else
        conveyor->addPortalIn(portalCell, side);
      // One portal a cell: a second record at the same position is passed over and does not
      // disturb the alternation.
      break;
    }
  }
  _conveyors.push_back(conveyor);
  if (auto* checker = getChecker(data->typeActivation)) checker->add(conveyor.get());
  // The checkers keep what they were given over a new set-up: so does this.
  if (data->typeActivation == PlatformTypeActivation::ACTIVITY || data->typeActivation == PlatformTypeActivation::TRIGER)
    _reactive = true;
}

void ConveyorController::update(Explosion& explosion) {
  // Asked at every explosion: the two checkers are the ones made with the
  // controller, and with no belt of theirs neither can set one off.
  if (!takesHits()) return;
  _activity->updateExplosion(&explosion);
  // The flag stays set until the next cycle start, so further explosions of the same cycle do not
  // file the field lock again.
  if (!_executeCycleEnd && (_activity->isAnyActivated() || _trigger->isAnyActivated())) {
    _executeCycleEnd = true;
    if (_gameTimeline) _gameTimeline->addAction(foundation::memory::makeRecycled<timeline::actions::view::DeactivateFieldAction>(CONVEYOR), 0);
  }
}

// Clears the flag left by the last cycle, then looks for one periodical belt that is due and free;
// the first is enough. Belts set off by hits or triggers are left to update, which raises the same
// flag.
void ConveyorController::executeCycleStartMechanic() {
  _executeCycleEnd = false;
  for (const auto& conveyor : _conveyors) {
    if (conveyor->data()->typeActivation != PlatformTypeActivation::PERIODICAL) continue;
    if (availableMove(*conveyor) && freePath(conveyor->union_())) {
      _executeCycleEnd = true;
      break;
    }
  }
  // The flag alone lets a belt outside the active field count; locking the view also needs some
  // belt that lies wholly inside it.
  if (_executeCycleEnd && oneInActiveArea() && _gameTimeline)
    _gameTimeline->addAction(foundation::memory::makeRecycled<timeline::actions::view::DeactivateFieldAction>(CONVEYOR), 0);
}

// Reports the periodical belts to their checker as moved, with the same call a real move makes,
// though no stone is shifted here.
void ConveyorController::cameraWasChanged() {
  if (!_canExecute) return;
  auto* periodical = getChecker(PlatformTypeActivation::PERIODICAL);
  for (const auto& conveyor : _conveyors)
    if (conveyor->data()->typeActivation == PlatformTypeActivation::PERIODICAL) periodical->moved(conveyor.get());
}

// One cell outside is enough, so a belt that is partly in the active field counts as out. An empty
// list counts as inside.
bool ConveyorController::outActiveArea(const std::vector<GameCell*>& cells) const {
  for (GameCell* cell : cells)
    if (!_field->checkStoneInActiveField(cell->posX(), cell->posY(), SelectType::ACTIVE_FIELD)) return true;
  return false;
}

bool ConveyorController::oneInActiveArea() const {
  for (const auto& conveyor : _conveyors)
    if (!outActiveArea(conveyor->union_())) return true;
  return false;
}

bool ConveyorController::freePath(const std::vector<GameCell*>& cells) const {
  for (GameCell* cell : cells) {
    GameStone* stone = cell->getStone().get();
    if (!stone || block()->check(cell, stone)) return false;
  }
  return true;
}

bool ConveyorController::availableMove(Conveyor& conveyor) {
  auto* checker = getChecker(conveyor.data()->typeActivation);
  return checker && checker->check(&conveyor);
}

int ConveyorController::stepsMove(Conveyor& conveyor) {
  auto* checker = getChecker(conveyor.data()->typeActivation);
  return checker ? checker->steps(&conveyor) : 0;
}

std::string ConveyorController::internalExecuteCycleEndMechanic() {
#ifdef M3_FALL_NAMED_CHECK
  timeline::actions::NamedChangesCheck check(_field, _stoneFallController, _gameTimeline, "the belt move");
#endif
  _lastEndNamed = false;
  _moved.clear();
  for (const auto& conveyor : _conveyors) {
    const std::vector<GameCell*>& cells = conveyor->union_();
    if (outActiveArea(cells)) {
      // A belt out of the active field is reported as moved without moving, and its stones and
      // layers stay where they are.
      getChecker(conveyor->data()->typeActivation)->moved(conveyor.get());
      continue;
    }
    if (!availableMove(*conveyor)) continue;
    // A belt held by a "lock" stone stays silently; the warning is for cells with no stone. Its
    // checker is not told of a move in either case.
    if (!freePath(cells)) {
      for (GameCell* cell : cells)
        if (!cell->getStone())
          Cc::logch(CHANNEL, "[WARN] conveyor " + std::to_string(conveyor->data()->id) + " stays: cell " +
                                 at(cell->posX(), cell->posY()) + " has no stone");
      continue;
    }
    // This pass only gathers. Routes need the checkers' step counts, which moveStones clears at
    // its end, and the copies must be taken before any belt cell is overwritten.
    _moved.push_back(conveyor);
    for (GameCell* cell : cells) {
      const std::shared_ptr<GameStone>& stone = cell->getStone();
      fillMovePath(*conveyor, cell->posX(), cell->posY(), stone->conveurMove);
      conveyor->addStone(stone);
      conveyor->addCloneCell(createCloneCell(*conveyor->data(), *cell));
      _executeCycleEnd = true;
    }
  }
  // Called even when no belt is due, because it also clears the checkers for the next cycle.
  moveStones();
  if (_moved.empty()) {
    // No belt moved: the checkers' counts only.
    _lastEndNamed = true;
#ifdef M3_FALL_NAMED_CHECK
    check.done();
#endif
    return NONE;
  }
  // The refreshes stand after moveStones so that they read the stones and layers in their new
  // cells.
  if (_motionController) _motionController->reset();
  if (_posterController) _posterController->setPostersToField();
  if (_climbController) _climbController->setupSource();
  if (_mirrorController) _mirrorController->setupSource();
  // The motion reset and the climbers' map write no place; the spawn
  // points are the fall step's own look (it drops its answers when they
  // moved).
  _lastEndNamed = nameMovedPlaces();
  if (_stoneFallController) _stoneFallController->findSpawnPoint();
  // The belts' stone and copy lists are already empty here; the routes remain in each moved
  // stone's conveurMove.
  if (_gameTimeline) _gameTimeline->addAction(foundation::memory::makeRecycled<timeline::actions::ConveyorMoveAction>(_moved), 0);
#ifdef M3_FALL_NAMED_CHECK
  check.done(_lastEndNamed);
#endif
  return BREAK;
}

bool ConveyorController::nameMovedPlaces() const {
  // Mirrors mark the moved stones again wherever they stand, and the
  // posters take their cells' state anew over their whole area.
  if (!_stoneFallController || (_mirrorController && _mirrorController->canExecute()) ||
      (_posterController && !_posterController->allPosters().empty()))
    return false;
  // A belt's stones and cell data go round its own cells only: each moved
  // belt cell was left and taken.
  for (const auto& conveyor : _moved)
    for (const GameCell* cell : conveyor->union_()) _stoneFallController->placeTouched(cell->posX(), cell->posY());
  return true;
}

// Returns the route in a list of its own instead of a stone's. Like fillMovePath it also sets the
// belt's steps; a position off the belt gives an empty route.
ConveyorController::PathList ConveyorController::getMovePath(Conveyor& conveyor, int x, int y) {
  PathList items;
  fillMovePath(conveyor, x, y, items);
  return items;
}

namespace {
// A belt path's room: the steps of a belt move and the portals it passes.
constexpr std::size_t BELT_ROOM = 8;
}  // namespace

void ConveyorController::keepBeltLists(std::size_t count) {
  // Taken and given back: the kept lists all get room, and any missing are
  // made, so a stone new to a belt takes one in a move without growing it.
  std::vector<PathList> lists(count);
  for (PathList& list : lists) {
    list = PathItemPool::takeBeltList();
    if (list.capacity() < BELT_ROOM) list.reserve(BELT_ROOM);
  }
  // Lists go back in a second loop, after all have been taken. Giving each back at once could hand
  // out the same list again and leave the others without room.
  for (PathList& list : lists) PathItemPool::keepBeltList(list);
}

// Writes the route of one stone: its own cell first, then one item for each cell travelled, with
// an extra teleport item before an exit portal. The last item is where the stone lands, which is
// what moveStones reads.
void ConveyorController::fillMovePath(Conveyor& conveyor, int x, int y, PathList& items) {
  // The list a stone kept from its last belt move is refilled: its room
  // stays; a stone without one takes a kept list.
  items.clear();
  if (items.capacity() == 0) items = PathItemPool::takeBeltList();
  const PositionList& path = conveyor.path();
  const std::size_t length = path.size();
  std::size_t start = length;
  for (std::size_t i = 0; i < length && start == length; ++i)
    if (path[i]->x == x && path[i]->y == y) start = i;
  // A position that is not on the belt leaves the list empty, and moveStones skips such a stone.
  if (start == length) return;
  const int n = conveyor.data()->speed * stepsMove(conveyor);
  conveyor.steps = n;
  // One item a step and one a portal passed: room taken once, not by doubling.
  if (n >= 0) items.reserve(std::max(static_cast<std::size_t>(n) + 1 + conveyor.portalsOut(), BELT_ROOM));
  GameCell* previous = nullptr;
  for (int k = 0; k <= n; ++k) {
    // The modulo carries the route round the loop: on a path of 10 cells, a start at 8 with 3
    // steps visits 8, 9, 0 and 1.
    const data::Position& p = *path[(start + static_cast<std::size_t>(k)) % length];
    GameCell* cell = _fieldTable->getCell(p.x, p.y);
    if (k > 0) {
      // The start cell is left out, as a stone already standing on an exit does not pass through
      // it. On the path (0,0), (1,0), (4,0), (5,0) with all four as portals, one step from (1,0)
      // gives (1,0), a teleport item at (3,0) just outside the exit, then (4,0).
      if (const Direction* out = conveyor.getPortalOutDirection(cell)) {
        auto teleport = PathItemPool::getItem(p.x + out->x(), p.y + out->y(), true, false);
        teleport->inX = previous->posX();
        teleport->inY = previous->posY();
        teleport->teleport = true;
        teleport->teleportInDirection = conveyor.getPortalInDirection(previous);
        teleport->teleportOutDirection = out;
        items.push_back(teleport);
      }
    }
    items.push_back(PathItemPool::getItem(p.x, p.y, true, false));
    previous = cell;
  }
}

// Writes the gathered stones and copies to their target cells. The stones of one belt travel
// equally far, so no two share a target and each cell left is taken by another stone.
void ConveyorController::moveStones() {
  if (!_moved.empty()) {
    // Each poster moves once, by the travel of its top-left cell (or of the
    // first of its cells the belt carries when that corner is off the belt).
    struct PosterMove {
      std::shared_ptr<data::Poster> poster;
      int dx;
      int dy;
      bool byCorner;
    };
    std::vector<PosterMove> posters;
    for (const auto& conveyor : _moved) {
      const stonesComponents::ConveyorData& data = *conveyor->data();
      const auto& stones = conveyor->stones();
      const auto& clones = conveyor->cloneCells();
      const std::vector<GameCell*>& cells = conveyor->union_();
      for (std::size_t j = 0; j < stones.size(); ++j) {
        const std::shared_ptr<GameStone> stone = stones[j];
        if (stone->conveurMove.empty()) continue;
        const PathItem& last = *stone->conveurMove.back();
        GameCell* target = _fieldTable->getCell(last.posX, last.posY);
        if (!target) continue;
        // The poster is read from the copy, because the live cell may already hold the layers of
        // the cell behind it.
        if (const auto& poster = clones[j]->poster) {
          // Compares with the board cell, not the copy, since the poster's corner points to a cell
          // of the board.
          const bool corner = poster->cellTopLeft() == cells[j];
          const int dx = target->posX() - cells[j]->posX();
          const int dy = target->posY() - cells[j]->posY();
          PosterMove* known = nullptr;
          for (auto& entry : posters)
            if (entry.poster == poster) known = &entry;
          if (!known)
            posters.push_back({poster, dx, dy, corner});
          else if (corner && !known->byCorner)
            *known = {poster, dx, dy, true};
        }
        stone->lastStepMove = true;
        // The copy is the source here: with a one-cell shift, cell 1 is overwritten by cell 0
        // before its own layers go to cell 2.
        moveCellData(data, *clones[j], *target);
        _fieldTable->putStone(target->posX(), target->posY(), stone);
        _field->stoneSetPosition(*stone, target->posX(), target->posY());
      }
      // Releases the stones and copies; left in place, they would be paired with the wrong cells
      // in the next move.
      conveyor->reset();
      getChecker(data.typeActivation)->moved(conveyor.get());
    }
    // Posters move after all belts are done, because the loop above still compares cells with
    // their old corners.
    for (const auto& move : posters) {
      GameCell* topLeft = move.poster->cellTopLeft();
      GameCell* bottomRight = move.poster->cellBottomRight();
      GameCell* newTopLeft = _fieldTable->getCell(topLeft->posX() + move.dx, topLeft->posY() + move.dy);
      GameCell* newBottomRight = _fieldTable->getCell(bottomRight->posX() + move.dx, bottomRight->posY() + move.dy);
      // A poster moves only if both new corners are on the board; otherwise it keeps its place and
      // just has its health areas updated.
      if (newTopLeft && newBottomRight) move.poster->setPosition(newTopLeft, newBottomRight);
      move.poster->updateHealthAreas(*_fieldTable);
    }
  }
  // Runs also when nothing moved, so what set a belt off is cleared at each cycle end.
  for (auto& [kind, checker] : _checkers) checker->clear();
}

// Copies and does not clear the source, which is fine on a belt since that cell is a target too.
// The layers up to the poster go round on any belt; the others move only when the belt's data says
// so and otherwise stay with the cell.
void ConveyorController::moveCellData(const stonesComponents::ConveyorData& data, GameCell& from, GameCell& to) {
  CompactBoard::valuesWritten(to);
  to.iceLevel = from.iceLevel;
  to.cellColor = from.cellColor;
  to.mirror = from.mirror;
  to.puddleLevel = from.puddleLevel;
  to.inkLevel = from.inkLevel;
  to.inkCounter = from.inkCounter;
  to.poster = from.poster;
  if (data.moveClinch) to.clinchId = from.clinchId;
  if (data.moveGhostSpawn) to.ghostSpawn = from.ghostSpawn;
  // Testing both ends also takes a start away: when the target holds one and the source does not,
  // the target is overwritten, so the start does not remain behind as a second one.
  if (data.moveClimbSpawn && (isClimbStart(from) || isClimbStart(to))) to.climb = from.climb;
  if (data.moveDrop) to.dropData = from.dropData;
}

// Uses moveCellData for the copy as well, so it carries just the layers this belt moves. The stone
// is not among them; the belt holds it separately.
std::shared_ptr<GameCell> ConveyorController::createCloneCell(const stonesComponents::ConveyorData& data, GameCell& cell) {
  // One per belt cell per move, dropped when the belt has moved.
  auto copy = foundation::memory::makeRecycled<GameCell>(cell.posX(), cell.posY());
  copy->isClone = true;
  moveCellData(data, cell, *copy);
  return copy;
}

// Names in the metadata must match the entries registered below, so a new dependency needs both.
// Those marked optional may stay null, and the code tests them before use; the field and its table
// are not marked so.
INJECT_CLASS(ConveyorController, "com.tramlo.vantrel.game.core.controllers.conveyor.ConveyorController",
             "com.tramlo.vantrel.game.controllers.CycleStartEndMechanicBase",
             R"({"vars":[)"
             R"({"name":"_injector","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"inject.Injector"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_fieldTable","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
             R"({"name":"_motionController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.motion.MotionController"},)"
             R"({"name":"_climbController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.ClimbController"},)"
             R"({"name":"_mirrorController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},)"
             R"({"name":"_posterController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.PosterController"},)"
             R"({"name":"_stoneFallController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.AbstractStonePathfinder"},)"
             R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}],)"
             R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"destroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_injector", &ConveyorController::_injector)
    .field("_field", &ConveyorController::_field)
    .field("_fieldTable", &ConveyorController::_fieldTable)
    .field("_motionController", &ConveyorController::_motionController)
    .field("_climbController", &ConveyorController::_climbController)
    .field("_mirrorController", &ConveyorController::_mirrorController)
    .field("_posterController", &ConveyorController::_posterController)
    .field("_stoneFallController", &ConveyorController::_stoneFallController)
    .field("_gameTimeline", &ConveyorController::_gameTimeline)
    .method("initialise", &ConveyorController::initialise)
    .method("destroy", &ConveyorController::destroy);

}  // namespace vantrel::game::core::controllers::conveyor
