/*
 * Counts the cycle ends of a boss level and throws blockers onto randomly chosen stones once
 * moveSpawn of them have passed. setup has to run first, as it supplies the settings, the blocker
 * data and the two values damagePercent divides. From then on cycleEnded drives the work:
 * resetSpawn may cancel the coming throw if the boss was hurt enough, chooseStones picks the
 * targets, and two timeline actions receive them. The count lives in the level counter, while
 * _lastPercents and _waitFreeStones carry the damage mark and a postponed throw between cycle
 * ends.
 */
#include "vantrel/game/core/controllers/bossFight/BossFightSpawnBlockers.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/controllers/WaterController.h"
#include "vantrel/game/core/controllers/bossFight/BossBlockerData.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/requirements/BossSettings.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/BOSS_FIGHT_SPAWN.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/BlockersUpdateBossHealthAction.h"
#include "vantrel/game/timeline/actions/SpawnBlockersAction.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::core::controllers::bossFight {

// Built on the first call and shared by all instances; chooseStones falls back on it when the
// blocker data has no selectors of its own.
const BossFightSpawnBlockers::SelectorList& BossFightSpawnBlockers::DEFAULT_SELECTORS() {
  static const SelectorList list{std::make_shared<selector::BOSS_FIGHT_SPAWN>(false)};
  return list;
}

// The stone lists go on to the next board's controller with their room: a
// spawn lists most of the board's stones.
namespace {
using SpareStones = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, BossFightSpawnBlockers>;
}  // namespace

BossFightSpawnBlockers::BossFightSpawnBlockers()
    : _stones(SpareStones::take()), _bonusStones(SpareStones::take()), _selectedStones(SpareStones::take()) {
  // The spares go round between the three lists: each gets a board's room.
  constexpr std::size_t BOARD = 81;
  for (StoneList* list : {&_stones, &_bonusStones, &_selectedStones})
    if (list->capacity() < BOARD) list->reserve(BOARD);
}

BossFightSpawnBlockers::~BossFightSpawnBlockers() {
  listen(false);
  SpareStones::give(_stones);
  SpareStones::give(_bonusStones);
  SpareStones::give(_selectedStones);
}

// A repeated call with the same value does nothing, so destroy and the destructor can both
// unsubscribe. Without a dispatcher _listening keeps its value, and a later call can still
// subscribe.
void BossFightSpawnBlockers::listen(bool on) {
  if (!_ed || on == _listening) return;
  const foundation::events::EventListener handler(this, &BossFightSpawnBlockers::applyBoosterHandler);
  if (on) _ed->addEventListener(graphics::M3GameEvent::APPLY_BOOSTER, handler);
  else _ed->removeEventListener(graphics::M3GameEvent::APPLY_BOOSTER, handler);
  _listening = on;
}

// The settings choose the blocker data through idSpawn; counterKey and needCount become the damage
// and the full health in damagePercent. With null settings cycleEnded and resetSpawn return at
// once.
void BossFightSpawnBlockers::setup(std::shared_ptr<requirements::BossSettings> settings, std::string counterKey,
                                   int needCount) {
  _bossSettings = std::move(settings);
  _counterKey = std::move(counterKey);
  _needCount = needCount;
  if (_bossSettings) {
    _blockerData = getBlockerData();
    listen(true);
  }
  _canExecute = _blockerData && _blockerData->params;
  if (_canExecute) {
    timeline::actions::SpawnBlockersAction::keepRoom();
    timeline::actions::BlockersUpdateBossHealthAction::keepRoom();
  }
}

void BossFightSpawnBlockers::destroy() { listen(false); }

// Only raises a flag, which cycleEnded consumes, so several boosters before one cycle end excuse
// just that one.
void BossFightSpawnBlockers::applyBoosterHandler(foundation::events::Event&) { _applyBooster = true; }

bool BossFightSpawnBlockers::doExecuteCycleStart(int mode, int levelState) {
  return mode == 0 && levelState == 0 && _canExecute;
}

void BossFightSpawnBlockers::cameraWasChanged() {
  if (_bossSettings && _blockerData && _blockerData->params) resetSpawn(true);
  _executeCycleEnd = false;
}

std::string BossFightSpawnBlockers::internalExecuteCycleEndMechanic() { return cycleEnded(); }

// The event lives on this stack frame, so a listener must not keep its address after the dispatch.
void BossFightSpawnBlockers::hero(const hero::state::StateDescription* state) {
  events::HeroEvent event(events::HeroEvent::PLAY, state);
  if (_ed) _ed->dispatchEvent(event);
}

int BossFightSpawnBlockers::damagePercent() const {
  // A boss without health has taken no share of it.
  if (_needCount == 0 || !_counter) return 0;
  // Dividing as double keeps the fraction: 45 of 200 gives 22.5, cut to 22, where integer division
  // would give 0.
  const double percent = std::trunc(static_cast<double>(_counter->getValue(_counterKey)) / _needCount * 100.0);
  // Clamped before the cast, because converting a double outside the range of int is undefined
  // behaviour.
  return static_cast<int>(std::clamp(percent, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// With moveSpawn 3 and the count starting at 0, the first cycle end returns early, the second
// stores the damage mark and sends the hero the prepare state, and the third throws and sets the
// count back to 0. With moveSpawn 1 the prepare state and the throw fall in the same cycle end.
std::string BossFightSpawnBlockers::cycleEnded() {
  if (!_bossSettings || !_blockerData || !_blockerData->params || !_counter) return "";
  if (_lCController && _lCController->getStatus() == LevelCompleteController::WON) {
    hero(hero::HeroState::ABORT_SPAWN_BLOCKER);
    return "";
  }
  // Added before resetSpawn runs, so that its remainder test includes the cycle that just ended.
  _counter->addCounterValue(LevelCounter::BOSS_SPAWN_COUNT, 1);
  if (_applyBooster) {
    // The move after a booster neither counts nor throws.
    _applyBooster = false;
    // A reset has already set the count to 0, so the add above must not be undone as well.
    // Otherwise it is: a count of 2 is tested as 3 and goes back to 2.
    if (resetSpawn(false)) return "";
    _counter->decrementCounterValue(LevelCounter::BOSS_SPAWN_COUNT, 1);
    return "";
  }
  // The result can be ignored: a reset leaves the count at 0 and _waitFreeStones false, which
  // leads to the early return below.
  resetSpawn(false);
  // A setting below 1 would break the modulo; raised to 1, it means a throw at each cycle end that
  // finds stones.
  const int moveSpawn = std::max(1, _bossSettings->moveSpawn);
  const int s = _counter->getValue(LevelCounter::BOSS_SPAWN_COUNT);
  const int r = s % moveSpawn;
  if (s > 0) {
    if (r == moveSpawn - 1 && !_waitFreeStones) {
      _lastPercents = damagePercent();
      hero(hero::HeroState::PREPARE_SPAWN_BLOCKER);
    }
    if (r != 0 && !_waitFreeStones) return "";
  } else if (!_waitFreeStones) {
    return "";
  }
  chooseStones();
  if (_selectedStones.empty()) {
    // The count is kept, and the flag lets later cycle ends get past the remainder tests and try
    // again without preparing anew. Only an empty choice waits; fewer stones than countSpawn are
    // still thrown at.
    _waitFreeStones = true;
    return "";
  }
  _waitFreeStones = false;
  _counter->setCounterValue(LevelCounter::BOSS_SPAWN_COUNT, 0);
  if (_timeline) {
    _timeline->addAction(
        foundation::memory::makeRecycled<timeline::actions::SpawnBlockersAction>(_blockerData, _selectedStones), 0);
    _timeline->addAction(
        foundation::memory::makeRecycled<timeline::actions::BlockersUpdateBossHealthAction>(_blockerData->typeFill,
                                                                                           _selectedStones),
        0);
  }
  return "";
}

// Selectors are tried in order, and the first that leaves a stone after filtering wins; results of
// different selectors are not mixed.
void BossFightSpawnBlockers::chooseStones() {
  const SelectorList& selectors = _blockerData->selectors ? *_blockerData->selectors : DEFAULT_SELECTORS();
  static const GoalList noTasks;
  const GoalList& active = _bossFight ? _bossFight->active() : noTasks;
  _stones.clear();
  for (const auto& item : selectors) {
    _stones.clear();
    if (_field) _field->selectStones(item.get(), selector::SelectType::ACTIVE_FIELD, nullptr, _stones);
    std::erase_if(_stones, [&](const std::shared_ptr<GameStone>& stone) {
      // The null test has to come first, as the other tests and updateBonusStones dereference the
      // stone.
      return !stone || stone->lockCombination || (_blockerData->skipGoal && checkGoal(*stone, active));
    });
    if (!_stones.empty()) break;
  }
  // Split only after the search, so a selector that finds nothing but stones with an effect still
  // ends it, and those stones serve as the reserve.
  updateBonusStones();
  _selectedStones.clear();
  const int count = _bossSettings->countSpawn;
  misc::ArrayUtils::fillRandomVec(_stones, _selectedStones, count, _random);
  // Stones with an effect are used only to fill up: with countSpawn 3 and two plain stones chosen,
  // one is asked for from the reserve.
  const int missing = count - static_cast<int>(_selectedStones.size());
  if (missing > 0) misc::ArrayUtils::fillRandomVec(_bonusStones, _selectedStones, missing, _random);
}

// Tells whether a stone counts for an active task; chooseStones asks this only when the blocker
// data sets skipGoal, to spare such stones.
bool BossFightSpawnBlockers::checkGoal(GameStone& stone, const GoalList& active) {
  if (stone.stoneType() == StoneType::EMPTY_COLUMN || active.empty() || !_lCController) return false;
  for (const auto& goal : active)
    if (goal && _lCController->isStoneGoal(*goal, stone)) return true;
  return false;
}

void BossFightSpawnBlockers::updateBonusStones() {
  _bonusStones.clear();
  // The predicate also moves: erase_if calls it once per stone, so a stone with an effect lands in
  // _bonusStones exactly once as it leaves _stones.
  std::erase_if(_stones, [&](const std::shared_ptr<GameStone>& stone) {
    if (stone->effect() == StoneEffect::NONE) return false;
    _bonusStones.push_back(stone);
    return true;
  });
}

// Cancels the coming throw when the boss's damage has grown by percentSpawn points since the mark.
// With percentSpawn 10 and a mark of 40, damage of 50 percent cancels and 49 does not. Returns
// true only if it reset the count.
bool BossFightSpawnBlockers::resetSpawn(bool cameraChanged) {
  if (!_bossSettings || _bossSettings->moveSpawn < 1 || !_counter) return false;
  const int p = damagePercent();
  const int r = _counter->getValue(LevelCounter::BOSS_SPAWN_COUNT) % _bossSettings->moveSpawn;
  // Remainder 0 is the cycle end where the throw is due; after a camera change remainder 1
  // qualifies too. The subtraction is done in long long because damagePercent can return the
  // limits of int.
  if (static_cast<long long>(p) - _lastPercents >= _bossSettings->percentSpawn && (r == 0 || (r == 1 && cameraChanged))) {
    _counter->setCounterValue(LevelCounter::BOSS_SPAWN_COUNT, 0);
    hero(hero::HeroState::ABORT_SPAWN_BLOCKER);
    _lastPercents = p;
    _waitFreeStones = false;
    return true;
  }
  return false;
}

std::shared_ptr<BossBlockerData> BossFightSpawnBlockers::getBlockerData() const {
  return _bossSettings ? BossBlockerConfig::findDataById(_bossSettings->idSpawn) : nullptr;
}

// Passes a stone on to the mechanics its blocker concerns: the flags in the blocker data choose
// them, and one whose controller or field is absent is skipped.
void BossFightSpawnBlockers::updateManagers(GameStone& stone) {
  if (!_blockerData) return;
  if (_blockerData->updatePoster && _posterController && _field)
    _posterController->spawnBlockerToCell(_field->getCell(stone.posX(), stone.posY()));
  if (_blockerData->updateMechanics && _field) _field->updateMechanics(stone, _bossSettings && _bossSettings->flowerRandom);
  if (_blockerData->updateWater && _waterController) _waterController->updateWaterCount(false, false);
  if (_blockerData->updateInkElement && _inkController) _inkController->updateInkElementsCount(false);
}

// Every injection is optional: small boards in tests hold the controller without its neighbours.
INJECT_CLASS(BossFightSpawnBlockers, "com.tramlo.vantrel.game.core.controllers.bossFight.BossFightSpawnBlockers",
    "com.tramlo.vantrel.game.controllers.CycleStartEndMechanicBase",
    R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_counter","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_lCController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
    R"({"name":"_posterController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.PosterController"},)"
    R"({"name":"_waterController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.WaterController"},)"
    R"({"name":"_inkController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.InkController"},)"
    R"({"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"},)"
    R"({"name":"_random","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
    R"({"name":"_timeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
    R"({"name":"_bossFight","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController"}],)"
    R"("methods":[{"name":"destroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_field", &BossFightSpawnBlockers::_field)
    .field("_counter", &BossFightSpawnBlockers::_counter)
    .field("_lCController", &BossFightSpawnBlockers::_lCController)
    .field("_posterController", &BossFightSpawnBlockers::_posterController)
    .field("_waterController", &BossFightSpawnBlockers::_waterController)
    .field("_inkController", &BossFightSpawnBlockers::_inkController)
    .field("_ed", &BossFightSpawnBlockers::_ed)
    .field("_random", &BossFightSpawnBlockers::_random)
    .field("_timeline", &BossFightSpawnBlockers::_timeline)
    .field("_bossFight", &BossFightSpawnBlockers::_bossFight)
    .method("destroy", &BossFightSpawnBlockers::destroy);

}  // namespace vantrel::game::core::controllers::bossFight
