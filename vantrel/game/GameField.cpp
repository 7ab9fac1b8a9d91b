/*
 * Offers the board's operations in one place and passes many of them straight on to the table,
 * generator, finders and controllers injected into it. Its own work is mainly bookkeeping: where a
 * stone is inserted or given another type through the counted paths, the stone counter and the
 * generator's available counters are told of the old state before the change and of the new one
 * after it. Neighbour and ray lookups are held to the active area. The injector fills the fields
 * through the registration at the end, so the methods need an injected object, and the sizes have
 * to be set before a level is loaded.
 */
#include "vantrel/game/GameField.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/BarrierExploder.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/CombinationHintFinder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameCellExchange.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/LevelCounterSlot.h"
#include "vantrel/game/LevelSource.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/StoneCounterKey.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/SuccessfulActionController.h"
#include "vantrel/game/controllers/CellColorController.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/controllers/FlowerController.h"
#include "vantrel/game/controllers/HornController.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/controllers/InkwellController.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/controllers/SandController.h"
#include "vantrel/game/controllers/WaterController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/core/controllers/column/ColumnController.h"
#include "vantrel/game/directionRules/IDirectionRule.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorOffers.h"
#include "vantrel/game/selector/ALL.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/timeline/actions/BlockersUpdateBossHealthAction.h"

namespace vantrel::game {

namespace {
// getStoneNear returns a reference, so its "no stone" answer has to be an object that outlives the
// call.
const GameStonePtr kNoStone;
}

GameField::GameField() = default;
GameField::~GameField() = default;

void GameField::setRequirements(const GoalList& goals) { _actionController->setRequirements(goals); }

void GameField::setCamera(std::shared_ptr<camera::CameraItem> camera) { _fieldTable->setCamera(std::move(camera)); }
// The combinations a board's busiest cascade holds at once, each with a few
// lists, with the hints' whole list of moves (up to four lists each) beside
// them: a level played alone ran a quarter of this dry.
constexpr std::size_t CASCADE_LISTS = 1024;

void GameField::setLevelSize(int width, int height) {
  _fieldTable->resize(width, height);
  Combination::keepSpareLists(CASCADE_LISTS);
  // Ink, sand and water file a boss-health update with every spread, on a
  // boss level or not.
  timeline::actions::BlockersUpdateBossHealthAction::keepRoom();
}
// insideActiveArea answers from the area set here, and with it the rays, the neighbour lookups and
// the cells around a stone.
void GameField::setActiveSize(int activeWidth, int activeHeight) {
  _fieldTable->setActiveSize(activeWidth, activeHeight);
}

// Loads the records into the table first, then brings the controllers up to date with the new
// board one after another. The table must come before the counts, since they describe the stones
// and cells it has just been given.
void GameField::setLevelSource(const RecordList* records, bool saveColor) {
  _fieldTable->setLevel(records, _generator.get(), saveColor);
  _scoreController->setRequirements();
  _inkController->updateInkCounter();
  _sandController->updateSandCount(true, true);
  _waterController->updateWaterCount(true, true);
  // The fall controller gets its field before it is asked to build the teleport directions and,
  // further down, to find the spawn point.
  _stoneFallController->setField(this);
  _stoneFallController->buildTeleportsDirections();
  _chestController->setLevel();
  _chestController->updateChests();
  _inkController->updateInkElementsCount(true);
  _stoneFallController->findSpawnPoint();
  _bossAIController->update();
  _hornController->updateHornCount(true);
  _inkwellController->updateInkwellCount(true);
}

GameStonePtr GameField::generateFallStone(int x, int y) { return _generator->nextFallStone(x, y); }

GameStonePtr GameField::generateStartStone(int x, int y, const StoneEffect* currentEffect) {
  GameStonePtr stone = _generator->nextStartStone(x, y, currentEffect);
  // The new stone is a pattern: its type, effect, mark and level are copied onto the stone already
  // standing at (x, y). The returned pointer is the pattern, not the stone on the board. With no
  // stone there the copy does nothing, and a null from the generator leaves the place as it is.
  if (stone) manualStoneUpdate(x, y, *stone);
  return stone;
}

// Asks the generator for one type that suits the combination and gives it to the combination's
// single stone and to each stone in its list. Without such a type it returns false before anything
// has changed. Either part of the combination may be absent, and null entries in the list are
// passed over.
bool GameField::tryCreateCombination(Combination& combination, bool force) {
  const StoneType* type = _generator->getStoneTypeForCombination(combination, force);
  if (!type) return false;
  if (GameStone* stone = combination.stone()) replaceStoneType(*stone, type);
  if (const Combination::StoneList* stones = combination.stones()) {
    for (GameStone* stone : *stones) {
      if (stone) replaceStoneType(*stone, type);
    }
  }
  return true;
}

// Both counters read the stone as it stands at the moment of the call, so the old type is counted
// out before the change and the new one counted in after it. They run in opposite directions: a
// stone that leaves lowers the stone counter and raises the available counters. Moving the type
// change above the first pair would take the new type out and leave the old one counted.
void GameField::replaceStoneType(GameStone& stone, const StoneType* stoneType) {
  _stoneCounter->decreaseStoneCounter(stone);
  _generator->increaseAvailableCounters(&stone);
  stone.stoneType(stoneType);
  _stoneCounter->increaseStoneCounter(stone);
  _generator->decreaseAvailableCounters(&stone);
}

GameStonePtr GameField::generateShuffleStone(int x, int y) { return _generator->getShuffleStone(x, y); }

void GameField::startMove() { _actionController->startMove(); }
void GameField::endMove() { _actionController->endMove(); }
bool GameField::actionSuccess() const { return _actionController->success(); }

// Works out once per counter object whether its decreases may be put off. The exact class is
// compared, because a subclass may count in its own way and need each call at once. _laterCountsOf
// notes which counter the answer belongs to, and a null counter gives false.
void GameField::askCountsLater() {
  _laterCountsOf = _stoneCounter.get();
  _laterCounts = _laterCountsOf && typeid(*_laterCountsOf) == typeid(StoneCounter);
}

// Inline: every spawn asks.
inline bool GameField::countsEmptyLater(bool offered) {
  // Another counter object makes the stored answer stale; otherwise this costs one pointer
  // comparison.
  if (_laterCountsOf != _stoneCounter.get()) askCountsLater();
  // When the old stone is not to be offered back, the generator has no say here; when it is, only
  // a generator that offers plainly lets the offer be dropped.
  return _laterCounts && (!offered || (_generator && _generator->offersPlainly()));
}

// Puts a stone at (x, y) and moves the counts from the stone there to the new one. The first
// branch is a short way for filling an EMPTY place; everything else takes the long way below it.
// The stone must not be null, since the long way uses it unchecked.
void GameField::manualStoneInsert(int x, int y, GameStonePtr stone, bool previousGeneratorIncrease) {
  GameCell* cell = _fieldTable->getCell(x, y);
  // Taken before the pointer is moved into the cell. It stays valid because the cell then owns the
  // stone, or, where no cell takes it, the parameter does until the method ends.
  GameStone* const placed = stone.get();
  // The empty place a spawn fills (nearly every insert): its decrease waits
  // until the counts are next used and its offer, which would do nothing, is
  // not made; the stone, new to the board, goes in as putStone would put it.
  if (cell && !cell->isNull && cell->getStone() && cell->getStone()->stoneType() == StoneType::EMPTY &&
      placed && cell->getStone().get() != placed && countsEmptyLater(previousGeneratorIncrease)) {
#ifdef M3_SPAWN_CHECK
    checkEmptyInsert(*cell->getStone(), previousGeneratorIncrease);
#endif
    // The key is worked out now, while the empty stone is still in the cell; the placeholder call
    // below swaps it out.
    _stoneCounter->decreaseLater(StoneCounter::keyOf(*cell->getStone()));
    // Position, then cell, then count: the same order as on the long way.
    stoneSetPosition(*placed, x, y);
    cell->putPlaceholder(std::move(stone));
    // The empty place goes where putStone's answer would.
    stone.reset();
    // The counter is this class itself.
    _stoneCounter->increaseFound(*placed);
    // The plain offers take no stone while no group counts one.
    generators::GeneratorContainer& generator = *_generator;
    const stoneGenerators::StoneGenerator* stones = generator.stoneGenerator();
    // This has to be asked again: with previousGeneratorIncrease false, countsEmptyLater says yes
    // without looking at the generator, so one that does not offer plainly can get this far and
    // must still be told of the stone.
    if (!generator.offersPlainly() || (stones && !stones->offersToNone())) {
      generator.decreaseAvailableCounters(placed);
    } else {
#ifdef M3_SPAWN_CHECK
      checkOfferSkipped(*placed);
#endif
    }
    thread_local LevelCounterSlot emptyFilled;
    // Goes up by one for each insert, on both ways through the method, and is not lowered for the
    // stone that was replaced.
    emptyFilled.add(*_counter, LevelCounter::STONE_COUNT, 1);
    return;
  }
  if (cell && !cell->isNull && cell->getStone()) {
    // A reference into the cell, good only until the new stone is put there, so the old stone's
    // counting is finished first.
    const GameStonePtr& old = cell->getStone();
    _stoneCounter->decreaseStoneCounter(*old);
    // With the flag false the old stone still leaves the stone counter, but is not handed back to
    // the available counters.
    if (previousGeneratorIncrease) _generator->increaseAvailableCounters(old.get());
  }
  stoneSetPosition(*placed, x, y);
  // A real cell keeps the stone, so it needs no copy to be counted after;
  // the cell found above takes it (the table would look it up again). Any
  // other place keeps no stone.
  if (cell && !cell->isNull) (void)cell->putStone(std::move(stone));
  // Counted only now that the stone has its new position. These calls also run where no cell took
  // the stone.
  _stoneCounter->increaseStoneCounter(*placed);
  _generator->decreaseAvailableCounters(placed);
  // Per thread: games may run side by side; the slot checks what it finds.
  thread_local LevelCounterSlot stoneCount;
  stoneCount.add(*_counter, LevelCounter::STONE_COUNT, 1);
}

#ifdef M3_SPAWN_CHECK
// Built only with M3_SPAWN_CHECK. Tests the short way's conditions again from the objects
// themselves instead of the stored answer, and aborts with the position when the two disagree.
void GameField::checkEmptyInsert(const GameStone& empty, bool offered) {
  // The long way: the classes asked again, and the offer that is skipped.
  const bool plainCounter = typeid(*_stoneCounter) == typeid(StoneCounter);
  // Asks the exact generator class and offersAsBase, where the short way relies on offersPlainly,
  // so the check does not repeat the answer it is testing. A generator without a stone generator
  // counts as plain.
  const bool plainOffers = !offered || (typeid(*_generator) == typeid(generators::GeneratorContainer) &&
                                        (!_generator->stoneGenerator() || _generator->stoneGenerator()->offersAsBase()));
  if (!plainCounter || !plainOffers || empty.stoneType() != StoneType::EMPTY) {
    std::fprintf(stderr, "insert at (%d,%d): an empty place's counts put off where they would show\n", empty.posX(),
                 empty.posY());
    std::abort();
  }
}
#endif

#ifdef M3_SPAWN_CHECK
// The same kind of check for the skipped decrease: offersToNoneByWalk is asked in place of
// offersToNone, and a differing answer aborts the run.
void GameField::checkOfferSkipped(const GameStone& placed) {
  const stoneGenerators::StoneGenerator* stones = _generator->stoneGenerator();
  const bool plain = typeid(*_generator) == typeid(generators::GeneratorContainer) && (!stones || stones->offersAsBase());
  if (!plain || (stones && !stones->offersToNoneByWalk())) {
    std::fprintf(stderr, "insert at (%d,%d): an offer to the available counters skipped where one counts\n",
                 placed.posX(), placed.posY());
    std::abort();
  }
}
#endif

// Changes the stone already at (x, y) to match the given one instead of putting another object in
// the cell, so pointers to the standing stone stay good. Returns that stone, or null with nothing
// changed when the place has none. The count calls enclose all the changes, as in
// replaceStoneType.
GameStonePtr GameField::manualStoneUpdate(int x, int y, const GameStone& stone, bool forceUpdateLevel) {
  GameStonePtr target = getStone(x, y);
  if (!target) return nullptr;
  _stoneCounter->decreaseStoneCounter(*target);
  _generator->increaseAvailableCounters(target.get());
  target->stoneType(stone.stoneType());
  // The copy mostly adds: an effect of NONE leaves the old effect in place, and a mark is set but
  // never cleared.
  if (stone.effect() != StoneEffect::NONE) target->effect(stone.effect());
  if (stone.mark) target->mark = true;
  int level = stone.getLevel();
  // The level normally only rises. A standing stone of level 3 given one of level 2 stays at 3;
  // with forceUpdateLevel it becomes 2.
  if (forceUpdateLevel || target->getLevel() < level) target->setLevel(level);
  _stoneCounter->increaseStoneCounter(*target);
  _generator->decreaseAvailableCounters(target.get());
  _counter->addCounterValue(LevelCounter::STONE_COUNT, 1);
  return target;
}

const GameStonePtr& GameField::getStoneNear(int x, int y, const Direction* direction,
                                            const selector::SelectType* selectType) const {
  int nx = x + direction->x();
  int ny = y + direction->y();
  // Only ACTIVE_FIELD applies the limit; with another select type the lookup goes to the table for
  // whatever place the step reaches.
  if (selectType == selector::SelectType::ACTIVE_FIELD && !insideActiveArea(nx, ny)) return kNoStone;
  return getStone(nx, ny);
}

// Walks a ray from (x, y), which is itself left out, and appends the stones it meets to the list,
// keeping what was there. From (3, 3) with a step of (1, 0) it visits (4, 3), (5, 3) and so on. It
// ends at the edge of the active area, at a missing cell or stone, at a stone checkRule refuses,
// or when the list reaches maximumCount.
GameField::StoneList& GameField::selectStonesByDirection(const Direction* direction, const StoneType* stoneType,
                                                          int x, int y, int maximumCount,
                                                          directionRules::IDirectionRule* checkRule,
                                                          directionRules::IDirectionRule* skipRule,
                                                          StoneList& list) {
  // A step of (0, 0) would revisit the same cell for ever.
  if (!direction || (direction->x() == 0 && direction->y() == 0)) return list;
  const int dx = direction->x();
  const int dy = direction->y();
  GameCell* start = _fieldTable->getCell(x, y);
  // The rules compare each stone with the one before it. The first comparison uses the stone at
  // the start, which is null when that place has none, so a rule has to cope with a null first
  // argument.
  GameStone* previous = start ? start->getStone().get() : nullptr;

  int cx = x + dx;
  int cy = y + dy;
  if (!insideActiveArea(cx, cy)) return list;
  GameCell* cell = _fieldTable->getCell(cx, cy);
  if (!cell) return list;
  // Used as the least room asked for when the list is full: a full list of 4 gets room for 81, a
  // full list of 81 gets 162.
  constexpr std::size_t WHOLE_BOARD = 81;

  while (cell) {
    GameStone* stone = cell->getStone().get();
    // A refusal by checkRule ends the ray for good, while one by skipRule below only leaves that
    // stone out. checkRule is required; skipRule may be null.
    if (!stone || !checkRule->check(previous, stone, stoneType)) break;
    if (!cell->isNull && (!skipRule || skipRule->check(previous, stone, stoneType))) {
      // Callers gather several rays in one kept list: once full, room for a
      // whole board's stones, not a block per doubling in a blast.
      if (list.size() == list.capacity()) [[unlikely]]
        list.reserve(std::max<std::size_t>(2 * list.size(), WHOLE_BOARD));
      // A kept stone, as new (the stand-in is made often, in rays).
      if (stone->isDelayedExplosion())
        list.push_back(GameStone::madeAgain(StoneType::EMPTY, stone->posX(), stone->posY(), nullptr));
      else
        list.push_back(cell->getStone());
      // Compares the whole list, including what earlier rays put there: with 2 stones already in
      // it and a maximum of 3, this ray adds one. The test follows a push, so a maximum of 0 or
      // below never matches and sets no limit.
      if (static_cast<long>(list.size()) == maximumCount) break;
    }
    cx += dx;
    cy += dy;
    if (!insideActiveArea(cx, cy)) break;
    // Advances over left-out stones too, so the next comparison is with the direct neighbour, not
    // with the last stone taken.
    previous = stone;
    cell = _fieldTable->getCell(cx, cy);
  }
  return list;
}

GameField::StoneList GameField::selectStonesByDirection(const Direction* direction, const StoneType* stoneType,
                                                         int x, int y, int maximumCount,
                                                         directionRules::IDirectionRule* checkRule,
                                                         directionRules::IDirectionRule* skipRule) {
  // Starts from an empty list, so here maximumCount limits this one ray.
  StoneList list;
  selectStonesByDirection(direction, stoneType, x, y, maximumCount, checkRule, skipRule, list);
  return list;
}

// Empties the cell at the placeholder's position. Only its coordinates are used: whatever stone
// stands there goes, without a test that it is this one.
void GameField::removeEmptyStone(const GameStone& placeholder) {
  _fieldTable->putStone(placeholder.posX(), placeholder.posY(), nullptr);
}

void GameField::swap(const GameStonePtr& one, const GameStonePtr& two) {
  // Held here: a stone off the table may have no other owner.
  const GameStonePtr first = one;
  const GameStonePtr second = two;
  swapStones(first, second);
  // Mirrors are updated only once both stones have been traded. Callers of swapStones alone get no
  // such update.
  mirrorUpdateStone(*first);
  mirrorUpdateStone(*second);
}

void GameField::swapStones(const GameStonePtr& one, const GameStonePtr& two) { _fieldTable->swapStones(one, two); }

// Exchanges the two stones' coordinates and updates their mirrors; it does not itself trade the
// stones between cells. The first stone's place is saved because the first call overwrites it: for
// (2, 3) and (2, 4), stone2 would otherwise be sent to (2, 4), where it already is.
void GameField::swapPositions(GameStone& stone1, GameStone& stone2) {
  int x1 = stone1.posX();
  int y1 = stone1.posY();
  stoneSetPosition(stone1, stone2.posX(), stone2.posY());
  stoneSetPosition(stone2, x1, y1);
}

void GameField::stoneSetPosition(GameStone& stone, int x, int y) {
  // setPosition also points lastMove back to the old place.
  stone.setPosition(x, y);
  mirrorUpdateStone(stone);
}

void GameField::mirrorUpdateStone(GameStone& stone, bool udateView) { _mirrorController->updateStone(stone, udateView); }

// Looks for super combinations first when asked to. If there are some, they are the whole answer
// and the ordinary search does not run. Callers should read the returned reference, which is the
// list the answering finder handed back.
GameField::CombinationList& GameField::findCombinations(const StoneList& stones, bool findSuper, bool filterSame,
                                                         CombinationList& result) {
  if (findSuper) {
    // The answer may be null or empty; both mean that the ordinary finder gets its turn with the
    // same list.
    CombinationList* pairs = _bonusProcessor->findSuperCombinations(stones, result);
    if (pairs && !pairs->empty()) return *pairs;
  }
  return _combinationFinder->findAll(stones, filterSame, result);
}

GameField::CombinationList GameField::findCombinations(const StoneList& stones, bool findSuper, bool filterSame) {
  CombinationList result;
  // The returned reference is dropped, so this form counts on the finders writing into the list
  // they were given.
  findCombinations(stones, findSuper, filterSame, result);
  return result;
}

// Returns, in the order given, the stones removeStone accepted. That includes stones which are not
// destroyed and therefore still stand in their cells.
GameField::StoneList GameField::removeStones(const StoneList& stones) {
  StoneList removed;
  for (const GameStonePtr& stone : stones) {
    if (removeStone(stone)) removed.push_back(stone);
  }
  return removed;
}

// True means the stone was rightly found, not that the cell changed: only a destroyed stone is
// replaced, by an EMPTY one from the generator. False means that another stone holds the place and
// this one is no duplicate. The stone must not be null.
bool GameField::removeStone(const GameStonePtr& stone) {
  const int x = stone->posX();
  const int y = stone->posY();
  // The common case, a stone in its own cell (every unlocked stone of a
  // cascade): the cell found once is the one written.
  if (GameCell* cell = _fieldTable->getCell(x, y);
      cell && !cell->isNull && !stone->duplicate && cell->getStone() == stone) {
    // putPlaceholder takes it for granted that the stone is new and linked to no cell, so nothing
    // but a freshly created one may be passed here.
    if (stone->isDestroyed()) cell->putPlaceholder(_generator->createEmpty(x, y));
    return true;
  }
  // Reached by duplicates and by stones whose cell holds something else. A duplicate is accepted
  // without being in the cell, and the next line leaves that cell alone, since its content belongs
  // to another stone.
  if (getStone(x, y) != stone && !stone->duplicate) return false;
  if (stone->isDestroyed() && !stone->duplicate) _fieldTable->putStone(x, y, _generator->createEmpty(x, y));
  return true;
}

bool GameField::checkStoneInActiveField(int x, int y, const selector::SelectType* selectType) const {
  // Any select type other than ACTIVE_FIELD accepts every coordinate, even one off the board.
  if (selectType != selector::SelectType::ACTIVE_FIELD) return true;
  return insideActiveArea(x, y);
}

void GameField::addBonusScore(int scores) {
  _scoreController->addScores(scores);
  // The counter is set to the controller's total instead of being raised by the same amount, so
  // the two cannot drift apart.
  _counter->setCounterValue(LevelCounter::SCORES, _scoreController->getScores());
}


void GameField::addMarkCounter() { _counter->addCounterValue(LevelCounter::MARK, 1); }

std::shared_ptr<Explosion> GameField::addMarkScore(const GameStonePtr& stone) {
  // No explosion is passed in: one is made around the stone so that the score controller has
  // something to score, and the caller gets it back.
  auto explosion = foundation::memory::makeRecycled<Explosion>(stone, ExplosionEffect::MARK);
  _scoreController->addScoreForStone(explosion, stone.get(), false);
  _scoreController->sinhroniseScores();
  return explosion;
}

void GameField::dispose() {
  _fieldTable->fillCells();
  _generator->dispose();
}

void GameField::removeBarriers() {
  selector::ALL all;
  StoneList stones;
  // The stones are gathered from the whole field, not just the active area, into a list of their
  // own, so removeBarrier can change stones and cells during the loop.
  _fieldTable->selectStones(&all, selector::SelectType::ALL_FIELD, nullptr, stones);
  for (const GameStonePtr& stone : stones) removeBarrier(*stone);
}

// Strips a stone and its cell of what covers them and says whether it did. A barrier that is not a
// chest always qualifies. A chest, or a stone that is no barrier, qualifies only if the level
// source names it as a target; without a level source the answer is false and nothing changes.
bool GameField::removeBarrier(GameStone& stone) {
  const int x = stone.posX();
  const int y = stone.posY();
  GameCell* cell = _fieldTable->getCell(x, y);
  if (!cell) return false;
  const bool chest = stone.stoneType() == StoneType::CHEST;
  const bool barrier = stone.isBarrier();
  if (!barrier || chest) {
    if (!levelSource || !levelSource->checkIfStoneIsCatsHandTarget(cell, &stone)) return false;
  }
  // Comes before the first change below, so whatever it stashes is the cell as it was.
  cell->snapshotStashPush("cathand");
  if (barrier && !chest) {
    // Only the type is taken from the shuffle stone; the stone object stays in its cell. If the
    // generator has none to give, the type stays, but the effect is still cleared. A chest or a
    // plain target skips this block and keeps both.
    if (GameStonePtr replacement = _generator->getShuffleStone(x, y)) stone.stoneType(replacement->stoneType());
    stone.effect(StoneEffect::NONE);
  }
  // The covers are held in two places, some on the stone and some on its cell, so both have to be
  // reset.
  stone.netLevel = 0;
  stone.amberLevel = 0;
  stone.sandLevel = 0;
  stone.inkElementLevel = 0;
  stone.mark = false;
  cell->iceLevel = 0;
  cell->clinchId = 0;
  cell->inkLevel = 0;
  return true;
}

void GameField::updateMechanics(GameStone& stone, bool flowerRandom) {
  // At most one controller is told. The type is tested first, so a flower or inkwell that also has
  // sand does not reach the sand branch.
  const StoneType* type = stone.stoneType();
  if (type == StoneType::FLOWER)
    _flowerController->updateSpawnFlower(stone, flowerRandom);
  else if (type == StoneType::INKWELL)
    _inkwellController->updateInkwellCount(true);
  else if (stone.isSand())
    _sandController->updateSandCount(true);
}

int GameField::isLevelEnd() { return _levelCompleteController->getStatus(); }

void GameField::resetCheckers() { _levelCompleteController->resetCheckers(); }

// Appends the neighbours' cells without clearing the list. When room runs short it at least
// doubles: an empty list without storage gets room for 4, a list of 6 with room for 8 gets 16.
void GameField::selectCellsAround(const GameStone& stone, CellList& result) {
  // Room for all four at once: the callers keep their lists.
  if (result.capacity() - result.size() < Direction::NORMAL.size()) [[unlikely]]
    result.reserve(std::max(2 * result.capacity(), result.size() + Direction::NORMAL.size()));
  for (const Direction* direction : Direction::NORMAL) {
    int x = stone.posX() + direction->x();
    int y = stone.posY() + direction->y();
    // Places outside the active area or without a cell are left out, so at an edge the list grows
    // by fewer than four.
    if (!insideActiveArea(x, y) || !_fieldTable->getCell(x, y)) continue;
    result.push_back(_fieldTable->cells()->getItem(x, y));
  }
}

void GameField::pushIfNeed(StoneList& list, const GameStonePtr& stone) const {
  // Null and non-regular stones are dropped silently, so a caller can pass a lookup's result
  // without testing it.
  if (stone && StoneType::isRegular(stone->stoneType())) list.push_back(stone);
}

GameCell* GameField::getCellNear(int x, int y, const Direction* direction,
                                 const selector::SelectType* selectType) const {
  int nx = x + direction->x();
  int ny = y + direction->y();
  // Here null stands both for a place outside the active area and for one where the table has no
  // cell; a caller cannot tell them apart.
  if (selectType == selector::SelectType::ACTIVE_FIELD && !insideActiveArea(nx, ny)) return nullptr;
  return _fieldTable->getCell(nx, ny);
}


GameField::StoneList& GameField::selectStones(selector::IStoneSelector* condition,
                                              const selector::SelectType* selectType, const selector::Area* area,
                                              StoneList& stones) {
  return _fieldTable->selectStones(condition, selectType, area, stones);
}

GameField::CellList& GameField::selectCells(selector::cells::ICellSelector* condition,
                                            const selector::SelectType* selectType, const selector::Area* area,
                                            CellList& cells) {
  return _fieldTable->selectCells(condition, selectType, area, cells);
}

GameField::StoneList& GameField::prioritySelector(const SelectorList& selectors, selector::IStoneSelector* commonRule,
                                                  int count, const StoneSet* skip, StoneList& result) {
  return _fieldTable->prioritySelector(selectors, commonRule, count, skip, result);
}

GameField::CombinationList GameField::findPossibleCombination(directionRules::IDirectionRule* checkRule) {
  return _combinationHintFinder->findPossibleCombination(this, checkRule);
}

void GameField::findPossibleCombination(directionRules::IDirectionRule* checkRule, CombinationList& moves) {
  // A finder of another class may list its moves its own way: only the
  // board's own finder fills the list in place.
  if (typeid(*_combinationHintFinder) == typeid(CombinationHintFinder))
    _combinationHintFinder->findPossibleCombination(this, checkRule, moves);
  else
    moves = _combinationHintFinder->findPossibleCombination(this, checkRule);
}

GameField::CombinationList GameField::findPossibleCombinationForRandomStones() {
  return _combinationHintFinder->findPossibleCombinationForRandomStones(this);
}

void GameField::shuffle(const StoneList& stones) { _fieldTable->shuffle(stones); }

bool GameField::insideActiveArea(int x, int y) const {
  const auto& area = _fieldTable->activeArea();
  // Until an active area exists nothing counts as inside: rays come back empty and ACTIVE_FIELD
  // lookups find nothing.
  return area && area->contains(x, y);
}

// Each injected member appears twice, once in the JSON with its type and once as a field entry
// with its address, and the name joins the two. A new or renamed member has to be changed in both,
// spelled exactly alike, as with _clumnController. levelSource is not among them, which fits
// removeBarrier testing it for null.
INJECT_CLASS(GameField, "com.tramlo.vantrel.game.GameField", nullptr,
    R"({"vars":[{"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_fieldTable","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
    R"({"name":"_generator","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.GeneratorContainer"},)"
    R"({"name":"_combinationFinder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.CombinationFinder"},)"
    R"({"name":"_bonusCollector","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusCollector"},)"
    R"({"name":"_bonusProcessor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusProcessor"},)"
    R"({"name":"_stoneFallController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.AbstractStonePathfinder"},)"
    R"({"name":"_scoreController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.ScoreController"},)"
    R"({"name":"_barrierExploder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BarrierExploder"},)"
    R"({"name":"_combinationHintFinder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.CombinationHintFinder"},)"
    R"({"name":"_stoneCounter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.StoneCounter"},)"
    R"({"name":"_levelCompleteController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
    R"({"name":"_actionController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.SuccessfulActionController"},)"
    R"({"name":"_chestController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.ChestController"},)"
    R"({"name":"_bossFightController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController"},)"
    R"({"name":"_waterController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.WaterController"},)"
    R"({"name":"_colorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.CellColorController"},)"
    R"({"name":"_sandController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.SandController"},)"
    R"({"name":"_bossAIController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"},)"
    R"({"name":"_inkController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.InkController"},)"
    R"({"name":"_flowerController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.FlowerController"},)"
    R"({"name":"_clumnController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.column.ColumnController"},)"
    R"({"name":"_hornController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.HornController"},)"
    R"({"name":"_inkwellController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.InkwellController"},)"
    R"({"name":"_mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},)"
    R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"}]})")
    .ctor<>()
    .field("_counter", &GameField::_counter)
    .field("_fieldTable", &GameField::_fieldTable)
    .field("_generator", &GameField::_generator)
    .field("_combinationFinder", &GameField::_combinationFinder)
    .field("_bonusCollector", &GameField::_bonusCollector)
    .field("_bonusProcessor", &GameField::_bonusProcessor)
    .field("_stoneFallController", &GameField::_stoneFallController)
    .field("_scoreController", &GameField::_scoreController)
    .field("_barrierExploder", &GameField::_barrierExploder)
    .field("_combinationHintFinder", &GameField::_combinationHintFinder)
    .field("_stoneCounter", &GameField::_stoneCounter)
    .field("_levelCompleteController", &GameField::_levelCompleteController)
    .field("_actionController", &GameField::_actionController)
    .field("_chestController", &GameField::_chestController)
    .field("_bossFightController", &GameField::_bossFightController)
    .field("_waterController", &GameField::_waterController)
    .field("_colorController", &GameField::_colorController)
    .field("_sandController", &GameField::_sandController)
    .field("_bossAIController", &GameField::_bossAIController)
    .field("_inkController", &GameField::_inkController)
    .field("_flowerController", &GameField::_flowerController)
    .field("_clumnController", &GameField::_clumnController)
    .field("_hornController", &GameField::_hornController)
    .field("_inkwellController", &GameField::_inkwellController)
    .field("_mirrorController", &GameField::_mirrorController)
    .field("_random", &GameField::_random)
;

}  // namespace vantrel::game
