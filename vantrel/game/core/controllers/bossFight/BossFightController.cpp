#include "vantrel/game/core/controllers/bossFight/BossFightController.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/core/controllers/bossFight/BossFightData.h"
#include "vantrel/game/core/controllers/bossFight/BossFightSpawnBlockers.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/requirements/BossSettings.h"
#include "vantrel/game/requirements/IRequirementChecker.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ICycleEndController.h"
#include "vantrel/game/timeline/actions/UpdateMirrorStonesAction.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/misc/sort/BossFightDataSorter.h"
#include "vantrel/misc/sort/LevelRequirementQueueSorter.h"

namespace vantrel::game::core::controllers::bossFight {

using requirements::LevelRequirement;
using requirements::RequirementTypes;

namespace {

// The counts of the spreading blockers follow the board, not the explosions.
constexpr std::string_view SPREADING[] = {"water", "water_destroy", "destroySand", "destroySand_destroy",
                                          "ink_element", "ink_element_destroy"};

constexpr int NO_COMPLETE_COUNT = 9998;

}  // namespace

// The watched counters' lists, handed from a board's controller to the next
// one's (the two watched lists swap, so they share their spares).
namespace {
struct MovedIdsTag;
using SpareMovedIds = foundation::memory::SpareVectors<const std::string*, MovedIdsTag>;
}  // namespace

BossFightController::BossFightController()
    : _movedIds(SpareMovedIds::take()),
      _watched(foundation::memory::SpareVectors<Watched, BossFightController>::take()),
      _rewatched(foundation::memory::SpareVectors<Watched, BossFightController>::take()),
      _countedAt(foundation::memory::SpareVectors<CountedAt, BossFightController>::take()),
      _moving(foundation::memory::SpareVectors<Moving, BossFightController>::take()),
      _keyGoals(foundation::memory::SpareVectors<KeyGoal, BossFightController>::take()),
      _goalCheckers(foundation::memory::SpareVectors<GoalChecker, BossFightController>::take()) {}

BossFightController::~BossFightController() {
  SpareMovedIds::give(_movedIds);
  foundation::memory::SpareVectors<Watched, BossFightController>::give(_watched);
  foundation::memory::SpareVectors<Watched, BossFightController>::give(_rewatched);
  foundation::memory::SpareVectors<CountedAt, BossFightController>::give(_countedAt);
  foundation::memory::SpareVectors<Moving, BossFightController>::give(_moving);
  foundation::memory::SpareVectors<KeyGoal, BossFightController>::give(_keyGoals);
  foundation::memory::SpareVectors<GoalChecker, BossFightController>::give(_goalCheckers);
}

void BossFightController::init() {
  if (!_lCController) return;
  _requirements = _lCController->requirements();
  _boss = LevelCompleteController::findRequirementByType(_requirements, RequirementTypes::BOSS_FIGHT);
  _canExecute = false;
  if (!_boss || !_boss->bossSettings()) return;
  _bossStage = STAGE_1;
  _bossSettings = _boss->bossSettings();
  _bossCounter = std::make_shared<LevelCounter>();
  _copyCounter = _counter ? _counter->copy() : std::make_shared<LevelCounter>();
  _complete.clear();
  // Every list a cycle end fills holds a few of the goals at most.
  _complete.reserve(_requirements.size());
  _kept.reserve(_requirements.size());
  _active.reserve(_requirements.size());
  _activeGoals.reserve(_requirements.size());
  _rotated.reserve(_requirements.size());
  _keyGoals.clear();
  // Before the first explosion counts: the kept answers' room, and the
  // watched lists' for as many counters as a level's map makes room for.
  _keyGoals.reserve(KEY_GOALS);
  _goalCheckers.clear();
  _goalCheckersMade = 0;
  _goalCheckers.reserve(_requirements.size());
  _watched.reserve(KEY_GOALS);
  _rewatched.reserve(KEY_GOALS);
  _countedAt.reserve(KEY_GOALS);
  _moving.reserve(KEY_GOALS);
  _watched.clear();
  _countedAt.clear();
  _watchedMade = false;
  _active.clear();
  _activeBuilt = false;
  addToDictionary(_active, activeList(), _bossSettings->maxActiveTacks);
  _activeBuilt = true;
  syncGoals();
  if (_spawner) _spawner->setup(_bossSettings, _boss->getType(), _boss->getCount());
  // The random order draws from the game stream, which the board builder
  // seeds only after the controllers are set up.
  _startPending = _bossSettings->typeChangeRequirement == requirements::BossSettings::TYPE_CHANGE_RANDOM &&
                  (!_random || !_random->seedRandom);
  if (!_startPending) updateActive();
  _canExecute = true;
}

std::string BossFightController::internalExecuteCycleEndMechanic() {
  cycleEnded();
  return timeline::ICycleEndController::NONE;
}

BossFightData* BossFightController::dataOf(const LevelRequirement* goal) const {
  for (const DataPtr& data : _active)
    if (data->requirement().get() == goal) return data.get();
  return nullptr;
}

void BossFightController::syncGoals() {
  _activeGoals.clear();
  for (const DataPtr& data : _active) _activeGoals.push_back(data->requirement());
}

void BossFightController::start() {
  if (!_startPending) return;
  _startPending = false;
  updateActive();
}

void BossFightController::updateDamage() {
  if (!_boss || !_bossSettings || !_counter) return;
  start();
  // Taken in full before the damage is counted; it runs after every
  // explosion, so it makes no counter. Only the counters some goal counts
  // or that spread can do anything; the others are not compared.
  watchCounters();
  const LevelCounter::Data& data = *_counter->data();
  std::size_t moved = 0;
  for (const Watched& watched : _watched) {
    const std::int32_t value = data.begin()[static_cast<std::ptrdiff_t>(watched.at)].second;
    if (value == watched.value) continue;
    if (moved == _moving.size()) _moving.emplace_back();
    // Wraps like the counter's own difference.
    _moving[moved++] = Moving{watched.id, static_cast<std::int32_t>(static_cast<std::uint32_t>(value) -
                                                                    static_cast<std::uint32_t>(watched.value))};
  }
#ifdef M3_BOSS_KEY_CHECK
  checkMoving(moved);
#endif
  const std::string& bossKey = _boss->getType();
  for (std::size_t i = 0; i < moved; ++i) {
    // The interned text: a key added to the counter below moves no entry's text out from under it.
    const std::string& key = *_moving[i].id;
    const std::int32_t n = _moving[i].n;
    const KeyGoal& kept = keyGoal(_moving[i].id, key);
    LevelRequirement* goal = kept.goal;
    BossFightData* data = goal ? dataOf(goal) : nullptr;
    const bool spreading = kept.spreading;
    if (data && data->availableDamage()) {
      for (int unit = 0; unit < n; ++unit) {
        // The test runs before each unit: the unit that completes a task is its last.
        if (!isComplete(*goal) || (spreading && _bossCounter->getValue(key) < goal->getCount())) {
          _bossCounter->addCounterValue(key, 1);
          _bossHealth.add(*_counter, bossKey, goal->getDamage());
        }
      }
    }
    if (spreading) _bossCounter->setCounterValue(key, _counter->getValue(key));
  }
  changeBossState();
  keepWatched();
}

bool BossFightController::counted(const std::string& key) {
  if (isSpreadingElements(key)) return true;
  // Finished goals too (their counters stay watched when a goal retires), so
  // the unfinished goals' answer (goalCounterKey) is part of this one. Each
  // goal's checker is found once per checkers made: a board's first count
  // asks for each of its counter's keys.
  if (!_lCController) return false;
  const std::uint64_t checkers = _lCController->checkersMade();
  if (checkers != _goalCheckersMade) {
    _goalCheckers.clear();
    for (const GoalPtr& goal : _requirements) {
      requirements::IRequirementChecker* checker = goal ? _lCController->findChecker(goal->getType()) : nullptr;
      if (checker) _goalCheckers.push_back(GoalChecker{goal.get(), checker});
    }
    _goalCheckersMade = checkers;
  }
  for (const GoalChecker& entry : _goalCheckers)
    if (entry.checker->goalCounterKey(*entry.goal, key)) return true;
  return false;
}

#ifdef M3_BOSS_KEY_CHECK
bool BossFightController::countedLongWay(const std::string& key) const {
  if (isSpreadingElements(key) || goalCounterKey(key)) return true;
  if (!_lCController) return false;
  for (const GoalPtr& goal : _requirements) {
    if (!goal) continue;
    requirements::IRequirementChecker* checker = _lCController->findChecker(goal->getType());
    if (checker && checker->goalCounterKey(*goal, key)) return true;
  }
  return false;
}
#endif

void BossFightController::watchCounters() {
  const LevelCounter::Data& data = *_counter->data();
  const std::uint64_t checkers = _lCController ? _lCController->checkersMade() : 0;
  if (_watchedMade && &data == _watchedData && data.keys() == _watchedKeys && checkers == _watchedCheckers) return;
  // The counter's keys changed since the damage was last counted: a counted
  // key it held then keeps the value it had, one added since had none (0);
  // before the first count the copy taken at the start tells.
  _rewatched.clear();
  if (checkers != _watchedCheckers) _countedAt.clear();
  // Whether an entry's key is counted, by its place: most often the keys
  // changed past the places already asked (the board copy's counter is
  // taken from the level's before every trial and adds its own keys).
  for (std::size_t i = 0; i < data.size(); ++i) {
    const std::string* id = data.keyId(i);
    if (i == _countedAt.size()) _countedAt.push_back(CountedAt{nullptr, false});
    CountedAt& at = _countedAt[i];
    if (at.id != id) at = CountedAt{id, counted(*id)};
#ifdef M3_BOSS_KEY_CHECK
    if (at.counted != countedLongWay(*id)) {
      std::fprintf(stderr, "the boss's kept answer for the counter \"%s\" differs from asking again\n", id->c_str());
      std::abort();
    }
#endif
    if (!at.counted) continue;
    std::int32_t before = 0;
    bool known = false;
    for (const Watched& watched : _watched) {
      if (watched.id != id) continue;
      before = watched.value;
      known = true;
      break;
    }
    if (!known && !_watchedMade && _copyCounter) before = _copyCounter->getValue(*id);
    // Checkers made anew mid-level may count a key not watched before: it
    // counts from now.
    else if (!known && checkers != _watchedCheckers) before = data.begin()[static_cast<std::ptrdiff_t>(i)].second;
    _rewatched.push_back(Watched{i, id, before});
  }
  _watched.swap(_rewatched);
  _watchedData = &data;
  _watchedKeys = data.keys();
  _watchedCheckers = checkers;
  _watchedMade = true;
}

void BossFightController::keepWatched() {
  const LevelCounter::Data& data = *_counter->data();
  if (&data != _watchedData || data.keys() != _watchedKeys) {
    // As a full copy taken now: every value as it stands.
    _watchedMade = false;
    _watched.clear();
    if (_copyCounter) _copyCounter->applyCopy(*_counter, false);
    watchCounters();
    return;
  }
  for (Watched& watched : _watched) watched.value = data.begin()[static_cast<std::ptrdiff_t>(watched.at)].second;
#ifdef M3_BOSS_KEY_CHECK
  _copyCounter->applyCopy(*_counter, false);
#endif
}

#ifdef M3_BOSS_KEY_CHECK
void BossFightController::checkMoving(std::size_t moved) {
  // The long way: every counter against a full copy taken when the damage
  // was last counted; the counters of no goal and no spreading do nothing.
  const std::size_t plain = _counter->differenceInto(*_copyCounter, _moved, &_movedIds);
  std::size_t mine = 0;
  for (std::size_t i = 0; i < plain; ++i) {
    const std::string& key = _moved[i].first;
    if (!goalCounterKey(key) && !isSpreadingElements(key)) continue;
    while (mine < moved && !goalCounterKey(*_moving[mine].id) && !isSpreadingElements(*_moving[mine].id)) ++mine;
    if (mine == moved || _moving[mine].id != _movedIds[i] || _moving[mine].n != _moved[i].second) {
      std::fprintf(stderr, "the boss's watched counters differ from the counter's difference at \"%s\"\n",
                   key.c_str());
      std::abort();
    }
    ++mine;
  }
  while (mine < moved && !goalCounterKey(*_moving[mine].id) && !isSpreadingElements(*_moving[mine].id)) ++mine;
  if (mine != moved) {
    std::fprintf(stderr, "the boss's watched counters moved where the counter's difference did not\n");
    std::abort();
  }
}
#endif

const BossFightController::KeyGoal& BossFightController::keyGoal(const std::string* id, const std::string& key) {
  // The boss counts after every explosion, and the same few counters move
  // each time: the goal of a key is asked of every goal's checker once.
  const std::uint64_t checkers = _lCController ? _lCController->checkersMade() : 0;
  if (checkers != _keyGoalsCheckers) {
    _keyGoals.clear();
    _keyGoalsCheckers = checkers;
  }
  for (const KeyGoal& entry : _keyGoals) {
    if (entry.id != id) continue;
#ifdef M3_BOSS_KEY_CHECK
    if (entry.goal != goalCounterKey(key) || entry.spreading != isSpreadingElements(key)) {
      std::fprintf(stderr, "the boss's kept goal of the counter \"%s\" differs from asking again\n", key.c_str());
      std::abort();
    }
#endif
    return entry;
  }
  thread_local KeyGoal asked;
  asked = KeyGoal{id, goalCounterKey(key), isSpreadingElements(key)};
  if (_keyGoals.capacity() == 0) _keyGoals.reserve(KEY_GOALS);
  if (_keyGoals.size() == KEY_GOALS) return asked;
  _keyGoals.push_back(asked);
  return _keyGoals.back();
}

void BossFightController::changeBossState() {
  if (!_boss || !_counter) return;
  const double v = _bossHealth.get(*_counter, _boss->getType());
  const double h = _boss->getCount();
  if (_bossStage == STAGE_2 && v >= h / 3 + h / 3) {
    events::HeroEvent event(events::HeroEvent::PLAY, hero::HeroState::CHANGE_STAGE_23);
    if (_ed) _ed->dispatchEvent(event);
    _bossStage = STAGE_3;
    return;
  }
  if (_bossStage == STAGE_1 && v >= h / 3) {
    events::HeroEvent event(events::HeroEvent::PLAY, hero::HeroState::CHANGE_STAGE_12);
    if (_ed) _ed->dispatchEvent(event);
    _bossStage = STAGE_2;
    changeBossState();
  }
}

void BossFightController::cycleEnded() {
  start();
  for (const DataPtr& data : _active) data->decrementMoves();
  int retired = 0;
  DataList& kept = _kept;
  kept.clear();
  for (const DataPtr& data : _active) {
    if (isComplete(*data->requirement())) {
      if (!finished(data->requirement().get())) _complete.push_back(data->requirement().get());
      _keyGoals.clear();
      resetCounter(*data->requirement());
      ++retired;
    } else {
      kept.push_back(data);
    }
  }
  // The lists change places, so both keep their room.
  _active.swap(kept);
  kept.clear();
  syncGoals();
  addToDictionary(_active, activeList(), retired);
  syncGoals();
  updateActive();
  if (retired > 0 && _timeLine)
    _timeLine->addAction(foundation::memory::makeRecycled<timeline::actions::UpdateMirrorStonesAction>(), 0);
  graphics::M3GameEvent event(graphics::M3GameEvent::BOSS_FIGHT_UPDATE);
  if (_ed) _ed->dispatchEvent(event);
}

void BossFightController::resetCounter(const LevelRequirement& goal) {
  if (!_bossCounter || !_lCController) return;
  requirements::IRequirementChecker* checker = _lCController->findChecker(goal.getType());
  if (!checker) return;
  // Values only: the keys are held already, so the entries stay where they are.
  for (const auto& [key, value] : *_bossCounter->data())
    if (checker->goalCounterKey(goal, key)) _bossCounter->setCounterValue(key, 0);
}

void BossFightController::addToDictionary(DataList& map, GoalList list, int n) {
  misc::sort::LevelRequirementQueueSorter<LevelRequirement> sorter;
  misc::ArrayUtils::sortArray(list, sorter);
  GoalList& taken = _taken;
  taken.clear();
  fillLinearVec(list, taken, n);
  for (GoalPtr& goal : taken) map.push_back(foundation::memory::makeRecycled<BossFightData>(std::move(goal)));
  taken.clear();
  list.clear();
  _activeScratch = std::move(list);
  if (&map == &_active) syncGoals();
}

void BossFightController::fillLinearVec(const GoalList& from, GoalList& to, int n) {
  misc::ArrayUtils::fillList(from, to, n);
}

BossFightController::GoalList BossFightController::activeList() {
  // Every cycle end lists them: the list's room is kept (addToDictionary
  // hands it back).
  GoalList kept = std::move(_activeScratch);
  kept.clear();
  for (const GoalPtr& goal : _requirements) {
    if (!goal || goal->getDamage() <= 0) continue;
    if (finished(goal.get()) || isComplete(*goal) || useNow(*goal)) continue;
    const bool twin = std::any_of(kept.begin(), kept.end(),
                                  [&](const GoalPtr& other) { return equalsRequirement(other.get(), goal.get()); });
    if (!twin) kept.push_back(goal);
  }
  return kept;
}

bool BossFightController::useNow(const LevelRequirement& goal) const {
  if (!_activeBuilt) return false;
  for (const DataPtr& data : _active)
    if (equalsRequirement(&goal, data->requirement().get())) return true;
  return false;
}

bool BossFightController::equalsRequirement(const LevelRequirement* a, const LevelRequirement* b) const {
  if (!a || !b) return false;
  return a->type == b->type && a->subType == b->subType && a->stone == b->stone;
}

void BossFightController::updateActive() {
  if (!_bossSettings) return;
  const std::string& mode = _bossSettings->typeChangeRequirement;
  if (mode == requirements::BossSettings::TYPE_CHANGE_RANDOM) updateRandom();
  else if (mode == requirements::BossSettings::TYPE_CHANGE_CYCLE) updateCycle();
  if (!findCurrentActive())
    if (BossFightData* next = findMinMovesToActive()) next->updateMovesToActive(0);
}

void BossFightController::updateRandom() { rotate(true); }
void BossFightController::updateCycle() { rotate(false); }

void BossFightController::rotate(bool random) {
  BossFightData* d = findDecrementComplete();
  BossFightData* c = findCurrentActive();
  DataList& list = _rotated;
  list.clear();
  DataPtr dPtr;
  DataPtr cPtr;
  for (const DataPtr& data : _active) {
    if (d && data.get() == d) dPtr = data;
    else if (d && data.get() == c) cPtr = data;
    else list.push_back(data);
  }
  if (random) {
    misc::ArrayUtils::randomSort(list, _random);
  } else {
    misc::sort::BossFightDataSorter<BossFightData> sorter;
    misc::ArrayUtils::sortArray(list, sorter);
  }
  if (dPtr) {
    dPtr->decrementComplete(false);
    list.insert(list.begin(), dPtr);
    if (cPtr) {
      cPtr->needUpdateMoves(true);
      list.push_back(cPtr);
    }
  }
  const int step = _bossSettings->movesToChangeRequirement;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i]->needUpdateMoves()) list[i]->updateMovesToActive(static_cast<int>(i) * step);
  list.clear();
}

BossFightData* BossFightController::findCurrentActive() const {
  for (const DataPtr& data : _active)
    if (!data->decrementComplete() && data->movesToActive() == 0) return data.get();
  return nullptr;
}

BossFightData* BossFightController::findDecrementComplete() const {
  for (const DataPtr& data : _active)
    if (data->decrementComplete()) return data.get();
  return nullptr;
}

BossFightData* BossFightController::findMinMovesToActive() const {
  BossFightData* best = nullptr;
  for (const DataPtr& data : _active)
    if (!best || data->movesToActive() < best->movesToActive()) best = data.get();
  return best;
}

bool BossFightController::isComplete(LevelRequirement& goal) const {
  if (goal.count > NO_COMPLETE_COUNT) return false;
  return _lCController && _lCController->isRequirementComplete(goal);
}

bool BossFightController::isSpreadingElements(std::string_view key) const {
  return std::find(std::begin(SPREADING), std::end(SPREADING), key) != std::end(SPREADING);
}

bool BossFightController::isRequirementActive(const LevelRequirement& goal) const {
  for (const DataPtr& data : _active)
    if (data->requirement()->isSame(goal)) return true;
  return false;
}

LevelRequirement* BossFightController::goalCounterKey(std::string_view key) const {
  if (!_lCController) return nullptr;
  for (const GoalPtr& goal : _requirements) {
    if (!goal || finished(goal.get())) continue;
    requirements::IRequirementChecker* checker = _lCController->findChecker(goal->getType());
    if (checker && checker->goalCounterKey(*goal, key)) return goal.get();
  }
  return nullptr;
}

// Every injection is optional: small boards in tests hold the controller without its neighbours.
INJECT_CLASS(BossFightController, "com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController",
    "com.tramlo.vantrel.game.controllers.CycleEndMechanicBase",
    R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"},)"
    R"({"name":"_lCController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
    R"({"name":"_counter","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_spawner","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossFightSpawnBlockers"},)"
    R"({"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_random","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
    R"({"name":"_timeLine","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}],)"
    R"("methods":[{"name":"init","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_ed", &BossFightController::_ed)
    .field("_lCController", &BossFightController::_lCController)
    .field("_counter", &BossFightController::_counter)
    .field("_spawner", &BossFightController::_spawner)
    .field("_field", &BossFightController::_field)
    .field("_random", &BossFightController::_random)
    .field("_timeLine", &BossFightController::_timeLine)
    .method("init", &BossFightController::init);

}  // namespace vantrel::game::core::controllers::bossFight
