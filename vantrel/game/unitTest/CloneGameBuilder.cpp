#include "vantrel/game/unitTest/CloneGameBuilder.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <typeinfo>

#include "foundation/Cc.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/FieldBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/admin/unitTest/FieldBuilderUnitTest.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/CloneStonePathFinder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/cloneField/CloneGame.h"
#include "vantrel/game/cloneField/GameTimelineClone.h"
#include "vantrel/game/controllers/CellColorController.h"
#include "vantrel/game/controllers/ClimbController.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/controllers/SandController.h"
#include "vantrel/game/controllers/WaterController.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/controllers/SwipeBonusController.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/generators/MathRandomStone.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/CHEST_STONE.h"
#include "vantrel/game/selector/cells/ALL_CELLS_ABS.h"
#include "vantrel/game/stonesComponents/ChestData.h"
#include "vantrel/game/stonesComponents/ChestDataItem.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/stonesComponents/RemovedColorIndexes.h"
#include "vantrel/game/stones/MotionStoneInfo.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/unitTest/behaviorPatterns/CombinationData.h"

namespace vantrel::game::unitTest {

namespace {

constexpr const char* CHANNEL = "CloneGameBuilder";

selector::cells::ALL_CELLS_ABS& selector() {
  static selector::cells::ALL_CELLS_ABS all;
  return all;
}

void copyArea(selector::Area& to, const selector::Area& from) {
  to.setTo(from.posX(), from.posY(), from.boundsX(), from.boundsY());
  to.setInTo(from.inX(), from.inY(), from.inBoundsX(), from.inBoundsY());
}

#if defined(M3_ALIGN_CHECK) || defined(M3_TRIAL_START_CHECK)
// One value an alignment writes on a copy's cell or stone, by name.
struct PrintValue {
  const char* name;
  std::uint64_t value;
};

// What an alignment writes on the copy's cell at the real cell's place,
// appended to the list. Without the stones' last moves where a second
// alignment would answer them otherwise than the first (a stone it put back
// in place points back to where it stood; aligned again it stands still).
void copyValues(const GameField& copy, const GameCell& real, bool lastMoves, std::vector<PrintValue>& out) {
  auto address = [](const void* p) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)); };
#define M3_V(e) out.push_back({#e, static_cast<std::uint64_t>(e)})
#define M3_P(e) out.push_back({#e, address(e)})
  const GameCell* c = copy.getCell(real.posX(), real.posY());
  M3_P(c);
  if (c == nullptr) return;
  M3_V(c->isNull); M3_V(c->iceLevel); M3_V(c->lockFall); M3_V(c->puddleLevel); M3_P(c->cellColor);
  M3_V(c->inkLevel); M3_V(c->inkCounter); M3_V(c->destroyFromSquare); M3_V(c->platformUnion);
  M3_V(c->ghostSpawn); M3_V(c->mirror); M3_V(c->blockEmptyFall); M3_V(c->spawnInARow);
  M3_V(c->avaliableForPrimaryMove); M3_V(c->spawnLocked); M3_V(c->chestSpawnLocked); M3_P(c->dropData.get());
  M3_V(c->clinchId); M3_V(c->isRuneEscape); M3_V(c->activePoster); M3_V(c->platformEmpty);
  M3_V(c->conveyorEmpty); M3_V(c->isClone); M3_V(c->teleportInId); M3_V(c->teleportOutId);
  M3_P(c->getDirection()); M3_P(c->columnData.get()); M3_P(c->motionData.get()); M3_P(c->climb.get());
  M3_V(c->roadType); M3_V(std::bit_cast<std::uint64_t>(c->platformRotation));
  // The shared parts' contents, which the short alignments take only on the
  // cells that hold them; cells by place.
  auto place = [](const GameCell* cell) {
    return cell == nullptr ? ~std::uint64_t{0}
                           : (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell->posX())) << 32) |
                                 static_cast<std::uint32_t>(cell->posY());
  };
  if (const stonesComponents::MotionData* m = c->motionData.get()) {
    M3_V(m->subType); M3_V(m->locked); M3_V(m->lockPortalIn); M3_V(m->motionType); M3_V(m->id);
    M3_V(m->keyCount); M3_P(m->portalPivot); M3_V(m->neighbour);
    for (const GameCell* cell : m->roadCells) M3_V(place(cell));
  }
  if (const stonesComponents::ClimbData* k = c->climb.get()) {
    M3_V(k->type); M3_V(bool(k->visible)); M3_V(k->hide); M3_V(k->active); M3_V(k->showExplosion);
    M3_V(k->area.size());
  }
  if (const stonesComponents::ColumnData* column = c->columnData.get()) {
    M3_V(column->desroyed); M3_P(column->direction); M3_V(column->color); M3_V(column->cells.size());
    for (const auto& [cell, health] : column->cells) {
      M3_V(place(cell)); M3_V(health);
    }
  }
  const GameStone* t = c->getStone().get();
  M3_P(t);
  if (t == nullptr) return;
  M3_V(t->mark); M3_V(t->netLevel); M3_V(t->amberLevel); M3_V(t->sandLevel); M3_V(t->inkElementLevel);
  M3_V(t->destructibleSwipe); M3_V(t->allowedMove); M3_V(t->isDetermined); M3_V(t->mirrored);
  M3_P(t->flowerColors.get()); M3_P(t->effect()); M3_P(t->stoneType()); M3_P(t->getInfo());
  M3_V(t->usedKeys); M3_V(t->hornCounter); M3_V(t->inkwellCounter); M3_P(t->spawnCellColor);
  M3_V(t->destroyFromSquare); M3_V(t->silentExplode); M3_V(t->lockCombination); M3_V(bool(t->lastStepMove));
  M3_V(t->skipInBonusSelector); M3_V(t->lockFall); M3_V(t->lockExplode); M3_V(t->duplicate);
  M3_V(t->mirrorComplete); M3_V(t->mirrorCopy); M3_V(t->mirrorSpawn); M3_V(t->destroyBlockers);
  M3_V(t->isClone); M3_P(t->duplicateStone.get()); M3_P(t->counterEffect);
  M3_P(lastMoves ? t->lastMove : nullptr);
  M3_V(t->posX()); M3_V(t->posY()); M3_V(t->internalLevel()); M3_V(t->getLevel());
  M3_P(t->removedColorIndexes.get()); M3_P(t->getStoneType()); M3_P(t->getInfo()->realEffect());
  M3_V(t->flyEffects.size()); M3_V(t->listPrepareEffects.size()); M3_V(t->hasRegularRules());
  M3_P(t->chestData.get());
  if (const stonesComponents::RemovedColorIndexes* removed = t->removedColorIndexes.get())
    for (const auto& entry : removed->entries()) {
      M3_V(entry.index); M3_V(entry.pending); M3_P(entry.stone.lock().get());
    }
  // A motion stone's way along its road.
  if (const auto* motion = dynamic_cast<const stones::MotionStoneInfo*>(t->getInfo())) {
    M3_V(motion->id); M3_V(motion->created); M3_V(motion->isMoving); M3_V(motion->inPortal);
    M3_V(motion->lockCount); M3_V(motion->swapIndex); M3_V(motion->swaps.size()); M3_V(motion->neighbour);
    M3_V(motion->finished); M3_V(motion->currentIndex);
    for (const GameCell* cell : motion->roadCells) M3_V(place(cell));
  }
  // A chest's contents: what its openings read. The drop's stones are the
  // copy's own twins: by kind, effect and level.
  if (const stonesComponents::ChestData* chest = t->chestData.get()) {
    M3_V(chest->levelCount); M3_V(chest->cycleCount); M3_V(chest->minSpawn); M3_V(chest->flowerRandom);
    M3_V(chest->destroyed); M3_V(chest->cycle); M3_V(chest->items.size());
    for (const auto& item : chest->items) {
      M3_P(item.get());
      if (!item) continue;
      M3_V(item->chance); M3_V(item->count); M3_V(item->level); M3_V(item->needCount); M3_V(item->spawnedCount);
    }
    M3_V(chest->drop != nullptr);
    if (chest->drop)
      for (const auto& [item, stone] : *chest->drop) {
        M3_V(std::find(chest->items.begin(), chest->items.end(), item) - chest->items.begin());
        M3_V(stone != nullptr);
        if (!stone) continue;
        M3_P(stone->stoneType()); M3_P(stone->effect()); M3_V(stone->internalLevel());
      }
  }
#undef M3_V
#undef M3_P
}

// The state a controller's copyStateFrom takes, as far as its readers show
// it: the copy's controller holds the level's.
bool samePlace(const GameCell* a, const GameCell* b) {
  return a == nullptr || b == nullptr ? a == b : a->posX() == b->posX() && a->posY() == b->posY();
}
bool samePlaces(const std::vector<GameCell*>& a, const std::vector<GameCell*>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), samePlace);
}
bool sameState(const ScoreController& own, const ScoreController& real) {
  return own.getScores() == real.getScores() && own.getScoresCombo() == real.getScoresCombo() &&
         own.getCombo() == real.getCombo();
}
bool sameState(const controllers::CellColorController& own, const controllers::CellColorController& real) {
  return own.getLastClolor() == real.getLastClolor();
}
bool sameState(const controllers::InkController& own, const controllers::InkController& real) {
  return own.canExecute() == real.canExecute() && own.inkElementCount() == real.inkElementCount();
}
bool sameState(const controllers::SandController& own, const controllers::SandController& real) {
  return own.canExecute() == real.canExecute() && own.sandCount() == real.sandCount() &&
         own.sandDestroyed() == real.sandDestroyed();
}
bool sameState(const controllers::WaterController& own, const controllers::WaterController& real) {
  return own.canExecute() == real.canExecute() && own.waterCount() == real.waterCount() &&
         own.waterDestroyed() == real.waterDestroyed();
}
bool sameState(const controllers::MirrorController& own, const controllers::MirrorController& real) {
  return own.canExecute() == real.canExecute() && samePlaces(own.mirrors(), real.mirrors());
}
bool sameState(const controllers::ClimbController& own, const controllers::ClimbController& real) {
  return own.canExecute() == real.canExecute() &&
         std::equal(own.cells().begin(), own.cells().end(), real.cells().begin(), real.cells().end(),
                    [](const auto& a, const auto& b) {
                      return samePlace(a.first, b.first) && samePlace(a.second, b.second);
                    });
}
bool sameState(const controllers::PosterController& own, const controllers::PosterController& real) {
  if (own.numPostersForWin() != real.numPostersForWin() || own.addedSum() != real.addedSum() ||
      own.allPosters().size() != real.allPosters().size())
    return false;
  for (std::size_t i = 0; i < own.allPosters().size(); ++i) {
    const auto& a = *own.allPosters()[i];
    const auto& b = *real.allPosters()[i];
    if (a.health() != b.health() || !samePlace(a.cellTopLeft(), b.cellTopLeft()) ||
        !samePlace(a.cellBottomRight(), b.cellBottomRight()))
      return false;
  }
  return true;
}

// What an alignment writes on the copy's cells and stones, as one number.
std::uint64_t copyPrint(const GameField& copy, const std::vector<GameCell*>& cells, bool lastMoves = true) {
  static thread_local std::vector<PrintValue> values;
  std::uint64_t print = 1469598103934665603ull;
  for (const GameCell* real : cells) {
    values.clear();
    copyValues(copy, *real, lastMoves, values);
    for (const PrintValue& v : values) print = (print ^ v.value) * 1099511628211ull;
  }
  return print;
}
#endif

}  // namespace

CloneGameBuilder::CloneGameBuilder() = default;

CloneGameBuilder::~CloneGameBuilder() {
  if (_game) _game->stop();
}

void CloneGameBuilder::start() {
  if (_game || _destroyed || _injector == nullptr || _builderDO == nullptr) return;
  _game = std::make_shared<cloneField::CloneGame>(_injector, std::make_shared<admin::unitTest::FieldBuilderUnitTest>(),
                                                  CompleteCallback(this, &CloneGameBuilder::createCombinationDataComplete));
  // The board builder keeps the level being played in class-wide fields
  // that the in-game shuffle reads: the copy's build must leave them.
  const auto random = FieldBuilder::_randomGenerator;
  const std::int32_t analyticsLevel = FieldBuilder::_levelForAnalytics;
  struct Restore {
    std::shared_ptr<generators::RandomGenerator> random;
    std::int32_t level;
    ~Restore() {
      FieldBuilder::_randomGenerator = random;
      FieldBuilder::_levelForAnalytics = level;
    }
  } restore{random, analyticsLevel};
  _game->startTest(0, _builderDO, {}, _builderDO->loseStreak, true, true);
  _cloneField = _game->getField();
  _cloneRandom = _game->getRandom();
  _cloneTimeline = _game->getTimeline();
  _game->onDeferredStart(foundation::Callback<bool()>(this, &CloneGameBuilder::deferredStart));
  _chestController = _game->getChestController();
  _plainChests = _chestController != nullptr && typeid(*_chestController) == typeid(controllers::ChestController);
  _cloneTimeline->setTimeLine(_timeline);
  _selectCache.reserve(static_cast<std::size_t>(_field->width() * _field->height()));
  _freshCache.reserve(_selectCache.capacity());
}

void CloneGameBuilder::startCreateCombinationData(const std::shared_ptr<Combination>& combination) {
  play(combination, _filedRun ? 1 : 0);
}

void CloneGameBuilder::startFiledCombinationData(const std::shared_ptr<Combination>& combination) {
  struct Filed {
    bool& on;
    explicit Filed(bool& flag) : on(flag) { on = true; }
    ~Filed() { on = false; }
  } filed(_filedRun);
  // Through the virtual entry, which a stand-in builder may replace.
  startCreateCombinationData(combination);
}

void CloneGameBuilder::play(const std::shared_ptr<Combination>& combination, std::uint64_t ownChanges) {
  if (!_active || !_game || !combination || combination->stone() == nullptr) return;
  GameStone* first = combination->stone();
  // A board changed since the move was listed: the move is not on it any
  // more; it plays as a move that made nothing.
  if (_field->getStone(first->posX(), first->posY()).get() != first) {
    // As a trial's result, reused with its counters once the receiver has
    // let them go.
    if (_none && _none.use_count() == 1) {
      _none->combination = combination;
      _none->combinations.clear();
      _none->explodedStones.clear();
    } else {
      _none = std::make_shared<behaviorPatterns::CombinationData>(combination,
                                                                  behaviorPatterns::CombinationData::CombinationList());
    }
    if (_none->levelCounter && _none->levelCounter.use_count() == 1)
      _none->levelCounter->applyCopy(*_counter, false);
    else
      _none->levelCounter = _counter->copy();
    if (_completeCallback) _completeCallback(_none);
    return;
  }
  GameStone* second = nullptr;
  if (combination->direction() != nullptr)
    second = _field->getStoneNear(first->posX(), first->posY(), combination->direction(),
                                  selector::SelectType::ACTIVE_FIELD)
                 .get();
  const bool owed = _followOwed;
  _followOwed = false;
  _startDropped = false;
  // The copy stands as the last alignment left it: a filed swap aligns it
  // as it starts, which for one left to the copy's step is there.
  if (owed && _filedRun && first->stoneType() != StoneType::ICE_CREAM && first->stoneType() != StoneType::SWIPE &&
      canFollowLater()) {
    playUnaligned(combination, first, second, ownChanges);
    return;
  }
  // Otherwise here, as the analysis start would have; the trial takes the
  // copy as in line.
  const bool aligned = owed ? follow() : realign(ownChanges);
  if (owed && aligned) ++_alignmentsSkipped;
  if (!aligned) {
    // Logged by the alignment. The move has no result: the caller hears
    // so, rather than waiting for one that never comes.
    if (_completeCallback) _completeCallback(nullptr);
    return;
  }
#ifdef M3_ALIGN_CHECK
  // The test build stops a trial whose alignment left the copy's mechanics
  // as the last trial did.
  if (!_mirrorsTaken) {
    std::fprintf(stderr, "CloneGameBuilder: a trial started on mechanics no alignment mirrored\n");
    std::abort();
  }
#endif
  _game->readResults(_readResults);
  // From here the trial writes the copy.
  _inLine = false;
  _copyAligned = false;
  // Most trials find every chest with its drops drawn: the walk would draw none.
  const bool drawsDrops = chestsAwaitDrops();
  if (drawsDrops) {
    _chestController->updateChests();
  } else {
#ifdef M3_ALIGN_CHECK
    // The test build walks the copy's chests and checks none waits.
    static selector::CHEST_STONE chests;
    static thread_local std::vector<GameStone*> found;
    found.clear();
    _cloneField->table()->selectStones(&chests, selector::SelectType::ALL_FIELD, nullptr, found);
    for (const GameStone* chest : found)
      if (chest->chestData && !chest->chestData->drop) {
        std::fprintf(stderr, "CloneGameBuilder: a chest of the copy waited for its drops\n");
        std::abort();
      }
#endif
  }
  _cloneTimeline->resetTest();
  _cloneTimeline->addJugger();
  // Taken once the copy holds the level's clock (the hold counts).
  // A trial whose chests drew their drops first wrote the copy before its
  // journal: its marks are not the whole of its writes.
  _trialFromAligned = _useShortcuts && _timeline != nullptr && !drawsDrops;
  if (_trialFromAligned) {
    _trialFrom = _timeline->changes();
    _trialOwn = ownChanges;
  }
  // A trial filed on the level's timeline starts in the copy's next step,
  // which most trials that the player's move stops never reach.
  if (_filedRun && _useShortcuts && _cloneTimeline->clocked() && _game->deferStart(combination, first, second)) {
#ifdef M3_TRIAL_START_CHECK
    _deferredPrint = deferredPrint();
#endif
    return;
  }
  _game->startCreateCombinationData(combination, first, second);
}

void CloneGameBuilder::playUnaligned(const std::shared_ptr<Combination>& combination, GameStone* first,
                                     GameStone* second, std::uint64_t ownChanges) {
#ifdef M3_TRIAL_START_CHECK
  // The test build aligns here as well, as the analysis start and this
  // trial would have (with the chests' draws), and the trial's start stops
  // unless its own alignment leaves the copy alike, the level unchanged.
  if (!follow()) {
    std::fprintf(stderr, "CloneGameBuilder: a copy taken as alignable at a trial's filing was not\n");
    std::abort();
  }
  if (chestsAwaitDrops()) _chestController->updateChests();
#endif
  _game->readResults(_readResults);
  _inLine = false;
  _copyAligned = false;
  _cloneTimeline->resetTest();
  _cloneTimeline->addJugger();
  // The schedule's clear and the clock's hold write no cell: the copy still
  // stands as its last alignment left it.
  _copyChanges = _cloneTimeline->changes();
#ifdef M3_TRIAL_START_CHECK
  _filedPrint = alignedPrint();
  _filedModel = _timeline->modelChanges();
#endif
  // Until the start's chest draws tell otherwise; a start stopped before it
  // runs leaves the copy unwritten.
  _trialFromAligned = _timeline != nullptr;
  _trialFrom = _trialFromAligned ? _timeline->changes() : 0;
  _trialOwn = ownChanges;
  _alignAtStart = true;
  if (!_cloneTimeline->clocked() || !_game->deferStart(combination, first, second, false)) {
    // Off the display clock it starts at once, aligned first.
    _alignAtStart = false;
    if (alignForStart()) _game->startCreateCombinationData(combination, first, second);
    return;
  }
#ifdef M3_TRIAL_START_CHECK
  _deferredPrint = deferredPrint();
#endif
}

bool CloneGameBuilder::deferredStart() {
#ifdef M3_TRIAL_START_CHECK
  checkDeferred("a deferred trial start");
#endif
  if (_startDropped) {
    _startDropped = false;
    return false;
  }
  if (!_alignAtStart) return true;
  _alignAtStart = false;
  return alignForStart();
}

void CloneGameBuilder::alignPending() {
  if (_followOwed) follow();
  if (!_alignAtStart || !_game || !_game->startPending()) return;
#ifdef M3_TRIAL_START_CHECK
  checkDeferred("a write of the real board before a deferred trial start");
#endif
  _alignAtStart = false;
  // A failed one ended the trial without a result: its start must not run.
  if (!alignForStart()) {
    _startDropped = true;
    return;
  }
#ifdef M3_TRIAL_START_CHECK
  // The start finds the copy as this alignment left it.
  _deferredPrint = deferredPrint();
#endif
}

bool CloneGameBuilder::alignForStart() {
  // Nothing wrote the copy since it was filed (the test build's print says
  // so); the level's clock has been held since.
  _copyAligned = true;
#if defined(M3_TRIAL_START_CHECK) && defined(M3_ALIGN_CHECK)
  // The copy's mechanics still hold what the level's held at the filing.
  for (const auto& held : _mirrorsHeld)
    if (!held()) {
      std::fprintf(stderr, "CloneGameBuilder: the level's mechanics moved between a trial's filing and its start\n");
      std::abort();
    }
#endif
  const bool aligned = follow();
  _inLine = false;
  _copyAligned = false;
  if (!aligned) {
    // Logged by the alignment; the trial has no result.
    _trialFromAligned = false;
    _cloneTimeline->removeJugger();
    if (_completeCallback) _completeCallback(nullptr);
    return false;
  }
  // A trial whose chests drew their drops first wrote the copy before its
  // journal: its marks are not the whole of its writes.
  if (chestsAwaitDrops()) {
    _chestController->updateChests();
    _trialFromAligned = false;
  }
  ++_alignmentsSkipped;
#ifdef M3_TRIAL_START_CHECK
  if (alignedPrint() != _filedPrint) {
    std::fprintf(stderr, "CloneGameBuilder: a trial's start aligned the copy otherwise than its filing would have\n");
    std::abort();
  }
  const GameStonePtr& one = _cloneField->getStone(_game->pendingAt(0), _game->pendingAt(1));
  if (one && one->stoneType() == StoneType::SWIPE) {
    std::fprintf(stderr, "CloneGameBuilder: a trial started unaligned on a swipe\n");
    std::abort();
  }
#endif
  return true;
}

#ifdef M3_TRIAL_START_CHECK
std::uint64_t CloneGameBuilder::alignedPrint() const {
  std::uint64_t print = copyPrint(*_cloneField, _cloneCells);
  const FieldTable* table = _field->table();
  const auto count = [this](const auto& key) { return static_cast<std::uint64_t>(_counter->getValue(key)); };
  // What an alignment takes besides the cells: the random streams (as their
  // next draws), the area, the counters.
  for (const generators::MathRandomStone* stream : {_random->seedRandom.get(), _random->seedStonesRandom.get()}) {
    generators::MathRandomStone probe;
    probe.applyFrom(*stream);
    for (int i = 0; i < 4; ++i) print = (print ^ static_cast<std::uint64_t>(probe.nextInt(1 << 30))) * 1099511628211ull;
  }
  if (const auto& area = _field->activeArea())
    for (const int v : {area->posX(), area->posY(), area->boundsX(), area->boundsY()})
      print = (print ^ static_cast<std::uint64_t>(v)) * 1099511628211ull;
  for (const std::uint64_t v : {std::uint64_t{table != nullptr ? table->cellWrites() : 0},
                                count(LevelCounter::SCORES), count(LevelCounter::MOVE_COUNT),
                                std::uint64_t{_game->countersTaken()}, std::uint64_t{_mirrorsTaken}})
    print = (print ^ v) * 1099511628211ull;
  return print;
}

std::uint64_t CloneGameBuilder::deferredPrint() const {
  const timeline::GameTimeline& copy = *_cloneTimeline;
  // By the copy's own cells: the real ones may be gone when a level's end
  // stops its analysis.
  std::uint64_t print = copyPrint(*_cloneField, _cloneCells);
  const std::uint64_t frame = static_cast<std::uint64_t>(copy.currentFrame());
  for (const std::uint64_t v : {frame, copy.changes(), std::uint64_t{copy.isTimelineEmpty()},
                                std::uint64_t{copy.cycleStarted()}})
    print = (print ^ v) * 1099511628211ull;
  return print;
}

void CloneGameBuilder::checkDeferred(const char* what) const {
  if (deferredPrint() == _deferredPrint) return;
  std::fprintf(stderr, "CloneGameBuilder: %s found the copy or its timeline changed since the trial was filed\n",
               what);
  std::abort();
}

#endif

void CloneGameBuilder::destroy() {
  _active = false;
  _inLine = false;
  _copyAligned = false;
  _trialFromAligned = false;
  _followOwed = false;
  _alignAtStart = false;
  _startDropped = false;
  _destroyed = true;
  // The opponent shares this builder and may stop its analysis afterwards.
  if (_game) _game->stop();
  _game = nullptr;
}

void CloneGameBuilder::resetCreateCombinationData() {
  // Between trials the copy stands as the last alignment left it, and the
  // reset puts back no stone; a trial started from it wrote it only where
  // its board noted (the alignment that follows reads those slots too).
  // A trial whose start still waits for the copy's step wrote nothing.
  const bool pending = _game && _game->startPending();
#ifdef M3_TRIAL_START_CHECK
  if (pending) checkDeferred("an abort of a deferred trial start");
#endif
  const bool unwritten = _copyAligned || (_game && _trialFromAligned && (pending || _game->trialNoted()));
  _followOwed = false;
  _alignAtStart = false;
  _startDropped = false;
  _active = false;
  _inLine = false;
  _copyAligned = false;
  _trialFromAligned = false;
  if (!_game) return;
  _game->reset();
  _cloneTimeline->removeJugger();
  if (unwritten) {
    _copyAligned = true;
    _copyChanges = _cloneTimeline->changes();
  }
}

void CloneGameBuilder::createCombinationDataComplete(DataPtr data) {
  // The level's timeline, held while the trial played, counted only the end
  // of the filed run that started it (before the hold is given back, which
  // counts too): the real board is as the trial found it.
  const bool boardStill = _trialFromAligned && _timeline != nullptr && _timeline->held() &&
                          _timeline->changes() == _trialFrom + _trialOwn;
  _trialFromAligned = false;
  _game->resetCellStones();
  _cloneTimeline->resetTest();
  _cloneTimeline->removeJugger();
  // Only the copy's cascade-complete event brings the result, and its
  // timeline counts one change of its own once that dispatch returns.
  if (alignAfterTrial(boardStill)) ++_copyChanges;
  if (_completeCallback) _completeCallback(std::move(data));
}

bool CloneGameBuilder::alignAfterTrial(bool boardStill) {
  if (!boardStill || !_game || !_game->touchable() || !selectionKept() || !realBoardUnwritten())
    return configure();
  _inLine = false;
  alignShared();
  if (!_game->alignTouched(_selectCache, _cloneCells, *_counter)) return configure();
  startRealJournal();
  // Nothing reads the copy's mechanics before the next trial's alignment,
  // which mirrors them.
  finishAlignment(false);
  ++_alignmentsShortened;
#ifdef M3_ALIGN_CHECK
  checkShortened("a trial");
#endif
  return true;
}

#ifdef M3_ALIGN_CHECK
void CloneGameBuilder::checkShortened(const char* what) {
  // Into kept lists: a warm trial still allocates nothing.
  static thread_local std::vector<PrintValue> before;
  static thread_local std::vector<std::size_t> starts;
  static thread_local std::vector<PrintValue> after;
  const Direction* still = Direction::getDirection(0, 0);
  static thread_local std::vector<std::uint8_t> reached;
  reached.assign(_selectCache.size(), 0);
  for (const std::uint32_t i : _game->touchedCells()) reached[i] = 1;
  before.clear();
  starts.clear();
  for (std::size_t i = 0; i < _selectCache.size(); ++i) {
    starts.push_back(before.size());
    copyValues(*_cloneField, *_selectCache[i], false, before);
    const GameCell* copy = _cloneCells[i];
    if (!reached[i] && copy->getStone() && copy->getStone()->lastMove != still) {
      std::fprintf(stderr, "CloneGameBuilder: after %s, a stone of a cell not aligned has moved\n", what);
      std::abort();
    }
  }
  starts.push_back(before.size());
  // What the short way answers for the whole copy may only err towards the
  // walks that look again.
  const bool motionStones = _game->alignedMotionStones();
  const bool teleports = _game->alignedTeleports();
  const bool waitingChests = _game->alignedWaitingChests();
  // The full alignment takes the counters that a short one after a trial
  // leaves to the next trial's alignment: that stays to be checked.
  const bool countersTaken = _game->countersTaken();
  const bool mirrorsTaken = _mirrorsTaken;
  if (!configureFully()) {
    std::fprintf(stderr, "CloneGameBuilder: a copy aligned after %s did not align in full\n", what);
    std::abort();
  }
  if ((_game->alignedMotionStones() && !motionStones) || (_game->alignedTeleports() && !teleports) ||
      (_game->alignedWaitingChests() && !waitingChests)) {
    std::fprintf(stderr,
                 "CloneGameBuilder: after %s, the copy was taken to hold no motion stone, teleport or waiting chest "
                 "it held\n",
                 what);
    std::abort();
  }
  for (std::size_t i = 0; i < _selectCache.size(); ++i) {
    after.clear();
    copyValues(*_cloneField, *_selectCache[i], false, after);
    const std::size_t from = starts[i];
    const std::size_t size = starts[i + 1] - from;
    for (std::size_t k = 0; k < std::max(size, after.size()); ++k) {
      if (k < size && k < after.size() && before[from + k].value == after[k].value) continue;
      std::fprintf(stderr,
                   "CloneGameBuilder: after %s, a cell not aligned was written (%d,%d): %s was %llu, "
                   "aligned %llu\n",
                   what, _selectCache[i]->posX(), _selectCache[i]->posY(), k < after.size() ? after[k].name : "?",
                   k < size ? static_cast<unsigned long long>(before[from + k].value) : 0ull,
                   k < after.size() ? static_cast<unsigned long long>(after[k].value) : 0ull);
      std::abort();
    }
  }
  _game->countersTaken(countersTaken);
  _mirrorsTaken = mirrorsTaken;
}
#endif

bool CloneGameBuilder::realBoardUnwritten() const {
  // Every cell's stone and every stone's kind, effect and position mark the
  // real board's copy (on cells bound to it); the rest of a stone or cell is
  // written in play only by the timeline's actions, whose count told.
  const FieldTable* table = _field->table();
  return _realBound && table != nullptr && CompactBoard::unlinkedHolders() == 0 &&
         table->compactBoard().bound(*table) && table->compactBoard().epoch() == _realMarks;
}

bool CloneGameBuilder::alignable() {
  if (_field->width() != _cloneField->width() || _field->height() != _cloneField->height()) {
    Cc::errorch(CHANNEL, "The board copy is " + std::to_string(_cloneField->width()) + "x" +
                             std::to_string(_cloneField->height()) + ", the board " + std::to_string(_field->width()) +
                             "x" + std::to_string(_field->height()) + "; no analysis");
    return false;
  }
  _cloneCells.clear();
  // The board's own look-up, inline (the field's forwards to it).
  const FieldTable* cloneTable = _cloneField->table();
  for (GameCell* real : _selectCache) {
    GameCell* clone = cloneTable != nullptr ? cloneTable->getCell(real->posX(), real->posY())
                                            : _cloneField->getCell(real->posX(), real->posY());
    _cloneCells.push_back(clone);
    if (!real->getStone() || clone == nullptr || !clone->getStone()) {
      Cc::errorch(CHANNEL, "No stone on the cell " + std::to_string(real->posX()) + "," + std::to_string(real->posY()) +
                               (real->getStone() ? " of the board copy" : " of the board") + "; no analysis");
      return false;
    }
  }
  return true;
}

void CloneGameBuilder::alignShared() {
  _cloneField->player = _field->player;
  _cloneRandom->seedRandom->applyFrom(*_random->seedRandom);
  _cloneRandom->seedStonesRandom->applyFrom(*_random->seedStonesRandom);
  const auto& area = _field->activeArea();
  if (area && _cloneField->activeArea()) copyArea(*_cloneField->activeArea(), *area);
}

bool CloneGameBuilder::selectionKept() const {
  const FieldTable* table = _field->table();
  const FieldTable* copyTable = _cloneField->table();
  if (!_selectionKept || table == nullptr || table != _keptTable || copyTable != _keptCopyTable ||
      table->cellWrites() != _keptWrites || copyTable->cellWrites() != _keptCopyWrites)
    return false;
  const selector::Area* area = table->activeArea().get();
  // A cell moves only with a write into its table (a platform puts it in
  // its new place), so the places still match; a stone on every cell of
  // both boards, the rest of what alignable asks, is the alignment's own
  // first look at each cell.
  return area != nullptr && area->posX() == _keptArea[0] && area->posY() == _keptArea[1] &&
         area->boundsX() == _keptArea[2] && area->boundsY() == _keptArea[3];
}

bool CloneGameBuilder::selectionReplaced() {
  // Only the real table had cells written (a platform carried some): the
  // copy's cells stand, and when the board's selection names the same places
  // the copy's cells at them are the kept ones. The slots whose cell changed
  // are rebound, and so marked, by the sync that binds them.
  const FieldTable* table = _field->table();
  const FieldTable* copyTable = _cloneField->table();
  if (!_selectionKept || table == nullptr || table != _keptTable || copyTable != _keptCopyTable ||
      copyTable->cellWrites() != _keptCopyWrites)
    return false;
  const selector::Area* area = table->activeArea().get();
  if (area == nullptr || area->posX() != _keptArea[0] || area->posY() != _keptArea[1] ||
      area->boundsX() != _keptArea[2] || area->boundsY() != _keptArea[3])
    return false;
  // The selection walks the same places while the table and its areas stand;
  // it named a cell at each of them, so it names every one that still holds
  // a cell.
  if (!_keptEveryPlace) return false;
  const std::size_t count = _cloneCells.size();
  _freshCache.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const GameCell* copy = _cloneCells[i];
    GameCell* real = table->getCell(copy->posX(), copy->posY());
    if (real == nullptr || !real->getStone()) return false;
    _freshCache.push_back(real);
  }
  // Its marks read first, the rebound slots among them.
  _field->table()->compactBoard().sync(*_field->table());
#ifdef M3_ALIGN_CHECK
  // The test build selects afresh and checks it found the same cells, and
  // that each changed cell's slot is marked.
  static thread_local std::vector<GameCell*> fresh;
  fresh.clear();
  _field->table()->selectCells(&selector(), selector::SelectType::ACTIVE_FIELD, nullptr, fresh);
  if (fresh != _freshCache) {
    std::fprintf(stderr, "CloneGameBuilder: a selection taken by the kept places was not the board's\n");
    std::abort();
  }
  const CompactBoard& board = _field->table()->compactBoard();
  for (std::size_t i = 0; i < count; ++i) {
    const GameCell* real = _freshCache[i];
    if (real != _selectCache[i] && board.bound(*_field->table()) &&
        (board.writtenRow(real->posY()) & (std::uint64_t{1} << real->posX())) == 0) {
      std::fprintf(stderr, "CloneGameBuilder: a cell written into the board left its slot unmarked\n");
      std::abort();
    }
  }
#endif
  _selectCache.swap(_freshCache);
  return true;
}

void CloneGameBuilder::keepSelection() {
  const FieldTable* table = _field->table();
  const FieldTable* copyTable = _cloneField->table();
  const selector::Area* area = table != nullptr ? table->activeArea().get() : nullptr;
  _selectionKept = _useShortcuts && copyTable != nullptr && area != nullptr;
  if (!_selectionKept) return;
  _keptTable = table;
  _keptCopyTable = copyTable;
  _keptWrites = table->cellWrites();
  _keptCopyWrites = copyTable->cellWrites();
  _keptArea[0] = area->posX();
  _keptArea[1] = area->posY();
  _keptArea[2] = area->boundsX();
  _keptArea[3] = area->boundsY();
}

bool CloneGameBuilder::configure() { return configureFully(); }

bool CloneGameBuilder::canFollowLater() const {
  if (!_useShortcuts || !_game || !_copyAligned || !_realBound || !_cellsWholeCopy || !_game->touchable() ||
      _cloneTimeline == nullptr || _timeline == nullptr || _cloneTimeline->changes() != _copyChanges)
    return false;
  const FieldTable* table = _field->table();
  if (table == nullptr || CompactBoard::unlinkedHolders() != 0 || !table->compactBoard().bound(*table) ||
      !selectionKept())
    return false;
  // The alignment's own failures: a cell without a stone.
  for (const GameCell* real : _selectCache)
    if (!real->getStone()) return false;
  for (const GameCell* copy : _cloneCells)
    if (!copy->getStone()) return false;
  return true;
}

bool CloneGameBuilder::follow() {
  if (!_game) return false;
  _followOwed = false;
  const bool aligned = _copyAligned;
  _inLine = false;
  _copyAligned = false;
  if (aligned && alignWritten()) return true;
  return configureFully();
}

bool CloneGameBuilder::alignWritten() {
  // The copy as the last alignment left it (no trial since, its timeline's
  // count unchanged), on the same cells of both
  // tables, and every slot the real board's writers marked since then in its
  // written slots (its cells bound throughout, no stone with two holders).
  if (!_useShortcuts || !_realBound || !_game->touchable() || _cloneTimeline == nullptr ||
      _cloneTimeline->changes() != _copyChanges)
    return false;
  FieldTable* table = _field->table();
  if (table == nullptr || CompactBoard::unlinkedHolders() != 0) return false;
  const bool kept = selectionKept();
  if (!kept && !selectionReplaced()) return false;
  if (!table->compactBoard().bound(*table)) return false;
  if (!_game->alignWritten(_selectCache, _cloneCells, *_counter, table->compactBoard(), kept)) return false;
  if (!kept) keepSelection();
  alignShared();
  startRealJournal();
  finishAlignment();
  ++_alignmentsFollowed;
#ifdef M3_ALIGN_CHECK
  checkShortened("a real move");
#endif
  return true;
}

bool CloneGameBuilder::configureFully() {
  if (!_game) return false;
  _followOwed = false;
  _inLine = false;
  _copyAligned = false;
  if (!selectionKept()) {
    _selectionKept = false;
    _game->forgetPlaces();
    _selectCache.clear();
    if (_field->table() != nullptr)
      _field->table()->selectCells(&selector(), selector::SelectType::ACTIVE_FIELD, nullptr, _selectCache);
    const std::size_t walked = _selectCache.size();
    std::erase(_selectCache, nullptr);
    _keptEveryPlace = _selectCache.size() == walked;
    if (!alignable()) return false;
    keepSelection();
    _cellsWholeCopy = false;
    if (_cloneField->table() != nullptr) {
      _copyCells.clear();
      _cloneField->table()->selectCells(&selector(), selector::SelectType::ALL_FIELD, nullptr, _copyCells);
      std::erase(_copyCells, nullptr);
      _cellsWholeCopy = _copyCells == _cloneCells;
    }
  } else {
#ifdef M3_ALIGN_CHECK
    // The test build selects afresh as well and checks it found the same
    // cells, and the copy's at their places; into kept lists, so that a warm
    // trial still allocates nothing.
    static thread_local std::vector<GameCell*> fresh;
    static thread_local std::vector<GameCell*> freshClones;
    fresh.clear();
    freshClones.clear();
    _field->table()->selectCells(&selector(), selector::SelectType::ACTIVE_FIELD, nullptr, fresh);
    std::erase(fresh, nullptr);
    for (const GameCell* real : fresh) freshClones.push_back(_cloneField->table()->getCell(real->posX(), real->posY()));
    bool placed = true;
    for (const GameCell* clone : freshClones) placed = placed && clone != nullptr;
    for (std::size_t i = 0; placed && i < fresh.size(); ++i)
      placed = freshClones[i]->posX() == fresh[i]->posX() && freshClones[i]->posY() == fresh[i]->posY();
    if (fresh != _selectCache || freshClones != _cloneCells || !placed) {
      std::fprintf(stderr, "CloneGameBuilder: a kept selection was out of date\n");
      std::abort();
    }
#endif
  }
  alignShared();
  // The copy takes the counters' values; the real ones stay untouched.
  if (!_game->configure(_selectCache, _cloneCells, *_counter)) {
    // A cell without a stone: logged by alignable, which finds it again;
    // the next alignment selects afresh.
    _selectionKept = false;
    alignable();
    return false;
  }
  startRealJournal();
  finishAlignment();
  return true;
}

void CloneGameBuilder::startRealJournal() {
  // The real board's own writers' count, for the alignments after trials,
  // and its written slots, for the next alignment of this copy.
  FieldTable* table = _field->table();
  // Its marks read first: the search's sync then moves no count, and the
  // next alignment sees only the slots written from here on.
  if (table != nullptr) table->compactBoard().sync(*table);
  _realBound = table != nullptr && table->compactBoard().bound(*table);
  if (!_realBound) return;
  table->compactBoard().clearWritten();
  _realMarks = table->compactBoard().epoch();
}

[[gnu::always_inline]] inline void CloneGameBuilder::finishAlignment(bool mirrors) {
  if (_copySwipeBonus == nullptr) {
    // Singletons of the copy's context: looked up once, the lookups cost.
    inject::Injector& copy = *_game->injector();
    _copySwipeBonus = copy.getInstance<controllers::SwipeBonusController>().get();
    _copyMotion = copy.getInstance<core::controllers::motion::MotionController>().get();
    _copyPathfinder = copy.getInstance<AbstractStonePathfinder>().get();
    _copyCloneFinder = dynamic_cast<CloneStonePathFinder*>(_copyPathfinder);
  }
  _copySwipeBonus->resetListsClone();
  updateMotionStones();
  // Every cell of the copy was just aligned, none a teleport: the rebuild
  // need not walk them again to see it.
  if (_copyCloneFinder != nullptr && _cellsWholeCopy && !_game->alignedTeleports())
    _copyCloneFinder->alignedWithoutTeleports();
  _copyPathfinder->buildTeleportsDirections();
  if (mirrors)
    mirrorControllers();
  else
    _mirrorsTaken = false;
  if (_timeline != nullptr && _cloneTimeline != nullptr) {
    _inLine = true;
    _copyAligned = true;
    _levelChanges = _timeline->changes();
    _levelModel = _timeline->modelChanges();
    _copyChanges = _cloneTimeline->changes();
  }
}

bool CloneGameBuilder::realign(std::uint64_t ownChanges) {
  // Between two trial moves of one analysis the board usually stands still;
  // an alignment then finds the copy as the last one left it. The random
  // streams, the player, the area, the counters and the mechanics' state
  // may change without the board's count (the opponent's picks draw from
  // the level's stream, a score is added outside the timeline), so they are
  // taken every time.
  if (!_useShortcuts || !_inLine || _cloneTimeline->changes() != _copyChanges ||
      (_timeline->changes() != _levelChanges + ownChanges && !onlyCascadeEndSince(ownChanges)))
    return followBetweenTrials(ownChanges);
  alignShared();
  _game->retake(*_counter);
  mirrorControllers();
#ifdef M3_ALIGN_CHECK
  // The test build checks that the copy's mechanics hold the level's state,
  // then aligns in full as well and checks that it changed nothing of what
  // the short way left.
  for (const auto& held : _mirrorsHeld)
    if (!held()) {
      std::fprintf(stderr, "CloneGameBuilder: a copy's controller taken as in line was not\n");
      std::abort();
    }
  const std::uint64_t kept = copyPrint(*_cloneField, _selectCache);
  // Whether the short way took the counters stays for the trial to check.
  const bool countersTaken = _game->countersTaken();
  const bool mirrorsTaken = _mirrorsTaken;
  if (!configure() || copyPrint(*_cloneField, _selectCache) != kept) {
    std::fprintf(stderr, "CloneGameBuilder: a copy taken as in line was not\n");
    std::abort();
  }
  _game->countersTaken(countersTaken);
  _mirrorsTaken = mirrorsTaken;
#endif
  ++_alignmentsSkipped;
  return true;
}

bool CloneGameBuilder::followBetweenTrials(std::uint64_t ownChanges) {
  // The level's board played on between two of the analysis's own trials
  // (its timeline counted more than the filed run): the copy still stands
  // as the last alignment left it, and the real board's marks name the
  // slots written since, as at the analysis start. Only the analysis's
  // filed trials take it: a caller that writes the boards itself between
  // trials aligns in full.
  if (ownChanges != 0 && _copyAligned) {
    _inLine = false;
    _copyAligned = false;
    if (alignWritten()) {
      ++_alignmentsBetweenTrials;
      return true;
    }
  }
  return configure();
}

bool CloneGameBuilder::onlyCascadeEndSince(std::uint64_t ownChanges) {
  // The analysis aligns the copy in the cycle end. What counts after it
  // there, before its first trial, is the end's own tail: views, which only
  // present, and the cascade-complete event, whose listeners only look at a
  // board in play.
  const std::uint64_t model = _timeline->modelChanges();
  return _timeline->cascadeEndFrom() == _levelModel && _timeline->cascadeEndTo() == _levelModel + 2 &&
         model == _levelModel + 2 + ownChanges && _field->isLevelEnd() == 0;
}

void CloneGameBuilder::updateMotionStones() {
  // Most levels have no motion stones: the whole-board walk would find
  // none again.
  const bool none = _cellsWholeCopy && _copyMotion->motions().empty() && !_game->alignedMotionStones();
  if (!none) {
    _copyMotion->updateMotionStones();
    return;
  }
#ifdef M3_ALIGN_CHECK
  // The test build walks the copy as well and checks it found none.
  _copyMotion->updateMotionStones();
  if (!_copyMotion->motions().empty()) {
    std::fprintf(stderr, "CloneGameBuilder: the copy held motion stones\n");
    std::abort();
  }
#endif
}

bool CloneGameBuilder::chestsAwaitDrops() const {
  // Nothing has written the copy since the alignment that looked.
  return !_plainChests || !_cellsWholeCopy || _game->alignedWaitingChests();
}

template <class C>
void CloneGameBuilder::findMirror(inject::Injector& copy) {
  const auto type = inject::reflection::classOf<C>();
  if (!_injector->hasMapping(type) || !copy.hasMapping(type)) return;
  C* real = _injector->getInstance<C>().get();
  C* own = copy.getInstance<C>().get();
  if (real == nullptr || own == nullptr || real == own) return;
  _mirrors.emplace_back([real, own] { own->copyStateFrom(*real); });
#ifdef M3_ALIGN_CHECK
  _mirrorsHeld.emplace_back([real, own] { return sameState(*own, *real); });
#endif
}

void CloneGameBuilder::mirrorControllers() {
  // The mechanics keep state of their own that the explosions read; the
  // copy's controllers take the level's, for the controllers the level has.
  // Looked up once: the lookups allocate.
  if (!_mirrorsFound) {
    _mirrorsFound = true;
    inject::Injector& copy = *_game->injector();
    findMirror<controllers::CellColorController>(copy);
    findMirror<controllers::InkController>(copy);
    findMirror<controllers::SandController>(copy);
    findMirror<controllers::WaterController>(copy);
    findMirror<controllers::MirrorController>(copy);
    findMirror<controllers::ClimbController>(copy);
    findMirror<controllers::PosterController>(copy);
    findMirror<ScoreController>(copy);
  }
  for (const auto& mirror : _mirrors) mirror();
  _mirrorsTaken = true;
}

INJECT_EXTERNAL_CLASS(CloneGameBuilder, "com.tramlo.vantrel.game.cloneField.CloneGameBuilder", nullptr,
                      R"({"vars":[)"
                      R"({"name":"_injector","metadata":[{"name":"I","value":[]}],"type":"inject.Injector"},)"
                      R"({"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
                      R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
                      R"({"name":"_builderDO","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
                      R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
                      R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("_injector", &CloneGameBuilder::_injector)
    .field("_counter", &CloneGameBuilder::_counter)
    .field("_field", &CloneGameBuilder::_field)
    .field("_builderDO", &CloneGameBuilder::_builderDO)
    .field("_random", &CloneGameBuilder::_random)
    .field("_timeline", &CloneGameBuilder::_timeline);

}  // namespace vantrel::game::unitTest
