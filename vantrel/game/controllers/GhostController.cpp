/*
 * Keeps the number of ghosts on the active area near the camera's or the level's setting, and
 * moves them around as play goes on. startLevelPlaceGhosts reads the settings and trims or fills
 * the board; after that the cycle end does the work, with doExecuteCycleEnd as the gate and
 * internalExecuteCycleEndMechanic as the step. That step chooses cells first, then hides old
 * ghosts, then shows new ones, and the order matters because the choice looks at where the old
 * ghosts stand. Camera changes, chest events and boss fight events alter the shared flags and
 * counts that the next cycle end reads. initialise and destroy bracket the level, since they also
 * set and restore a class-wide animation flag.
 */
#include "vantrel/game/controllers/GhostController.h"

#include <algorithm>
#include <cmath>

#include "foundation/Value.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/dataSourcesObjs/GhostDataSource.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/GhostTargetConfig.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/controllers/OffPlainSelection.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/GHOST_STONES.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/GHOST_SPAWNS.h"
#include "vantrel/game/stonesComponents/RecordReader.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/GhostSpawnAction.h"
#include "vantrel/game/timeline/actions/view/GhostHideOldAction.h"

namespace vantrel::game::controllers {

using selector::SelectType;

namespace {

bool isGhostGoal(const std::shared_ptr<requirements::LevelRequirement>& goal) {
  return goal && goal->getStone() && *goal->getStone() == StoneType::GHOST->name();
}

// A setting below 0 means nothing sensible: it is reported and read as 0.
int setting(int value, const char* key) {
  if (value >= 0) return value;
  stonesComponents::RecordReader::invalid(std::string("ghost.") + key, foundation::Value(value));
  return 0;
}

}  // namespace

namespace {
// The kept lists' room, handed from a board's controller to the next one's.
template <int N>
struct GhostListTag;
// N keeps the pools of the lists apart. The constructor's take and the destructor's give must use
// the same number for the same member, or the room ends up with another list.
template <int N>
using SpareStones = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, GhostListTag<N>>;
template <int N>
using SpareCells = foundation::memory::SpareVectors<std::shared_ptr<GameCell>, GhostListTag<N>>;
template <int N>
using SpareInts = foundation::memory::SpareVectors<int, GhostListTag<N>>;
}  // namespace

GhostController::GhostController()
    : _teleportingOutGhosts(SpareStones<0>::take()),
      _ghostsScratch(SpareStones<1>::take()),
      _placedScratch(SpareStones<2>::take()),
      _newGhostsAllowedCells(SpareCells<3>::take()),
      _spawnScratch(SpareCells<4>::take()),
      _allowedScratch(SpareCells<5>::take()),
      _weights(SpareInts<6>::take()),
      _targetOf(SpareInts<7>::take()),
      _targetCells(SpareInts<8>::take()),
      _anyGhost(SpareStones<9>::take()) {
  // A spare may be short, or none left: room for a board's worth now, not
  // in the first cycle ends of the level.
  constexpr auto board = static_cast<std::size_t>(FieldTable::DEFAULT_WIDHT) * FieldTable::DEFAULT_HEIGHT;
  for (StoneList* list : {&_teleportingOutGhosts, &_ghostsScratch, &_placedScratch, &_anyGhost})
    if (list->capacity() < board) list->reserve(board);
  for (CellList* list : {&_newGhostsAllowedCells, &_spawnScratch, &_allowedScratch})
    if (list->capacity() < board) list->reserve(board);
}

GhostController::~GhostController() {
  // Listeners are bound to this object, so they have to be off the dispatcher before it goes.
  // After destroy() this call does nothing, because _listening is already false.
  listen(false);
  SpareStones<0>::give(_teleportingOutGhosts);
  SpareStones<1>::give(_ghostsScratch);
  SpareStones<2>::give(_placedScratch);
  SpareCells<3>::give(_newGhostsAllowedCells);
  SpareCells<4>::give(_spawnScratch);
  SpareCells<5>::give(_allowedScratch);
  SpareInts<6>::give(_weights);
  SpareInts<7>::give(_targetOf);
  SpareInts<8>::give(_targetCells);
  SpareStones<9>::give(_anyGhost);
}

selector::cells::GHOST_SPAWNS* GhostController::selectorGhostSpawns() {
  static selector::cells::GHOST_SPAWNS instance;
  return &instance;
}

selector::GHOST_STONES* GhostController::selectorGhosts() {
  static selector::GHOST_STONES instance(0);
  return &instance;
}

// Repeated calls with the same state are ignored, so each handler is registered once at most.
// Without a dispatcher the state stays unchanged.
void GhostController::listen(bool on) {
  if (!_ed || on == _listening) return;
  const foundation::events::EventListener chest(this, &GhostController::chestController_ghostSpawningHandler);
  const foundation::events::EventListener boss(this, &GhostController::bossFight_changedHandler);
  if (on) {
    _ed->addEventListener(CHEST_SPAWNING_GHOST, chest);
    _ed->addEventListener(BOSS_FIGHT_UPDATE, boss);
  } else {
    _ed->removeEventListener(CHEST_SPAWNING_GHOST, chest);
    _ed->removeEventListener(BOSS_FIGHT_UPDATE, boss);
  }
  _listening = on;
}

void GhostController::initialise() {
  _previousBossAiMovesCount = 0;
  _ghostsOnNextCamerasCount = 0;
  // Put back when this level ends: a headless copy made during play
  // leaves the playing level's value as it found it.
  if (!_deathAnimationSaved) _deathAnimationBefore = IS_DEATH_ANIMATION_ENABLED;
  _deathAnimationSaved = true;
  IS_DEATH_ANIMATION_ENABLED = true;
  // A level with a ghost among its requirements turns the death animation off; one such goal is
  // enough.
  if (_pBuilderDO)
    for (const auto& goal : _pBuilderDO->requirements)
      if (isGhostGoal(goal)) IS_DEATH_ANIMATION_ENABLED = false;
  // The template is dropped here and built again by the first spawnGhostAt.
  _fakeGhostStone.reset();
  _ghostTemplateWanted = true;
  // relocateGhostsHideOld stamps this EMPTY stone over the ghosts it hides and refuses to work
  // while it is null, so initialise must come before the first cycle end.
  nullStone = std::make_shared<GameStone>(StoneType::EMPTY, 0, 0);
  // The spawn cells' sort, a board's cells at most, takes its room now
  // rather than at the level's first spawn.
  constexpr auto board = static_cast<std::size_t>(FieldTable::DEFAULT_WIDHT) * FieldTable::DEFAULT_HEIGHT;
  SortScratch<std::shared_ptr<GameCell>>& scratch = sortScratch<std::shared_ptr<GameCell>>();
  if (scratch.order.capacity() < board) scratch.order.reserve(board);
  if (scratch.sorted.capacity() < board) scratch.sorted.reserve(board);
  // The constructor reserves only the stone and cell lists; the int lists used for weighting get
  // their room here.
  for (std::vector<int>* list : {&_weights, &_targetOf, &_targetCells})
    if (list->capacity() < board) list->reserve(board);
  listen(true);
}

void GhostController::destroy() {
  listen(false);
  // The flag is class-wide: it goes back to what it was before this level.
  if (_deathAnimationSaved) IS_DEATH_ANIMATION_ENABLED = _deathAnimationBefore;
  _deathAnimationSaved = false;
}

// Recomputes the flag from the boss fight's active goals alone, replacing what initialise derived
// from the level's requirements. It is set to true first, so a ghost goal that is no longer active
// stops counting.
void GhostController::bossFight_changedHandler(foundation::events::Event&) {
  if (!_bossFight) return;
  IS_DEATH_ANIMATION_ENABLED = true;
  for (const auto& goal : _bossFight->active())
    if (isGhostGoal(goal)) IS_DEATH_ANIMATION_ENABLED = false;
}

// Enables the cycle-end work even for a level whose own setting is 0. The period restarts only
// when no ghost is present; otherwise the running period is kept.
void GhostController::chestController_ghostSpawningHandler(foundation::events::Event&) {
  if (isNoGhostsOnField()) periodCounterReset();
  _canExecute = true;
}

// Without a level counter each count reads as 0, so limits then behave as if nothing had been
// destroyed and no move made.
int GhostController::counterValue(const char* key) const { return _levelCounter ? _levelCounter->getValue(key) : 0; }

// Moves of the player and of the boss AI both advance the period.
int GhostController::movesMade() const {
  return counterValue(LevelCounter::MOVE_COUNT) + counterValue(LevelCounter::AI_MOVE_COUNT);
}

GhostController::StoneList GhostController::ghostsOnActiveArea() {
  StoneList ghosts;
  ghostsOnActiveArea(ghosts);
  return ghosts;
}

// Fills and returns the caller's list, so kept lists can be reused without a new allocation.
GhostController::StoneList& GhostController::ghostsOnActiveArea(StoneList& ghosts) {
  ghosts.clear();
  // A ghost has rules of its own, so no plain stone is one: only the few
  // other stones of the board are asked.
  if (_gameField) OffPlainSelection::selectActive(*_gameField->table(), *selectorGhosts(), ghosts, "GhostController: ghosts");
  return ghosts;
}

GhostController::CellList GhostController::spawnCellsOnActiveArea() {
  CellList cells;
  fillSpawnCells(cells);
  return cells;
}

void GhostController::fillSpawnCells(CellList& cells) {
  cells.clear();
  if (_gameField) _gameField->selectCells(selectorGhostSpawns(), SelectType::ACTIVE_FIELD, nullptr, cells);
}

// Puts a level 1 ghost on the cell through the shared template stone. Null means that nothing was
// placed, and callers count only the stones they get back.
std::shared_ptr<GameStone> GhostController::spawnGhostAt(int x, int y) {
  if (!_gameField || !_ghostTemplateWanted) return nullptr;
  if (!_fakeGhostStone) {
    _fakeGhostStone = foundation::memory::makeRecycled<GameStone>(StoneType::GHOST, 0, 0);
    _fakeGhostStone->setLevel(1);
  }
  GameStonePtr ghost = _gameField->manualStoneUpdate(x, y, *_fakeGhostStone, true);
  if (!ghost) return nullptr;
  // The new stone starts without a mark or an effect, whatever the replaced stone left behind.
  ghost->mark = false;
  ghost->effect(StoneEffect::NONE);
  return ghost;
}

void GhostController::readLevelSettings() {
  // The level's description reaches the level's objects through the
  // builder's input.
  std::shared_ptr<dataSourcesObjs::GhostDataSource> data = _pBuilderDO ? _pBuilderDO->ghostData : nullptr;
  // Targets are cleared before the data check, so a level without ghost data does not keep those
  // of an earlier read.
  _targets.clear();
  if (!data) {
    _levelOnFieldCount = _settingLevelCount = _levelPeriod = 0;
    return;
  }
  _levelOnFieldCount = setting(data->onFieldCount, "onFieldCount");
  _settingLevelCount = setting(data->levelCount, "levelCount");
  _levelPeriod = setting(data->period, "period");
  _targets = data->targets;
}

// Camera values win only when they are above 0. With a level count of 3, a camera value of 0
// leaves 3 and a camera value of 5 gives 5; the period works the same way. Needs readLevelSettings
// to have run, as the level's values are the fallback.
void GhostController::getSettingsFromCurrentCamera() {
  _settingOnFieldCount = _levelOnFieldCount;
  _settingPeriod = _levelPeriod;
  if (_cameraController) {
    if (const auto& camera = _cameraController->getCurrentCamera()) {
      if (camera->ghostOnFieldCount() > 0) _settingOnFieldCount = camera->ghostOnFieldCount();
      if (camera->ghostPeriod() > 0) _settingPeriod = camera->ghostPeriod();
      // Refilling an empty field depends on this count, so it is taken again whenever the settings
      // are read for a camera.
      _spawCellsCount = static_cast<int>(spawnCellsOnActiveArea().size());
    }
  }
  _ghostsOnNextCamerasCount = getFutureCamerasGhostsCount();
}

// Counts the ghosts that wait in the areas of the coming cameras. They are set against the level's
// total, so that ghosts spawned now do not use up the share of those still to come.
int GhostController::getFutureCamerasGhostsCount() {
  if (!_cameraController || !_gameField) return 0;
  std::shared_ptr<camera::CameraController::CameraList> next = _cameraController->getNextCameras();
  if (!next) return 0;
  const selector::Area* active = _gameField->activeArea().get();
  StoneList counted;
  for (const auto& camera : *next) {
    if (!camera) continue;
    std::shared_ptr<selector::Area> area = _cameraController->createCameraArea(camera->posX(), camera->posY());
    StoneList ghosts;
    _gameField->selectStones(selectorGhosts(), SelectType::ALL_FIELD, area.get(), ghosts);
    for (const auto& ghost : ghosts) {
      // A coming area may overlap the active one; ghosts standing there are already counted as
      // being on the field.
      if (active && active->contains(ghost->posX(), ghost->posY())) continue;
      // Coming areas may overlap each other as well, and a ghost seen by two cameras must count
      // once.
      if (std::find(counted.begin(), counted.end(), ghost) == counted.end()) counted.push_back(ghost);
    }
  }
  return static_cast<int>(counted.size());
}

// Brings the active area to the set count before play, either by taking surplus ghosts off or by
// adding missing ones. No actions are queued for these changes.
void GhostController::startLevelPlaceGhosts() {
  readLevelSettings();
  getSettingsFromCurrentCamera();
  if (!_gameField) return;
  CellList cells = spawnCellsOnActiveArea();
  _spawCellsCount = static_cast<int>(cells.size());
  StoneList ghosts = ghostsOnActiveArea();
  _canExecute = _settingOnFieldCount > 0;
  // With a setting of 0 this branch runs for each board and goes through all ghosts of the active
  // area.
  if (static_cast<int>(ghosts.size()) >= _settingOnFieldCount) {
    StoneList first;
    StoneList higher;
    for (const auto& ghost : ghosts) (ghost->getLevel() <= 1 ? first : higher).push_back(ghost);
    GameStone placeholder(StoneType::RANDOM, 0, 0);
    int total = static_cast<int>(ghosts.size());
    while (total > _settingOnFieldCount) {
      // Level 1 ghosts go first, and higher ones only when those run out. Example: three of level
      // 1, two higher and a setting of 1 replace the three and then one of the two. The list
      // picked here is never empty, because total covers both lists.
      StoneList& from = first.empty() ? higher : first;
      const int index = _random ? _random->nextInt(static_cast<int>(from.size())) : 0;
      // Copied out before the erase, which would otherwise end the life of the pointer that is
      // needed for the position.
      GameStonePtr ghost = from[static_cast<std::size_t>(index)];
      from.erase(from.begin() + index);
      --total;
      if (GameStonePtr stone = _gameField->manualStoneUpdate(ghost->posX(), ghost->posY(), placeholder, true)) {
        stone->mark = false;
        stone->effect(StoneEffect::NONE);
      }
    }
    return;
  }
  // Cells with ghosts are left out and the rest shuffled, so the level start picks places at
  // random without regard to the targets.
  CellList allowed = filterAllowedCells(cells, true, true);
  int count = static_cast<int>(ghosts.size());
  for (const auto& cell : allowed) {
    if (count >= _settingOnFieldCount) break;
    // A failed placement does not count, and the next cell is tried instead.
    if (spawnGhostAt(cell->posX(), cell->posY())) ++count;
  }
}

GhostController::CellList GhostController::filterAllowedCells(const CellList& cells, bool excludeCellsWithGhosts,
                                                              bool doShuffle) {
  CellList kept;
  filterAllowedCellsInto(cells, excludeCellsWithGhosts, doShuffle, kept);
  return kept;
}

// Keeps the order of the input unless a shuffle is asked for. Stones with lockCombination and
// ghosts above level 1 always rule their cell out. A level 1 ghost does so only with
// excludeCellsWithGhosts, since a relocation may hide it and use the cell again.
void GhostController::filterAllowedCellsInto(const CellList& cells, bool excludeCellsWithGhosts, bool doShuffle,
                                             CellList& kept) {
  kept.clear();
  for (const auto& cell : cells) {
    if (!cell) continue;
    if (const GameStonePtr& stone = cell->getStone()) {
      if (stone->lockCombination) continue;
      const bool ghost = stone->stoneType() == StoneType::GHOST;
      if (ghost && excludeCellsWithGhosts) continue;
      if (ghost && stone->getLevel() > 1) continue;
    }
    if (!cell->isAvailableForGhost()) continue;
    kept.push_back(cell);
  }
  if (doShuffle) vantrel::misc::ArrayUtils::shuffleArray(kept, _random);
}

// Scales the target priority by the inverse of the target's share of the matched cells, so a
// target with few cells is not drowned out by one with many. With 2 of 8 cells the factor is 4,
// with 6 of 8 it is about 1.33, and a sole target gets 1. Adding 0.5 before the floor rounds to
// the nearest integer. targetCells must be at least 1.
int GhostController::targetWeight(int targetCells, int totalTargetCells) {
  const float factor = static_cast<float>(
      1.0 / (static_cast<double>(targetCells) / static_cast<double>(totalTargetCells)));
  const float product = factor * static_cast<float>(PRIOR_TARGET_PLACE);
  return static_cast<int>(std::floor(static_cast<double>(product) + 0.5));
}

// Orders the candidates by weight: cells that hold a ghost, cells that match a target and plain
// cells each get their own. Two passes are needed because a target's weight depends on how many
// cells it matched in total.
void GhostController::sortGhostCellsWithPriorities(CellList& cells) {
  vantrel::misc::ArrayUtils::shuffleArray(cells, _random);
  std::vector<int>& weights = _weights;
  std::vector<int>& targetOf = _targetOf;
  std::vector<int>& targetCells = _targetCells;
  // The kept lists still hold the values of the last call, so assign resets both their size and
  // their content.
  weights.assign(cells.size(), PRIOR_SIMPLE_PLACE);
  targetOf.assign(cells.size(), -1);
  targetCells.assign(_targets.size(), 0);
  int totalTargetCells = 0;
  CellList forward;
  bool forwardRead = false;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    GameCell& cell = *cells[i];
    const GameStonePtr& stone = cell.getStone();
    if (stone && stone->stoneType() == StoneType::GHOST) {
      weights[i] = PRIOR_SAME_PLACE;
      continue;
    }
    // The first matching target claims the cell, so the order of _targets decides when several
    // match.
    for (std::size_t t = 0; t < _targets.size(); ++t) {
      if (!_targets[t]->matchCellAndStone(cell, stone.get())) continue;
      if (_targets[t]->isMuseRoad()) {
        // The forward cells are fetched once, and only when a muse road target matches a cell at
        // all.
        if (!forwardRead) {
          forward = getMotionForwardCells();
          forwardRead = true;
        }
        // Such a cell keeps the plain weight, and later targets are not tried for it.
        if (std::find(forward.begin(), forward.end(), cells[i]) == forward.end()) break;
      }
      weights[i] = PRIOR_TARGET_PLACE;
      targetOf[i] = static_cast<int>(t);
      ++targetCells[t];
      ++totalTargetCells;
      break;
    }
  }
  // Each cell with a target index was counted for that target in the first pass, so the divisor is
  // never 0 here.
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (targetOf[i] >= 0)
      weights[i] = targetWeight(targetCells[static_cast<std::size_t>(targetOf[i])], totalTargetCells);
  sortRandomlyWithPriority(cells, weights, _random);
}

// Must run before relocateGhostsHideOld. While the old ghosts still stand, their cells are
// recognised and get the weight for the same place; once blanked they would pass as ordinary
// cells.
void GhostController::getAvaliableCells() {
  // Kept lists, swapped in: the earlier cells go once the new ones are
  // chosen, as the assignment let them go.
  fillSpawnCells(_spawnScratch);
  filterAllowedCellsInto(_spawnScratch, false, false, _allowedScratch);
  _spawnScratch.clear();
  _newGhostsAllowedCells.swap(_allowedScratch);
  _allowedScratch.clear();
  sortGhostCellsWithPriorities(_newGhostsAllowedCells);
}

// Replaces the movable ghosts of the active area with blanks and queues one hide action for all of
// them. The result tells whether there is something to wait for before new ghosts appear.
bool GhostController::relocateGhostsHideOld() {
  _lastRemovedGhostsCount = 0;
  _teleportingOutGhosts.clear();
  _teleportingOutCompleted = 0;
  if (!_gameField || !nullStone) return false;
  for (const auto& ghost : ghostsOnActiveArea(_ghostsScratch)) {
    // Ghosts under lockCombination and those above level 1 stay where they are, and
    // relocateGhostsShowNew then counts them as being on the field.
    if (ghost->lockCombination || ghost->getLevel() > 1) continue;
    placeTouched(ghost->posX(), ghost->posY());
    if (GameStonePtr blank = _gameField->manualStoneUpdate(ghost->posX(), ghost->posY(), *nullStone)) {
      _teleportingOutGhosts.push_back(blank);
      ++_lastRemovedGhostsCount;
    }
  }
  _ghostsScratch.clear();
  if (_teleportingOutGhosts.empty()) return false;
  if (_timeline)
    _timeline->addAction(foundation::memory::makeRecycled<timeline::actions::view::GhostHideOldAction>(_teleportingOutGhosts), 0);
  return true;
}

// Spawns ghosts on the cells chosen before, in their sorted order, until one of the limits is
// reached. Returns whether at least one was placed. The chosen cells are used up by the call.
bool GhostController::relocateGhostsShowNew(int maximumGhostsToAdd, float spawnDelay) {
  // 0 stands for the field setting, so no ghost is added when that is 0 as well.
  const int maximum = maximumGhostsToAdd == 0 ? _settingOnFieldCount : maximumGhostsToAdd;
  // Taken after the hiding step, so only the ghosts that stayed are included.
  const int onField = static_cast<int>(ghostsOnActiveArea(_ghostsScratch).size());
  _ghostsScratch.clear();
  const int destroyed = counterValue(COUNTER_KEY_LEVEL_COUNT);
  StoneList& placed = _placedScratch;
  placed.clear();
  // A field setting of 0 sets no limit by field count; the maximum alone bounds the loop then.
  if (_settingOnFieldCount <= 0 || onField < _settingOnFieldCount) {
    for (const auto& cell : _newGhostsAllowedCells) {
      const int count = static_cast<int>(placed.size());
      if (count >= maximum) break;
      // Destroyed, present, newly placed and waiting ghosts together may not pass the level's
      // total. Example: a total of 10 with 6 destroyed, 1 on the field and 2 waiting gives 9, so
      // one ghost is placed; the sum is then 10 and the loop stops. A total of 0 means no limit.
      if (_settingLevelCount > 0 && destroyed + onField + count + _ghostsOnNextCamerasCount >= _settingLevelCount) break;
      // A ghost that stayed (not hidden at this cycle end) keeps its cell: a
      // second ghost cannot be placed on it.
      if (const GameStonePtr& stone = cell->getStone(); stone && stone->stoneType() == StoneType::GHOST) continue;
      placeTouched(cell->posX(), cell->posY());
      GameStonePtr ghost = spawnGhostAt(cell->posX(), cell->posY());
      if (!ghost) continue;
      // A mirrored ghost is turned into one whose mirroring is already complete.
      if (ghost->mirrored) {
        ghost->mirrored = false;
        ghost->mirrorComplete = true;
      }
      placed.push_back(ghost);
      // With a setting of 4 and 1 ghost that stayed, the loop ends after the third placement.
      if (_settingOnFieldCount > 0 && onField + static_cast<int>(placed.size()) >= _settingOnFieldCount) break;
    }
  }
  const bool spawned = !placed.empty();
  if (spawned && _timeline)
    _timeline->addAction(foundation::memory::makeRecycled<timeline::actions::GhostSpawnAction>(placed), spawnDelay);
  placed.clear();
  relocateCompleted();
  return spawned;
}

// Called just before a relocation replaces the stone at that place. Any missing link on the way to
// the fall controller makes it do nothing.
void GhostController::placeTouched(int x, int y) const {
  if (_timeline && _timeline->factory && _timeline->factory->fallController)
    _timeline->factory->fallController->placeTouched(x, y);
}

// Also releases the cells, so each relocation has to choose anew instead of working with places
// that play has changed since.
void GhostController::relocateCompleted() {
  _teleportingOutGhosts.clear();
  _newGhostsAllowedCells.clear();
}

// Ghosts inside the previous camera's area that the active area no longer covers. Without an
// active area all of the previous camera's ghosts count as left behind.
GhostController::StoneList GhostController::getOutsidersGhosts() {
  StoneList outsiders;
  if (!_cameraController || !_gameField) return outsiders;
  std::shared_ptr<camera::CameraItem> previous = _cameraController->getPreviousCamera();
  if (!previous) return outsiders;
  std::shared_ptr<selector::Area> area = _cameraController->createCameraArea(previous->posX(), previous->posY());
  StoneList ghosts;
  _gameField->selectStones(selectorGhosts(), SelectType::ALL_FIELD, area.get(), ghosts);
  const selector::Area* active = _gameField->activeArea().get();
  for (const auto& ghost : ghosts)
    if (!active || !active->contains(ghost->posX(), ghost->posY())) outsiders.push_back(ghost);
  return outsiders;
}

void GhostController::relocateGhostsAfterCameraMoved() {
  StoneList outsiders = getOutsidersGhosts();
  // Ghosts already in the new view keep their cells, because none of them is hidden on this path.
  _newGhostsAllowedCells = filterAllowedCells(spawnCellsOnActiveArea(), true, false);
  sortGhostCellsWithPriorities(_newGhostsAllowedCells);
  if (outsiders.empty()) {
    relocateCompleted();
    return;
  }
  // As many ghosts are asked for as were left behind. The count is at least 1 here, so it cannot
  // be mistaken for the 0 that selects the field setting.
  _teleportingOutGhosts = outsiders;
  _teleportingOutCompleted = static_cast<int>(outsiders.size());
  relocateGhostsShowNew(_teleportingOutCompleted, 0);
}

// Example: a total of 10 with 3 on the field, 2 waiting and 5 destroyed leaves 0, so no further
// ghost is allowed. A total of 0 always allows one.
bool GhostController::isNewGhostAllowed(int onFieldCount) {
  if (_settingLevelCount == 0) return true;
  return _settingLevelCount - onFieldCount - _ghostsOnNextCamerasCount - counterValue(COUNTER_KEY_LEVEL_COUNT) > 0;
}

void GhostController::periodCounterReset() { _periodStartUserMoves = movesMade(); }

bool GhostController::isPeriodCompleted() {
  // A period below 1 never completes. With a period of 3 started at move 4, it completes at move
  // 7.
  return _settingPeriod >= 1 && movesMade() - _periodStartUserMoves >= _settingPeriod;
}

// A missing field or table counts as having no ghosts. The result list is emptied again, so the
// controller does not hold on to the found stone.
bool GhostController::isNoGhostsOnField() {
  // Asked at every cycle end of a ghost level: the first ghost found answers.
  static selector::GHOST_STONES firstGhost(1);
  if (!_gameField || !_gameField->table()) return true;
  _anyGhost.clear();
  OffPlainSelection::selectActive(*_gameField->table(), firstGhost, _anyGhost, "GhostController: ghosts");
  const bool none = _anyGhost.empty();
  _anyGhost.clear();
  return none;
}

// The motion controller gives plain pointers; they are turned into shared ones so that they can be
// compared with the entries of a cell list.
GhostController::CellList GhostController::getMotionForwardCells() {
  CellList cells;
  if (!_motionController) return cells;
  for (GameCell* cell : _motionController->getForwardCells())
    if (cell) cells.push_back(cell->sharedFromThis<GameCell>());
  return cells;
}

bool GhostController::isNeedCheckAfterBossAIMove() {
  return counterValue(LevelCounter::AI_MOVE_COUNT) > _previousBossAiMovesCount;
}

void GhostController::cameraIsChanging() { _cameraIsChanging = true; }

void GhostController::cameraWasChanged() {
  // Lifts the block set by cameraIsChanging and leaves the relocation itself to the next cycle
  // end; only the settings are read at once.
  _cameraIsChanging = false;
  _needUpdateAfterCameraMove = true;
  getSettingsFromCurrentCamera();
}

// Has a side effect that the following step relies on: it records whether this is a cascade end,
// and only then may standing ghosts be hidden. While the camera moves nothing runs and that record
// stays as it was.
bool GhostController::doExecuteCycleEnd(const std::string& reason, int /*levelState*/) {
  if (_cameraIsChanging) return false;
  _canRelocateGhosts = reason == CASCADE_END;
  // _canExecute comes from a field setting above 0 or from a chest event; without it only
  // _executeCycleEnd lets the step run.
  if (!_executeCycleEnd && !_canExecute) return false;
  return _executeCycleEnd || _needUpdateAfterCameraMove || isNeedCheckAfterBossAIMove() || isNoGhostsOnField();
}

std::string GhostController::internalExecuteCycleEndMechanic() {
  _endNamed = true;
  // A camera move takes the whole cycle end for itself: the period starts afresh in the new view
  // and the ordinary relocation waits for a later call.
  if (_needUpdateAfterCameraMove) {
    _endNamed = false;
    _needUpdateAfterCameraMove = false;
    periodCounterReset();
    relocateGhostsAfterCameraMoved();
    return CONTINUE;
  }
  // Ghosts on the field are left out of this sum because the refill below requires that there are
  // none. A total of 10 with 7 destroyed and 3 waiting leaves 0, which is no room.
  const bool roomLeft =
      _settingLevelCount == 0 ||
      _settingLevelCount - _ghostsOnNextCamerasCount - counterValue(COUNTER_KEY_LEVEL_COUNT) >= 1;
  // An empty field is refilled without waiting for the period. The board search stands last, so it
  // is done only when the cheaper conditions hold.
  const bool refill = _settingOnFieldCount >= 1 && _spawCellsCount >= 1 && !_forceExecuted && roomLeft &&
                      isNoGhostsOnField();
  if (!isPeriodCompleted() && !refill) {
    _forceExecuted = false;
    return NONE;
  }
  // A refill restarts the period too, so the new ghosts get a full period before they move.
  periodCounterReset();
  getAvaliableCells();
  // Outside a cascade end the old ghosts stay, and the next step can only add to them.
  const bool hidden = _canRelocateGhosts && relocateGhostsHideOld();
  // Without a field setting, as many ghosts come back as were last hidden, which keeps their
  // number steady. The delay gives the hiding time to play, and is dropped when nothing was
  // hidden.
  const bool shown = relocateGhostsShowNew(_settingOnFieldCount == 0 ? _lastRemovedGhostsCount : 0,
                                           hidden ? HIDE_OLD_DELAY : 0.0f);
  _forceExecuted = false;
  // CONTINUE is returned only when ghosts were hidden or placed; with neither there is nothing to
  // go on with.
  return hidden || shown ? CONTINUE : NONE;
}

INJECT_CLASS(GhostController, "com.tramlo.vantrel.game.controllers.GhostController",
    "com.tramlo.vantrel.game.controllers.CycleStartEndMechanicBase",
    R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
    R"({"name":"_injector","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"inject.Injector"},)"
    R"({"name":"_gameField","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_exploder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.Exploder"},)"
    R"({"name":"_cameraController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.camera.CameraController"},)"
    R"({"name":"_levelCounter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_motionController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.motion.MotionController"},)"
    R"({"name":"_pBuilderDO","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
    R"({"name":"_bossFight","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController"},)"
    R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
    R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}],)"
    R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null},)"
    R"({"name":"destroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_ed", &GhostController::_ed)
    .field("_injector", &GhostController::_injector)
    .field("_gameField", &GhostController::_gameField)
    .field("_exploder", &GhostController::_exploder)
    .field("_cameraController", &GhostController::_cameraController)
    .field("_levelCounter", &GhostController::_levelCounter)
    .field("_motionController", &GhostController::_motionController)
    .field("_pBuilderDO", &GhostController::_pBuilderDO)
    .field("_bossFight", &GhostController::_bossFight)
    .field("_random", &GhostController::_random)
    .field("_timeline", &GhostController::_timeline)
    .method("initialise", &GhostController::initialise)
    .method("destroy", &GhostController::destroy);

}  // namespace vantrel::game::controllers
