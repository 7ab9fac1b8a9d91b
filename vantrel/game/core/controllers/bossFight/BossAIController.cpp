/*
 * Runs a level played in turns against a computer opponent: it decides who moves next, keeps the
 * stack of bonuses and splits counter changes between the two sides. Whose turn it is lies in the
 * field's player flag, while _userMarch and _createdBonus describe the move in progress. A cycle
 * start locks the field, explosions arrive through bossDamage, and the cycle end keeps the turn,
 * fires a full stack or hands over. doExecuteCycleEnd has to run before
 * internalExecuteCycleEndMechanic, because it stores the level state and may empty the stack. The
 * stack's size is kept in the level counter, not in a field.
 */
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"

#include <algorithm>

#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightSpawnBlockers.h"
#include "vantrel/game/data/ChangeHeroesEventData.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/requirements/BossSettings.h"
#include "vantrel/game/requirements/IRequirementChecker.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ICycleEndController.h"
#include "vantrel/game/timeline/actions/BossAIBonusAction.h"
#include "vantrel/game/timeline/actions/BossAIMoveAction.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/BossAIBonusFlyToPanelAction.h"
#include "vantrel/game/timeline/actions/view/ChangeHeroesAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/FieldGlowAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCounterAction.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::core::controllers::bossFight {

using requirements::LevelRequirement;
using requirements::RequirementTypes;
using timeline::ICycleEndController;
namespace view = timeline::actions::view;

namespace {

constexpr float MOVE_DELAY = 0.01f;
constexpr const char* DARK_CELLS = "colorCell2";
constexpr const char* LIGHT_CELLS = "colorCell1";

}  // namespace

// These types name the mode or the move limit, so filterRequirements leaves them out of the
// player's progress goals.
bool BossAIController::isNotProgressRequirement(std::string_view type) {
  return type == RequirementTypes::BOSS_FIGHT || type == RequirementTypes::BOSS_AI || type == RequirementTypes::MOVES;
}

BossAIController::BossAIController() = default;
BossAIController::~BossAIController() = default;

// Without a field the turn counts as the player's.
bool BossAIController::player() const { return !_field || _field->player; }

// An object that is not a timeline action is dropped silently, as is any action when there is no
// timeline.
void BossAIController::schedule(std::shared_ptr<foundation::Object> action, float delay) {
  auto timed = std::dynamic_pointer_cast<timeline::IGameTimelineAction>(action);
  if (_gameTimeline && timed) _gameTimeline->addAction(std::move(timed), delay);
}

// The controller is switched off first and on again last, so leaving early, for want of goals or
// an opponent, keeps it inactive. The settings must be in place before the spawner and the motion
// sets read them.
void BossAIController::init() {
  _canExecute = false;
  if (!_lCController) return;
  const GoalList& goals = _lCController->requirements();
  _boss = LevelCompleteController::findRequirementByType(goals, RequirementTypes::BOSS_AI);
  if (!_boss) return;
  _bossCounter = std::make_shared<LevelCounter>();
  _bossSettings = _boss->bossSettings();
  // A goal without settings still names an opponent, one without goals of its own.
  if (!_bossSettings) _bossSettings = std::make_shared<requirements::BossSettings>();
  // The shorter turn needs both the level's setting and a test game; either alone leaves the
  // normal turn time.
  _speedUp = _bossSettings->speedUp && _gameConstants && _gameConstants->testGame();
  _userReq = filterRequirements(goals);
  if (_spawner) _spawner->setup(_bossSettings, _boss->getType(), _boss->getCount());
  // The starting values become the baseline, so updateDamage does not take them for progress made
  // in a move.
  updateCopy();
  _motionBoss = getMotionEffects(_bossSettings->requirements);
  _motionUser = getMotionEffects(_userReq);
  _canExecute = true;
}

void BossAIController::update() {
  if (!_boss) return;
  updateDamage(false);
}

// This test also writes: mode 2 marks the move as the player's although the answer for it is no,
// so such a cycle does not lock the field through this controller.
bool BossAIController::doExecuteCycleStart(int mode, int levelState) {
  // Booster and mechanic cycles count as the player's.
  _userMarch = _userMarch || mode == 2;
  return levelState == 0 && _canExecute && ((mode == 0 && !_createdBonus) || mode == 1);
}

// The lock is lifted by an activate action with the same flag, either after a bonus that keeps the
// player's turn or in returnToUserControl.
void BossAIController::executeCycleStartMechanic() {
  _executeCycleEnd = true;
  schedule(std::make_shared<view::DeactivateFieldAction>(LOCK_FLAG), 0);
}

void BossAIController::userMarchAction() {
  _userMarch = true;
  _createdBonus = false;
}

// A move adds at most one bonus, since _createdBonus shuts the branch until it is reset. A null
// explosion skips the bonus and still has the counters shared out.
void BossAIController::bossDamage(Explosion* explosion) {
  if (explosion && !_createdBonus && (_userMarch || (!player() && count() <= 3)) && checkExplosion(*explosion)) {
    _createdBonus = true;
    // The stack grows before the next test reads it. Going from 2 to 3 opens the field again;
    // going from 3 to 4 keeps it locked, because the full stack fires at the cycle's end.
    bonusCreated(explosion->posX(), explosion->posY());
    // The player who made a bonus may move again at once.
    if (player() && count() <= 3) schedule(std::make_shared<view::ActivateFieldAction>(LOCK_FLAG), 0);
  }
  updateDamage(true);
}

// An explosion earns a bonus in one of two ways: the player's march created a bonus stone or a
// large enough combination, or a super explosion of a fitting effect went off. A created stone
// that fails the first test still gets the second.
bool BossAIController::checkExplosion(const Explosion& explosion) const {
  const auto& made = explosion.createdBonus();
  if (made && explosion.userMarch() && (StoneEffect::isBonus(made->effect()) || checkCountEplosion(explosion)))
    return true;
  if (!explosion.isSuper()) return false;
  const ExplosionEffect* effect = explosion.effect();
  if (effect == ExplosionEffect::SUPER || effect == ExplosionEffect::ICE_CREAM_ROLL) return false;
  // A swipe is judged by its first child alone, which must hold a bonus stone that is not a
  // duplicate.
  if (effect == ExplosionEffect::SWIPE) {
    const auto& children = explosion.explosions();
    if (children.empty() || !children.front()) return false;
    const auto& first = children.front()->stone();
    return first && StoneEffect::isBonus(first->effect()) && !first->duplicate;
  }
  return true;
}

// At least three children must be combine tweens. Four children with two tweens among them pass
// the size check and still fail.
bool BossAIController::checkCountEplosion(const Explosion& explosion) const {
  const auto& children = explosion.explosions();
  if (children.size() < 3) return false;
  const auto tweens = std::count_if(children.begin(), children.end(), [](const auto& child) {
    return child && child->effect() == ExplosionEffect::COMBINE_TWEEN;
  });
  return tweens > 2;
}

// The stack stops at 4, and a bonus beyond that flies nowhere. The glow and the hero's pose belong
// to the step from 2 to 3 in a player's move; a step to 4 does not repeat them.
void BossAIController::bonusCreated(int x, int y) {
  if (count() < 4) {
    count(count() + 1);
    schedule(std::make_shared<view::BossAIBonusFlyToPanelAction>(x, y, _userMarch), 0);
  }
  if (_userMarch && count() == 3) {
    schedule(std::make_shared<view::FieldGlowAction>(true), 0);
    events::HeroEvent event(events::HeroEvent::PLAY, hero::HeroState::PREPARE_SPAWN_BONUS);
    if (_ed) _ed->dispatchEvent(event);
  }
}

// Asking also changes state: the stack may be emptied and the level state is stored whatever the
// answer, even for a reason other than the cascade's end. After a player's move without a bonus a
// stack of 2 falls to 0, while one of 3 survives to be fired. Level state -1 is let through so
// that a full stack can still go off.
bool BossAIController::doExecuteCycleEnd(const std::string& reason, int levelState) {
  // A move without a bonus breaks the stack, except the player's on a stack of 3 or more.
  if (_executeCycleEnd && !_createdBonus && (!_userMarch || count() < 3)) count(0);
  _levelStatus = levelState;
  const bool tutorial = _gameTimeline && _gameTimeline->tutorial;
  return _executeCycleEnd && reason == ICycleEndController::CASCADE_END && !tutorial && bossQueue() &&
         (levelState == 0 || levelState == -1);
}

// False only when the player made a bonus and the stack is at most 3, which means the player moves
// again. At 4 the answer is true, so the stack can fire.
bool BossAIController::bossQueue() const { return !(_userMarch && _createdBonus && count() <= 3); }

// Settles the turn in order: no move open to the opponent, the player's full stack, a level no
// longer running, the opponent giving up its turn, and last a move by the opponent. Each earlier
// case returns, so the later ones may rely on it being ruled out.
std::string BossAIController::internalExecuteCycleEndMechanic() {
  const bool playerTurn = player();
  if (!availableBossMove()) {
    if (!playerTurn) returnToUserControl();
    return ICycleEndController::NONE;
  }
  const int c = count();
  if (playerTurn && (c >= 4 || (c == 3 && !_createdBonus))) {
    // The full stack fires as part of the same move; the re-armed step decides the turn after it.
    schedule(std::make_shared<view::DeactivateFieldAction>(LOCK_FLAG), 0);
    schedule(std::make_shared<timeline::actions::BossAIBonusAction>(3), MOVE_DELAY);
    // With the bonus flag cleared and the stack at 0, the next end passes the turn to the
    // opponent, unless the blast itself earns a new bonus.
    _createdBonus = false;
    _executeCycleEnd = true;
    count(0);
    return _levelStatus == 0 ? ICycleEndController::CONTINUE : ICycleEndController::BREAK;
  }
  // A full stack may fire in level state -1, but no turn changes hands unless the state is 0.
  if (_levelStatus != 0) return ICycleEndController::NONE;
  // The opponent goes on while each move earns a bonus and the stack is below 3. From 0, bonuses
  // take it to 1 and 2 with another move each time; at 3, or after a move without a bonus, the
  // player is back.
  if (!playerTurn && (!_createdBonus || c > 2)) {
    returnToUserControl();
    return ICycleEndController::NONE;
  }
  // A turn taken over after a move without a bonus starts from an empty stack; an opponent moving
  // again keeps the stack it has built.
  if (!_createdBonus) resetBonuses();
  if (playerTurn) {
    if (_field) _field->player = false;
    changeHeroes(data::ChangeHeroesEventData::ANTAGONIST);
  }
  // Both flags are cleared before the move is queued, so its explosions and its cycle end are
  // judged as the opponent's.
  _userMarch = false;
  _createdBonus = false;
  if (_field) _field->bossAIMove = true;
  schedule(std::make_shared<timeline::actions::BossAIMoveAction>(), MOVE_DELAY);
  return ICycleEndController::NONE;
}

void BossAIController::changeHeroes(const char* to) {
  schedule(std::make_shared<view::ChangeHeroesAction>(std::make_shared<data::ChangeHeroesEventData>(to)), 0);
}

// Matters when the opponent has a cell colour goal: it then needs dark cells on its counter or in
// a chest. The last term keeps the player's full stack alive without them: 3 with no new bonus, or
// 4, gives true, while 2 gives false.
bool BossAIController::availableBossMove() const {
  const GoalList& goals = bossReq();
  const bool cellGoal = std::any_of(goals.begin(), goals.end(), [](const GoalPtr& goal) {
    return goal && goal->getType() == RequirementTypes::CELL_COLOR;
  });
  if (!cellGoal) return true;
  const int c = count();
  const bool darkLeft = _bossCounter && _bossCounter->getValue(DARK_CELLS) != 0;
  const bool darkInChest =
      _chestController && _chestController->haveCellColor(CellColor::DARKNESS, selector::SelectType::ACTIVE_FIELD);
  return darkLeft || darkInChest || !(c < 3 || (c == 3 && _createdBonus));
}

// The stack is emptied before the field is given back, so the player starts from 0.
void BossAIController::returnToUserControl() {
  resetBonuses();
  if (_field) _field->player = true;
  changeHeroes(data::ChangeHeroesEventData::PROTAGONIST);
  schedule(std::make_shared<view::ActivateFieldAction>(LOCK_FLAG), 0);
}

void BossAIController::resetBonuses() {
  count(0);
  schedule(std::make_shared<view::FieldGlowAction>(false), 0);
  events::HeroEvent event(events::HeroEvent::PLAY, hero::HeroState::IDLE);
  if (_ed) _ed->dispatchEvent(event);
}

// Progress lands in the level's counter first, and the opponent's share is then moved out. If its
// goal gains 4 in its turn, its own counter gets 4 and the level's counter loses 4, back to the
// value before.
void BossAIController::updateDamage(bool afterExplosion) {
  if (!_counter || !_copyCounter || !_bossCounter) return;
  // The difference from the copy, taken in full before anything is handed
  // over; it runs after every explosion, so it makes no counter.
  const std::size_t moved = _counter->differenceInto(*_copyCounter, _moved);
  // The loop runs to the returned number, not to the size of the reused buffer.
  for (std::size_t i = 0; i < moved; ++i) {
    const std::string& key = _moved[i].first;
    const std::int32_t value = _moved[i].second;
    const LevelRequirement* rb = goalCounterKey(key, bossReq());
    const LevelRequirement* ru = goalCounterKey(key, _userReq);
    if (!addToBossCounter(rb, ru)) continue;
    _bossCounter->addCounterValue(key, value);
    _counter->addCounterValue(key, -value);
    if (afterExplosion && CellColor::getColor(key)) schedule(std::make_shared<view::UpdateCounterAction>("cell_color", value), 0);
  }
  // The baseline is taken after the transfer; otherwise the 4 subtracted above would show up next
  // time as a change of -4.
  updateCopy();
}

// In the player's turn a key goes over only for the opponent's dark cell goal. In the opponent's
// turn its own goals take theirs, and so do the player's goals other than light cells; a key that
// fits no goal stays in the level's counter. A goal without a subtype matches neither colour.
bool BossAIController::addToBossCounter(const LevelRequirement* rb, const LevelRequirement* ru) const {
  // Dark cells always belong to the opponent, light cells to the player.
  if (player()) return rb && rb->getSubType() == DARK_CELLS;
  if (rb) return true;
  return ru && ru->getSubType() != LIGHT_CELLS;
}

void BossAIController::updateCopy() {
  if (!_counter) return;
  // The copy is this controller's own: taken again in place, its storage kept.
  if (_copyCounter)
    _copyCounter->applyCopy(*_counter, false);
  else
    _copyCounter = _counter->copy();
}

// The first goal whose checker accepts the key wins, so list order decides between goals sharing a
// key. Goals of a type without a checker are skipped. The pointer returned is owned by the list.
LevelRequirement* BossAIController::goalCounterKey(std::string_view key, const GoalList& goals) const {
  if (!_lCController) return nullptr;
  for (const GoalPtr& goal : goals) {
    if (!goal) continue;
    requirements::IRequirementChecker* checker = _lCController->findChecker(goal->getType());
    if (checker && checker->goalCounterKey(*goal, key)) return goal.get();
  }
  return nullptr;
}

BossAIController::GoalList BossAIController::filterRequirements(const GoalList& goals) const {
  GoalList kept;
  for (const GoalPtr& goal : goals)
    if (goal && !isNotProgressRequirement(goal->getType())) kept.push_back(goal);
  return kept;
}

int BossAIController::getTotal(const GoalList& goals) const {
  int total = 0;
  for (const GoalPtr& goal : goals)
    if (goal) total += goal->getCount();
  return total;
}

// The counter passed in decides whose progress is summed: the level's for the player, this
// controller's own for the opponent.
int BossAIController::getCurrent(const GoalList& goals, LevelCounter* counter) const {
  int total = 0;
  if (!_lCController) return total;
  for (const GoalPtr& goal : goals)
    if (goal) total += _lCController->getCount(*goal, counter);
  return total;
}

// Goals are compared by isSame, not by address, so an equal goal from another list is found too.
bool BossAIController::isBossCounter(const LevelRequirement& goal) const {
  const GoalList& goals = bossReq();
  return std::any_of(goals.begin(), goals.end(), [&](const GoalPtr& g) { return g && g->isSame(goal); });
}

bool BossAIController::isUserCounter(const LevelRequirement& goal) const {
  return std::any_of(_userReq.begin(), _userReq.end(), [&](const GoalPtr& g) { return g && g->isSame(goal); });
}

// The event goes out even if the value is unchanged, as when an empty stack is reset. Without a
// counter nothing is stored or sent, and the stack reads as 0.
void BossAIController::count(int value) {
  if (!_counter) return;
  _counter->setCounterValue(LevelCounter::BOSS_AI_COUNT, value);
  graphics::M3GameEvent event(BOSS_AI_COUNT_CHANGE);
  if (_ed) _ed->dispatchEvent(event);
}

int BossAIController::count() const { return _counter ? _counter->getValue(LevelCounter::BOSS_AI_COUNT) : 0; }

float BossAIController::getTurnTime() const { return _speedUp ? 0.3f : 1.5f; }

// Chosen by who made the move, not by whose turn the field shows.
const BossAIController::EffectSet* BossAIController::currentMotionEffects() const {
  if (!isBossLevel()) return nullptr;
  return _userMarch ? &_motionUser : &_motionBoss;
}

// Goals without a subtype, or with one that names no known effect, add nothing; two goals for one
// effect give a single entry.
BossAIController::EffectSet BossAIController::getMotionEffects(const GoalList& goals) const {
  EffectSet effects;
  for (const GoalPtr& goal : goals) {
    if (!goal || goal->getType() != RequirementTypes::MOTION_BY_TYPE || !goal->getSubType()) continue;
    if (const StoneEffect* effect = StoneEffect::getEffect(std::string_view(*goal->getSubType()))) effects[effect] = true;
  }
  return effects;
}

// The shared empty list lets callers loop over the goals before init or on a level without an
// opponent.
const BossAIController::GoalList& BossAIController::bossReq() const {
  static const GoalList none;
  return _bossSettings ? _bossSettings->requirements : none;
}

int BossAIController::userCount() const { return getCurrent(_userReq, _counter); }
int BossAIController::bossCount() const { return getCurrent(bossReq(), _bossCounter.get()); }
int BossAIController::userTotal() const { return getTotal(_userReq); }
int BossAIController::bossTotal() const { return getTotal(bossReq()); }

// The first goal of the side whose turn it is, or null if that side has none.
LevelRequirement* BossAIController::currentRequirement() const {
  const GoalList& goals = player() ? _userReq : bossReq();
  return goals.empty() ? nullptr : goals.front().get();
}

// Every injection is optional: small boards in tests hold the controller without its neighbours.
INJECT_CLASS(BossAIController, "com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController",
    "com.tramlo.vantrel.game.controllers.CycleStartEndMechanicBase",
    R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"},)"
    R"({"name":"_lCController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
    R"({"name":"_counter","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_spawner","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossFightSpawnBlockers"},)"
    R"({"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_gameConstants","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.configurations.IGameConstants"},)"
    R"({"name":"_chestController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.ChestController"},)"
    R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}],)"
    R"("methods":[{"name":"init","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_ed", &BossAIController::_ed)
    .field("_lCController", &BossAIController::_lCController)
    .field("_counter", &BossAIController::_counter)
    .field("_spawner", &BossAIController::_spawner)
    .field("_field", &BossAIController::_field)
    .field("_gameConstants", &BossAIController::_gameConstants)
    .field("_chestController", &BossAIController::_chestController)
    .field("_gameTimeline", &BossAIController::_gameTimeline)
    .method("init", &BossAIController::init);

}  // namespace vantrel::game::core::controllers::bossFight
