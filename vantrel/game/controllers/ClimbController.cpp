/*
 * Runs the climbers at the end of a cycle in a fixed order: climbers on active exits fly off, the
 * remaining ones step one cell against gravity, then new ones appear at start cells. Swaps,
 * counters and stone effects change at once, while the timeline gets the actions that follow from
 * them. The map in _cells ties a cell to its climb cell; setupSource builds it from the board,
 * copyStateFrom takes it from another controller, and desproySpawns reads it to close starts, so
 * it has to be filled before an exit is used. The working lists are members that are cleared and
 * refilled instead of being made anew.
 */
#include "vantrel/game/controllers/ClimbController.h"

#include <algorithm>

#include "foundation/memory/Recycler.h"
#include "foundation/Cc.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/misc/ArrayUtils.h"
#include "foundation/misc/sort/RandomSorter.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/LevelSource.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/OffPlainSelection.h"
#include "vantrel/game/data/ClimbStoneMoveData.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/CLIMB_CELLS.h"
#include "vantrel/game/selector/CLIMB_SPAWN_CELLS.h"
#include "vantrel/game/selector/CLIMB_STONE_MOVABLE.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/EmptyAction.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ClimbMoveAction.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"
#include "vantrel/game/timeline/actions/view/PlayOnceAnimationAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCellsAction.h"
#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"
#include "vantrel/misc/sort/BonusAtTheEndSorter.h"

namespace vantrel::game::controllers {

using selector::SelectType;
using stonesComponents::ClimbData;

ClimbController::ClimbController() {
  // Room for a board's stones and cells now, rather than growing over the
  // first climbs of every level.
  constexpr auto board = static_cast<std::size_t>(FieldTable::DEFAULT_WIDHT) * FieldTable::DEFAULT_HEIGHT;
  // clear() keeps a vector's capacity, so one reservation here serves the later refills of these
  // lists.
  _selectCache.reserve(board);
  _scratchStones.reserve(board);
  for (CellList* list : {&_scratchPlain, &_scratchBonus, &_spawnCells}) list->reserve(board);
}
ClimbController::~ClimbController() = default;

// Leaves _cells as it is; only setupSource and copyStateFrom fill the map.
void ClimbController::initialise() {
  _canExecute = true;
  _selectCache.clear();
}

void ClimbController::destroy() {}

// Each call starts a new map, so the stones of an earlier call are forgotten. The keys are raw
// pointers and keep no stone alive.
void ClimbController::update(const ExplosionList& explosions) {
  _ignore.emplace();
  for (const auto& explosion : explosions) {
    if (!explosion) continue;
    for (const auto& child : explosion->explosions()) {
      if (child && child->spawnStone()) (*_ignore)[child->spawnStone().get()] = true;
    }
  }
}

// A linear search, which also gives null for a cell that belongs to no climb cell. The answer may
// be an inactive climb cell, so callers have to test its active flag themselves.
GameCell* ClimbController::climbCellOf(const GameCell* cell) const {
  for (const auto& entry : _cells) {
    if (entry.first == cell) return entry.second;
  }
  return nullptr;
}

// Keeps the keys of _cells unique, which lets climbCellOf and eraseCell stop at the first match.
// When two areas overlap, the shared cell ends up with the climb cell mapped last.
void ClimbController::mapCell(GameCell* cell, GameCell* climbCell) {
  if (!cell) return;
  // A cell named twice keeps its first place and takes the later climb cell.
  for (auto& entry : _cells) {
    if (entry.first == cell) {
      entry.second = climbCell;
      return;
    }
  }
  _cells.emplace_back(cell, climbCell);
}

void ClimbController::eraseCell(const GameCell* cell) {
  auto found = std::find_if(_cells.begin(), _cells.end(), [&](const auto& entry) { return entry.first == cell; });
  if (found != _cells.end()) _cells.erase(found);
}

// The map holds raw pointers into one board, so they cannot be copied as they are: each is looked
// up again by its coordinates on this controller's own board. Order and length stay those of the
// source. Without a field only _canExecute is taken over.
void ClimbController::copyStateFrom(const ClimbController& real) {
  _canExecute = real._canExecute;
  if (!_field) return;
  auto own = [this](const GameCell* cell) { return cell ? _field->getCell(cell->posX(), cell->posY()) : nullptr; };
  _cells.resize(real._cells.size());
  for (std::size_t i = 0; i < _cells.size(); ++i)
    _cells[i] = {own(real._cells[i].first), own(real._cells[i].second)};
}

// Starts from an empty map and looks at the whole field, not just the active area, so climb cells
// outside the area now in play are mapped too. A climb cell is mapped to itself first, then the
// cells of its area are mapped to it.
void ClimbController::setupSource() {
  _cells.clear();
  if (!_field) return;
  selector::CLIMB_CELLS climbCells;
  StoneList& stones = _scratchStones;
  stones.clear();
  _field->selectStones(&climbCells, SelectType::ALL_FIELD, nullptr, stones);
  for (const auto& stone : stones) {
    GameCell* cell = _field->getCell(stone->posX(), stone->posY());
    if (!cell || !cell->climb) continue;
    mapCell(cell, cell);
    for (const auto& position : cell->climb->area) {
      if (position) mapCell(_field->getCell(position->x, position->y), cell);
    }
  }
  // Lets go of the shared stones, so the scratch list does not keep them alive until its next use.
  stones.clear();
}

// Returns CONTINUE when at least one action went on the timeline, otherwise NONE.
std::string ClimbController::internalExecuteCycleEndMechanic() {
  // With no field nothing is written, so the early return may leave this true.
  _endNamed = true;
  if (!_field) return NONE;
  bool scheduled = false;
  _selectCache.clear();
  selector::CLIMB_STONE_MOVABLE movable;
  // A plain stone has no effect, so no climber is plain: most boards hold
  // none, and only their few other stones are asked.
  OffPlainSelection::selectActive(*_field->table(), movable, _selectCache, "ClimbController: climbers");
  // With no climber on the board only the spawned ones are written, at
  // their places.
  _endNamed = _selectCache.empty();

  std::vector<GameCell*> exits;
  // Removes the flying climbers from _selectCache, so getMotionStones below does not move them as
  // well. The emptiness test for _endNamed has to stay above this call, or a board whose climbers
  // all fly off would count as having none.
  ExplosionList flights = getFlyStones(_selectCache, exits);
  if (!flights.empty() && _gameTimeline) {
    for (const auto& explosion : flights) {
      _gameTimeline->addAction(std::make_shared<timeline::actions::ExplodeAction>(explosion), 0);
    }
    _gameTimeline->addAction(std::make_shared<timeline::actions::view::UpdateCellsAction>(exits), 0);
    _gameTimeline->addAction(std::make_shared<timeline::EmptyAction>(), 2.0f);
    scheduled = true;
  }

  // The swaps are made on the board inside this call, so the spawn step below chooses from the
  // cells as they stand after the moves.
  MoveList moves = getMotionStones(_selectCache);
  if (!moves.empty() && _gameTimeline) {
    _gameTimeline->addAction(std::make_shared<timeline::actions::ClimbMoveAction>(std::move(moves)), 0);
    scheduled = true;
  }

  // Comes after the moves, so a climber that appears now takes its first step in a later cycle at
  // the earliest.
  StoneList spawned = getSpawnList();
  timeline::ActionsFactory* factory = _gameTimeline ? _gameTimeline->factory : nullptr;
  // Tells the pathfinder where stones were changed into climbers. Both the factory and its
  // fallController may be null, and then nobody is told.
  if (AbstractStonePathfinder* finder = factory ? factory->fallController : nullptr)
    for (const auto& stone : spawned) finder->placeTouched(stone->posX(), stone->posY());
  if (!spawned.empty() && _gameTimeline) {
    _gameTimeline->addAction(std::make_shared<timeline::actions::view::UpdateStonesAction>(spawned), 0);
    _gameTimeline->addAction(std::make_shared<timeline::actions::view::PlayOnceAnimationAction>(spawned), 0);
    scheduled = true;
  }
  _selectCache.clear();
  return scheduled ? CONTINUE : NONE;
}

// Picks the climbers that stand on an active end cell, and adds each one's cell to `exits` in the
// same order as its explosion.
ClimbController::ExplosionList ClimbController::getFlyStones(StoneList& climbers, std::vector<GameCell*>& exits) {
  ExplosionList explosions;
  const int penaltySetting = _field && _field->levelSource ? _field->levelSource->climbPenalty : 0;
  // Walks backwards, because erasing at i shifts only the entries already visited.
  for (std::size_t i = climbers.size(); i-- > 0;) {
    // A copy of the shared pointer, since the list entry is erased further down while the stone is
    // still in use.
    StonePtr stone = climbers[i];
    GameCell* cell = _field->getCell(stone->posX(), stone->posY());
    if (!cell || !cell->climb || !cell->climb->active || cell->climb->type != ClimbData::TYPE_END) continue;
    stone->silentExplode = true;
    climbers.erase(climbers.begin() + static_cast<std::ptrdiff_t>(i));
    auto explosion = foundation::memory::makeRecycled<Explosion>(stone, ExplosionEffect::CLIMB_FLY);
    explosions.push_back(explosion);
    exits.push_back(cell);
    // An exit closes its starts once: hide is set here and stops later flights from repeating it.
    // The exit stays active, so later climbers can still fly off through it.
    if (cell->climb->visible && !cell->climb->hide) {
      desproySpawns(*cell);
      cell->climb->hide = true;
      cell->climb->showExplosion = true;
    }
    int penalty = 0;
    if (_counter) {
      // The penalty is capped by the moves left. With a setting of 5, 20 moves granted and 17
      // made, left is 3 and the penalty is 3. With 21 made, left is -1, min gives -1 and max lifts
      // it to 0.
      const int left = _counter->getValue(LevelCounter::HAS_MOVES) - _counter->getValue(LevelCounter::MOVE_COUNT);
      // Never gives moves back when the count is already spent.
      penalty = std::max(0, std::min(left, penaltySetting));
      _counter->decrementCounterValue(LevelCounter::HAS_MOVES, penalty);
    }
    stone->penalti = penalty;
  }
  return explosions;
}

// Walks from the cell next to the exit along the exit's own gravity direction to the edge of the
// board. The direction is read once, so turns in the gravity of the cells passed do not bend the
// walk.
void ClimbController::desproySpawns(GameCell& exit) {
  const Direction* direction = exit.getDirection();
  if (!direction || !_field) return;
  int x = exit.posX() + direction->x();
  int y = exit.posY() + direction->y();
  while (x >= 0 && y >= 0 && x < _field->width() && y < _field->height()) {
    GameCell* cell = _field->getCell(x, y);
    GameCell* climb = climbCellOf(cell);
    if (climb && climb->climb && climb->climb->active && climb->climb->type == ClimbData::TYPE_START) {
      climb->climb->active = false;
      // Takes out the entry of the cell just met; climbCellOf has already been read, so the order
      // here does no harm to `climb`.
      eraseCell(cell);
    }
    // A direction of (0, 0) would never leave this cell, so the walk ends after one look.
    if (direction->x() == 0 && direction->y() == 0) break;
    x += direction->x();
    y += direction->y();
  }
}

// Gives every climber at most one step, retrying the blocked ones in turn. Suppose gravity is (0,
// 1), A stands at (3, 5), B at (3, 4), and the list is A, B. A is blocked by B and waits with
// pause 1; B swaps with the stone at (3, 3) and leaves the list; p wraps to 0 and A is tried
// again, now finding B's old cell free of a climber.
ClimbController::MoveList ClimbController::getMotionStones(const StoneList& climbers) {
  MoveList answer;
  MoveList walk;
  walk.reserve(climbers.size());
  for (const auto& climber : climbers) walk.push_back(std::make_shared<data::ClimbStoneMoveData>(climber));
  std::size_t p = 0;
  while (!walk.empty()) {
    // Erasing a record leaves p on the one that slid into its place, so p is advanced only after a
    // wait and wraps here at the end of the list.
    if (p >= walk.size()) p = 0;
    const auto record = walk[p];
    GameStone& climber = *record->climb;
    GameCell* from = _field->getCell(climber.posX(), climber.posY());
    GameCell* road = from ? getRoadCell(*from, 0) : nullptr;
    // No cell to go to is final for this cycle, unlike a blocked cell, which is tried again.
    if (!road) {
      walk.erase(walk.begin() + static_cast<std::ptrdiff_t>(p));
      continue;
    }
    if (availableMove(*road)) {
      StonePtr displaced = road->getStone();
      walk.erase(walk.begin() + static_cast<std::ptrdiff_t>(p));
      // The stone is not null here, as availableMove refuses a cell without one. A stone with
      // lockCombination costs the climber its step at once, without further attempts.
      if (displaced->lockCombination) continue;
      _field->swap(record->climb, displaced);
      record->move = std::make_shared<stonesComponents::MotionSwap>(nullptr, from, "moved");
      record->stone = displaced;
      record->startX = displaced->posX();
      record->startY = displaced->posY();
      // Clears the count of failed attempts, so that the record handed to ClimbMoveAction does not
      // carry it.
      record->pause = 0;
      answer.push_back(record);
      continue;
    }
    ++record->pause;
    // The ninth failed attempt brings pause to 9 and drops the climber. Each pass either removes a
    // record or raises its pause, so the loop ends even when climbers block each other for good.
    if (record->pause < MAX_PAUSE) {
      ++p;
    } else {
      record->pause = 0;
      walk.erase(walk.begin() + static_cast<std::ptrdiff_t>(p));
    }
  }
  return answer;
}

// Finds the cell one step against gravity, passing over null cells and chests. The recursion
// continues from the cell passed over and uses that cell's direction, so the path follows gravity
// where it turns. Whether the found cell can be entered is left to availableMove.
GameCell* ClimbController::getRoadCell(GameCell& cell, int count) {
  // The first call has count 0 and each cell passed over adds 1, so ten may be skipped and the
  // eleventh returned; passing that one too gives count 11 and ends here. The limit also ends a
  // path whose directions form a loop.
  if (count > MAX_ITERATION) {
    Cc::error("Climb x=" + std::to_string(cell.posX()) + ", y=" + std::to_string(cell.posY()) +
              " cant move Check gravity in edior");
    return nullptr;
  }
  const Direction* fall = cell.getDirection();
  const Direction* back = fall ? Direction::invert(fall) : nullptr;
  if (!back || !_field) return nullptr;
  const int x = cell.posX() + back->x();
  const int y = cell.posY() + back->y();
  if (x < 0 || y < 0 || x >= _field->width() || y >= _field->height()) return nullptr;
  const auto& area = _field->activeArea();
  if (area && !area->contains(x, y)) return nullptr;
  GameCell* next = _field->getCell(x, y);
  if (!next) return nullptr;
  if (next->isNull) {
    // The climbNeighbourOnly setting stops a climber at a null cell, but chests are passed over
    // either way.
    const bool neighbourOnly = _field->levelSource && _field->levelSource->climbNeighbourOnly;
    return neighbourOnly ? nullptr : getRoadCell(*next, count + 1);
  }
  const auto& stone = next->getStone();
  if (stone && stone->stoneType() == StoneType::CHEST) return getRoadCell(*next, count + 1);
  return next;
}

// Another climber blocks the cell even if it is movable, so climbers never change places with each
// other. An EMPTY stone is accepted without being movable.
bool ClimbController::availableMove(GameCell& cell) {
  const auto& area = _field->activeArea();
  if (area && !area->contains(cell.posX(), cell.posY())) return false;
  const auto& stone = cell.getStone();
  // A cell without a stone object has nothing to change places with.
  if (!stone || stone->effect() == StoneEffect::CLIMB) return false;
  return stone->isMovable() || stone->stoneType() == StoneType::EMPTY;
}

// Turns stones already on the board into climbers rather than creating new ones. It uses up the
// list that getSpawnCells filled and empties it, so the cells are not held between calls.
ClimbController::StoneList ClimbController::getSpawnList() {
  StoneList climbers;
  if (!_generator) return climbers;
  const CellList& cells = getSpawnCells();
  for (const auto& cell : cells) {
    if (!_generator->getClimb(cell->posX(), cell->posY())) continue;
    StonePtr stone = cell->getStone();
    if (!stone) continue;
    // Both counters are given the stone twice, once before the effect changes and once after.
    // Moving updateStoneEffect out of the middle would take the stone off the counts in its new
    // state instead of its old one.
    if (_stoneCounter) _stoneCounter->decreaseStoneCounter(*stone);
    _generator->increaseAvailableCounters(stone.get());
    stone->updateStoneEffect(StoneEffect::CLIMB);
    if (_stoneCounter) _stoneCounter->increaseStoneCounter(*stone);
    _generator->decreaseAvailableCounters(stone.get());
    climbers.push_back(stone);
  }
  _spawnCells.clear();
  // A second loop, so that every getClimb question of this call is answered before any period
  // counter is updated.
  for (const auto& stone : climbers) _generator->climbUpdatePeriodCounter(stone->posX(), stone->posY());
  return climbers;
}

// Picks at most one cell for each start in the active field, from the start cell itself and its
// area. A start without a candidate adds none.
const ClimbController::CellList& ClimbController::getSpawnCells() {
  CellList& chosen = _spawnCells;
  chosen.clear();
  if (!_field) return chosen;
  selector::CLIMB_SPAWN_CELLS spawnCells;
  StoneList& starts = _scratchStones;
  starts.clear();
  _field->selectStones(&spawnCells, SelectType::ACTIVE_FIELD, nullptr, starts);
  CellList& plain = _scratchPlain;
  CellList& bonus = _scratchBonus;
  for (const auto& start : starts) {
    plain.clear();
    bonus.clear();
    GameCell* cell = _field->getCell(start->posX(), start->posY());
    if (!cell || !cell->climb) continue;
    pushCell(cell, plain, bonus);
    for (const auto& position : cell->climb->area) {
      if (position) pushCell(_field->getCell(position->x, position->y), plain, bonus);
    }
    // A bonus stone is considered only when the start has no plain one. With two plain candidates
    // and one bonus, the draw is nextInt(2) and the bonus cannot be picked.
    CellList& from = plain.empty() ? bonus : plain;
    if (from.empty()) continue;
    // The draw is made only for a start that has candidates, so an empty one takes no number from
    // the generator. Without a generator the first candidate is used.
    const int index = _random ? _random->nextInt(static_cast<int>(from.size())) : 0;
    chosen.push_back(from[static_cast<std::size_t>(index)]);
  }
  starts.clear();
  plain.clear();
  bonus.clear();
  vantrel::misc::sort::RandomSorter<CellPtr> random(_random);
  vantrel::misc::ArrayUtils::sortArray(chosen, random);
  vantrel::misc::sort::BonusAtTheEndSorter bonusLast;
  // Has to come after the shuffle, which would otherwise mix the bonus cells back among the plain
  // ones.
  vantrel::misc::ArrayUtils::sortArray(chosen, bonusLast);
  return chosen;
}

// Sorts a cell into one of the two candidate lists. A stone whose effect is neither NONE nor a
// regular bonus goes into neither, which leaves the cell out.
void ClimbController::pushCell(GameCell* cell, CellList& plain, CellList& bonus) {
  // An area position off the table names no cell.
  if (!cell) return;
  const GameStone* stone = cell->getStone().get();
  // Also turns away a cell without a stone, so the stone can be read below.
  if (!checkSpawnCell(stone)) return;
  const StoneEffect* effect = stone->effect();
  CellPtr shared = cell->sharedFromThis<GameCell>();
  if (effect == nullptr || effect == StoneEffect::NONE) {
    plain.push_back(std::move(shared));
  } else if (StoneEffect::isRegularBonus(effect)) {
    bonus.push_back(std::move(shared));
  }
}

bool ClimbController::checkSpawnCell(const GameStone* stone) const {
  return stone && !stone->lockCombination && stone->isMovable() && !stone->mark &&
         StoneType::isRegular(stone->stoneType());
}

// Spawns at once instead of waiting for the cycle end. getSpawnList goes through the start cells
// of the whole active field, so climbers may appear at other starts than this one.
void ClimbController::activateCell(GameCell& cell) {
  if (!cell.climb) return;
  cell.climb->active = true;
  // Runs after the cell is made active, so the rebuilt map is made from its new state.
  setupSource();
  StoneList spawned = getSpawnList();
  if (spawned.empty() || !_gameTimeline) return;
  _gameTimeline->addAction(std::make_shared<timeline::actions::view::UpdateStonesAction>(spawned), 0);
  _gameTimeline->addAction(std::make_shared<timeline::actions::view::PlayOnceAnimationAction>(spawned), 0);
}

// Every injected field is marked optional and may stay null, which is why the methods test them
// before use. A field is named both in the metadata text and in a .field() call, and the two names
// have to agree.
INJECT_CLASS(ClimbController, "com.tramlo.vantrel.game.controllers.ClimbController",
             "com.tramlo.vantrel.game.controllers.CycleStartEndMechanicBase",
             R"({"vars":[{"name":"_counter","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_generator","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.generators.GeneratorContainer"},)"
             R"({"name":"_stoneCounter","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.StoneCounter"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_random","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
             R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}],)"
             R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"destroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_counter", &ClimbController::_counter)
    .field("_field", &ClimbController::_field)
    .field("_generator", &ClimbController::_generator)
    .field("_stoneCounter", &ClimbController::_stoneCounter)
    .field("_ed", &ClimbController::_ed)
    .field("_random", &ClimbController::_random)
    .field("_gameTimeline", &ClimbController::_gameTimeline)
    .method("initialise", &ClimbController::initialise)
    .method("destroy", &ClimbController::destroy);

}  // namespace vantrel::game::controllers
