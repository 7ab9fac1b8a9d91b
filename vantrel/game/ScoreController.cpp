/*
 * Prices what an explosion destroys and keeps the running total and combo. addScoreForStone,
 * addScoreForCell and addScoreForConcrateEffect choose a pricing method, and add() puts its answer
 * on the explosion and passes the amount to addScores. setRequirements has to run first for goal
 * prices to apply, since isGoal reads the names it collects. The total stays here until
 * sinhroniseScores writes it to the counter and sends the change event. _combo and _comboFactor
 * link regular stones, making later ones dearer until resetCombo.
 */
#include "vantrel/game/ScoreController.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/Score.h"
#include "vantrel/game/ScoreType.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game {

namespace {

ScoreController::ScorePtr make(std::int32_t value, const ScoreType* type) {
  return foundation::memory::makeRecycled<Score>(value, type);
}

// A missing and an empty text count alike, so setRequirements moves on to the next choice for
// both.
bool present(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

ScoreController::ScoreController()
    : _scoreChangeEvent(std::make_shared<graphics::M3GameEvent>(graphics::M3GameEvent::SCORES_CHANGE)) {}

ScoreController::~ScoreController() = default;

// The key's presence is the answer; the stored value is not read. find, unlike operator[], adds no
// name when asked.
bool ScoreController::isGoal(std::string_view name) const { return _requirements.find(name) != _requirements.end(); }

// The score stays on the explosion even on the opponent's turn, when addScores leaves the total
// alone. Null is accepted so that callers can pass a pricing answer straight on.
void ScoreController::add(Explosion& explosion, const ScorePtr& score) {
  if (!score) return;
  explosion.addScore(score);
  addScores(score->value());
}

// Up to three scores can come from one call: for the stone, for a bonus it created and for the
// explosion's effect. The stone is priced by the first branch that fits, so the order matters: a
// CRAFT stone in amber pays the amber price and nothing for the craft.
void ScoreController::addScoreForStone(const ExplosionPtr& explosion, GameStone* stone, bool calcRegular) {
  Explosion& e = *explosion;
  const StoneType* kind = stone->stoneType();
  if (stone->isAmber()) {
    add(e, getScoreForAmber());
  } else if (stone->isInkElement()) {
    add(e, getScoreForInkElement());
  } else if (stone->isNet() || kind == StoneType::EMPTY_NET) {
    add(e, getScoreForNet());
  } else if (stone->isSand()) {
    add(e, getScoreForSand());
  } else if (stone->isBarrier()) {
    // A CHEST at a level other than 1 goes on to getScoreForBarriers, which has no price for it
    // and answers null, so only the hit at level 1 pays.
    if (kind == StoneType::FISH)
      add(e, getScoreForFish(stone->getLevel()));
    else if (kind == StoneType::CHEST && stone->getLevel() == 1)
      add(e, getScoreForChest());
    else if (kind == StoneType::GHOST)
      add(e, getScoreForGhost());
    else
      add(e, getScoreForBarriers(kind));
  } else if (stone->mark) {
    add(e, getScoreForMark());
  } else if (e.effect() == ExplosionEffect::RUNE) {
    add(e, getScoreForRune());
  } else if (kind == StoneType::CRAFT) {
    add(e, getScoreForCraft(stone->getLevel()));
  } else if (stone->counterEffect == StoneEffect::KEY) {
    add(e, getScoreForKey());
  } else if (stone->counterEffect == StoneEffect::ENERGY) {
    add(e, getScoreForEnergy());
  } else if (stone->counterEffect == StoneEffect::CLIMB) {
    add(e, getScoreForClimb());
  } else if (stone->counterEffect == StoneEffect::SWIPE && stone->destructibleSwipe) {
    add(e, getScoreForSwipe());
  } else if (calcRegular || stone->mirrorCopy) {
    if (ScorePtr score = getScoreForGoalStones(kind, _comboFactor, e.effect())) {
      // The factor is raised before add: on the opponent's turn add leads to resetCombo, and a
      // later increment would leave the factor at 2 instead of 1.
      ++_comboFactor;
      add(e, score);
    }
  } else if (const ExplosionEffect* parent = e.parentEffect();
             parent == ExplosionEffect::ICE_CREAM_ROLL || parent == ExplosionEffect::ICE_CREAM_SUPER) {
    add(e, getScoreForRegularStones(kind, e.effect()));
  }

  // Paid on top of the stone's own price and typed by the stone's colour: a created line on a RED
  // stone adds 120 of type RED.
  if (const auto& created = e.createdBonus()) add(e, getScoreForCreatedBonus(created->effect(), kind));

  // A plain explosion scores no bonus (see getScoreForBonus): most hits end here.
  if (e.effect() != nullptr && e.effect() != ExplosionEffect::NONE) {
    if (e.effect() == ExplosionEffect::EXCALIBUR)
      add(e, getScoreForExcalibur(e));
    else
      add(e, getScoreForBonus(e));
  }
}

// At most one price per call: a peeled ink, puddle or ice layer takes precedence over a motion
// finish on the same cell. The cell may be null; the explosion may not.
void ScoreController::addScoreForCell(const ExplosionPtr& explosion, GameCell* cell) {
  const ConcreteEffect* effect = explosion->cellExplosion;
  // Mostly the hit peels nothing and the cell ends no motion road: nothing
  // is made or added.
  if (effect == ConcreteEffect::INK)
    add(*explosion, getScoreForInk());
  else if (effect == ConcreteEffect::PUDDLE)
    add(*explosion, getScoreForPuddle());
  else if (effect == ConcreteEffect::ICE || effect == ConcreteEffect::ICE_DESTROYED)
    add(*explosion, getScoreForIce());
  else if (cell && cell->motionData && cell->motionData->motionType == stonesComponents::MotionData::TYPE_FINISH)
    add(*explosion, getScoreForMotion());
}

// A small direct-mapped cache in front of isGoal. The slot is the id modulo 32, so ids 3 and 35
// share slot 3; the stored kind pointer tells them apart, and the later one replaces the earlier.
// The cast to unsigned keeps a negative id inside the array, with -1 going to slot 31. kind must
// not be null.
bool ScoreController::isKindGoal(const StoneType* kind) {
  KindGoal& kept = _kindGoals[static_cast<std::size_t>(static_cast<unsigned>(kind->id())) % KIND_GOALS];
  if (kept.kind != kind) kept = KindGoal{kind, isGoal(kind->name())};
#ifdef M3_SCORE_GOAL_CHECK
  if (kept.goal != isGoal(kind->name())) {
    std::fprintf(stderr, "the score's kept goal answer for \"%s\" differs from asking again\n",
                 std::string(kind->name()).c_str());
    std::abort();
  }
#endif
  return kept.goal;
}

void ScoreController::setRequirements() {
  _requirements.clear();
  // Cleared together with the names and before the early return, so that answers from earlier
  // goals cannot outlive them, even when there is no builder input.
  _kindGoals.fill(KindGoal{});
  if (!_pBuilderDO) return;
  for (const auto& goal : _pBuilderDO->requirements) {
    if (!goal) continue;
    // One name is kept per goal: with both a subtype and a stone set, isGoal answers false for the
    // stone's name unless another goal brings it. Goals with the same name share one key.
    if (present(goal->getSubType()))
      _requirements[*goal->getSubType()] = true;
    else if (present(goal->getStone()))
      _requirements[*goal->getStone()] = true;
    else
      _requirements[goal->getType()] = true;
  }
}

// Needs _counter, while a missing _ed only drops the event. The counter is written first, so
// listeners that read it find the new total.
void ScoreController::sinhroniseScores() {
  if (_scoresEntry.get(*_counter, LevelCounter::SCORES) == _scores) return;
  _scoresEntry.set(*_counter, LevelCounter::SCORES, _scores);
  if (_ed) _ed->dispatchEvent(*_scoreChangeEvent);
}

// Leaves the combo and the counter as they are; the counter follows at the next sinhroniseScores.
void ScoreController::resetScores() { _scores = 0; }

// Takes just the running numbers. The goals stay this controller's own, so setRequirements must
// have run on it too for goal prices to match.
void ScoreController::copyStateFrom(const ScoreController& real) {
  _combo = real._combo;
  _scores = real._scores;
  _scoresCombo = real._scoresCombo;
  _comboFactor = real._comboFactor;
}

void ScoreController::addScores(int scores) {
  // Without a field the points count as the player's.
  if (_field == nullptr || _field->player) {
    _scores += scores;
    _scoresCombo += scores;
  } else {
    // The points are dropped, and the next regular stone starts from the lowest combo price.
    resetCombo();
  }
}

void ScoreController::resetCombo() {
  _combo = 0;
  _scoresCombo = 0;
  // Back to 1, not 0, so that the first regular stone is worth 60: with combo and factor both 0,
  // getScoreForGoalStones would answer null.
  _comboFactor = 1;
}

void ScoreController::incrementCombo() { ++_combo; }

std::int32_t ScoreController::getComboBonus() const { return getCombo() * SCORES_COMBO_BONUS; }

ScoreController::ScorePtr ScoreController::getScoreForCreatedBonus(const StoneEffect* effect,
                                                                   const StoneType* stoneType) {
  std::int32_t value;
  if (StoneEffect::isLine(effect))
    value = SCORES_COMBO_LINE;
  else if (StoneEffect::isBomb(effect))
    value = SCORES_COMBO_BOMB;
  else if (StoneEffect::isSuper(effect))
    value = SCORES_COMBO_SUPER;
  else if (StoneEffect::isIceCream(effect))
    value = SCORES_COMBO_ICE_CREAM;
  else
    return nullptr;
  return make(value, getScoreTypeByStone(stoneType));
}

// COLOR pays only for effectId 1: 1000, or 250 on a boss level. Other ids, and effects without a
// branch, leave the score null, which add ignores. Without a boss controller the level counts as
// an ordinary one.
void ScoreController::addScoreForConcrateEffect(const ExplosionPtr& explosion, const ConcreteEffect* effect,
                                                std::int32_t effectId) {
  ScorePtr score;
  if (effectId == 1 && effect == ConcreteEffect::COLOR) {
    const bool boss = _bossAIController && _bossAIController->isBossLevel();
    score = make(boss ? SCORES_COLOR_BOSS_LEVEL : getScoreColor(), ScoreType::COLOR);
  } else if (effect == ConcreteEffect::COLUMN_DAMAGE) {
    score = make(SCORES_COLUMN_DAMAGE, ScoreType::COLUMN);
  } else if (effect == ConcreteEffect::COLUMN_DESTROY) {
    score = make(isGoal("column") ? SCORES_COLUMN_DESTROY_GOAL : SCORES_COLUMN_DESTROY, ScoreType::COLUMN);
  }
  add(*explosion, score);
}

// A poster goal lowers the ice price from 1000 to 20, where the goals for net and amber raise
// theirs from 20 to 150.
ScoreController::ScorePtr ScoreController::getScoreForIce() {
  return make(isGoal("poster") ? SCORES_ICE : getScoreDestroyedIce(), ScoreType::ICE);
}

ScoreController::ScorePtr ScoreController::getScoreForMark() { return make(SCORES_DESTROYED_MARK, ScoreType::MARK); }

ScoreController::ScorePtr ScoreController::getScoreForNet() {
  return make(isGoal("destroyNet") ? SCORES_BLOCKER_GOAL : SCORES_DESTROYED_NETTED, ScoreType::NET);
}

ScoreController::ScorePtr ScoreController::getScoreForAmber() {
  return make(isGoal("destroyAmber") ? SCORES_BLOCKER_GOAL : SCORES_DESTROYED_AMBER, ScoreType::AMBER);
}

ScoreController::ScorePtr ScoreController::getScoreForSand() { return make(SCORES_DESTROYED_SAND, ScoreType::SAND); }

ScoreController::ScorePtr ScoreController::getScoreForBarriers(const StoneType* stoneType) {
  if (stoneType == StoneType::WATER)
    return make(isGoal("water") ? SCORES_BLOCKER_GOAL : SCORES_DESTROYED_WATER, ScoreType::WATER);
  if (stoneType == StoneType::PLATE)
    return make(isGoal(StoneType::PLATE->name()) ? SCORES_BLOCKER_GOAL : SCORES_DESTROYED_PLATE, ScoreType::PLATE);
  if (stoneType == StoneType::INKWELL) return make(getScoresDestroyedInkwell(), ScoreType::INKWELL);
  if (stoneType == StoneType::LOCK) return make(SCORES_DESTROYED_LOCK, ScoreType::LOCK);
  if (stoneType == StoneType::HORN) return make(SCORES_DESTROYED_HORN, ScoreType::HORN);
  if (stoneType == StoneType::SWIRL) return make(SCORES_DESTROYED_SWIRL, ScoreType::SWIRL);
  if (stoneType == StoneType::MILK) return make(SCORES_MILK, ScoreType::MILK);
  if (stoneType == StoneType::FLOWER) return getScoreForFlower();
  return nullptr;
}

// Picks a base price by effect, then adds 60 per stone hit: a BOMB with eight children on stones
// that are not EMPTY gives 540 + 8 x 60 = 1020. An effect without a branch stays null unless
// withStones is set, which gives a base of 60.
ScoreController::ScorePtr ScoreController::getScoreForBonus(const Explosion& explosion, bool withStones) {
  const ExplosionEffect* effect = explosion.effect();
  // Every plain stone's explosion asks: it scores nothing.
  if (effect == ExplosionEffect::NONE && !withStones) return nullptr;
  ScorePtr score;
  if (effect == ExplosionEffect::VERTICAL || effect == ExplosionEffect::HORIZONTAL)
    score = make(getScoresDestroyedLine(), ScoreType::LINE);
  else if (effect == ExplosionEffect::BOMB || effect == ExplosionEffect::BIG_BOMB)
    score = make(SCORES_DESTROYED_BOMB, ScoreType::BOMB);
  else if (effect == ExplosionEffect::SUPER || effect == ExplosionEffect::SUPER_SUPER)
    score = make(SCORES_DESTROYED_SUPER, ScoreType::SUPER);
  else if (effect == ExplosionEffect::SUPER_LINE || effect == ExplosionEffect::SUPER_BOMB)
    score = make(SCORES_DESTROYED_SUPER_LINE, ScoreType::SUPER_LINE);
  else if (effect == ExplosionEffect::SUPER_DIAGONAL)
    score = make(SCORES_DESTROYED_SUPER_DIAGONAL, ScoreType::SUPER_DIAGONAL);
  else if (effect == ExplosionEffect::CROSS || effect == ExplosionEffect::CROSS_DIAGONAL)
    score = make(SCORES_DESTROYED_CROSS, ScoreType::CROSS);
  else if (effect == ExplosionEffect::BIG_CROSS)
    score = make(SCORES_DESTROYED_BIG_CROSS, ScoreType::BIG_CROSS);
  else if (effect == ExplosionEffect::SQUARE)
    score = make(SCORES_DESTROYED_SQUARE, ScoreType::SQUARE);
  else if (effect == ExplosionEffect::ICE_CREAM_SUPER)
    score = make(SCORES_ICE_CREAM_SUPER, ScoreType::ICE_CREAM_SUPER);
  else if (withStones)
    score = make(SCORES_DESTROYED_STONE, ScoreType::WHITE);
  return calcScoresDestroyedStones(std::move(score), explosion);
}

ScoreController::ScorePtr ScoreController::calcScoresDestroyedStones(ScorePtr score, const Explosion& explosion) {
  // Null passes through, so an effect with no base price earns nothing for its children either.
  // Otherwise the given Score itself is changed and handed back.
  if (!score) return score;
  std::int32_t value = score->value();
  for (const auto& child : explosion.explosions()) {
    const auto& stone = child->stone();
    if (stone && stone->stoneType() != StoneType::EMPTY) value += SCORES_DESTROYED_STONE;
  }
  score->value(value);
  return score;
}

// Counts each child explosion, with or without a stone, unlike calcScoresDestroyedStones: five
// children give 300. With none, a Score of 0 is still made.
ScoreController::ScorePtr ScoreController::getScoreForExcalibur(const Explosion& explosion) {
  const auto children = static_cast<std::int32_t>(explosion.explosions().size());
  return make(SCORES_DESTROYED_STONE * children, ScoreType::WHITE);
}

ScoreController::ScorePtr ScoreController::getScoreForClimb() {
  return make(isGoal("climb") ? SCORES_REQUIRED_CLIMB : SCORES_DESTROYED_CLIMB, ScoreType::CLIMB);
}

ScoreController::ScorePtr ScoreController::getScoreForSwipe() { return make(SCORES_SWIPE, ScoreType::SWIPE); }

ScoreController::ScorePtr ScoreController::getScoreForRune() { return make(SCORES_RUNE, ScoreType::RUNE); }

const ScoreType* ScoreController::getScoreTypeByStone(const StoneType* stoneType) const {
  if (stoneType == StoneType::RED) return ScoreType::RED;
  if (stoneType == StoneType::GREEN) return ScoreType::GREEN;
  if (stoneType == StoneType::BLUE) return ScoreType::BLUE;
  if (stoneType == StoneType::YELLOW) return ScoreType::YELLOW;
  if (stoneType == StoneType::ORANGE) return ScoreType::ORANGE;
  if (stoneType == StoneType::PURPLE) return ScoreType::PURPLE;
  if (stoneType == StoneType::PINK) return ScoreType::PINK;
  return ScoreType::WHITE;
}

ScoreController::ScorePtr ScoreController::getScoreForInkElement() {
  return make(SCORES_DESTROYED_INK_ELEMENT, ScoreType::INK_ELEMENT);
}

ScoreController::ScorePtr ScoreController::getScoreForInk() { return make(getScoreInk(), ScoreType::INK); }

ScoreController::ScorePtr ScoreController::getScoreForPuddle() {
  return make(isGoal("puddle") ? SCORES_DESTROYED_PUDDLE_GOAL : getScoresPuddle(), ScoreType::PUDDLE);
}

ScoreController::ScorePtr ScoreController::getScoreForChest() { return make(SCORES_DESTROYED_CHEST, ScoreType::CHEST); }

ScoreController::ScorePtr ScoreController::getScoreForMotion() { return make(SCORES_MOTION, ScoreType::WHITE); }

// Only a hit at level 1 can earn the goal price of 1000; at other levels a CRAFT goal still pays
// 60.
ScoreController::ScorePtr ScoreController::getScoreForCraft(int level) {
  const bool goal = level == 1 && isGoal(StoneType::CRAFT->name());
  return make(goal ? SCORES_DESTROYED_CRAFT_GOAL : SCORES_DESTROYED_STONE, ScoreType::CRAFT);
}

ScoreController::ScorePtr ScoreController::getScoreForFish(int level) {
  return make(level == 1 ? SCORES_DESTROYED_FISH : SCORES_DESTROYED_FISH_AMBER, ScoreType::FISH);
}

ScoreController::ScorePtr ScoreController::getScoreForKey() {
  return make(isGoal("key") ? SCORES_BLOCKER_GOAL : SCORES_DESTROYED_STONE, ScoreType::KEY);
}

// The goal changes the type, not the amount: 150 either way.
ScoreController::ScorePtr ScoreController::getScoreForEnergy() {
  return make(SCORES_DESTROYED_ENERGY, isGoal("energy") ? ScoreType::ENERGY : ScoreType::WHITE);
}

// From a fresh combo, three plain stones earn 60, 180 and 300: (0 + 1), (1 + 2) and (2 + 3) times
// 60, as this method raises _combo and addScoreForStone raises the factor. A goal kind earns 150
// and raises only the factor, so a plain stone after a single one earns (0 + 2) x 60 = 120. The
// goal test stands before the effect test, so goal kinds also pay when the explosion has a bonus
// effect.
ScoreController::ScorePtr ScoreController::getScoreForGoalStones(const StoneType* stoneType, std::int32_t factor,
                                                                 const ExplosionEffect* effect) {
  if (!StoneType::isRegular(stoneType)) return nullptr;
  if (isKindGoal(stoneType)) return make(SCORES_BLOCKER_GOAL, getScoreTypeByStone(stoneType));
  if (effect != ExplosionEffect::NONE || stoneType == StoneType::EMPTY || stoneType == StoneType::MOTION)
    return nullptr;
  const std::int32_t value = getComboBonus() + factor * SCORES_DESTROYED_STONE;
  if (value < 1) return nullptr;
  incrementCombo();
  return make(value, getScoreTypeByStone(stoneType));
}

// Asks neither for a goal nor for a regular kind, and leaves combo and factor alone.
ScoreController::ScorePtr ScoreController::getScoreForRegularStones(const StoneType* stoneType,
                                                                    const ExplosionEffect* effect) {
  if (effect != ExplosionEffect::NONE || stoneType == StoneType::EMPTY || stoneType == StoneType::MOTION)
    return nullptr;
  return make(SCORES_DESTROYED_STONE, getScoreTypeByStone(stoneType));
}

ScoreController::ScorePtr ScoreController::getScoreForGhost() {
  return make(isGoal("ghost") ? SCORES_GHOST_REQUIRED : SCORES_GHOST, ScoreType::GHOST);
}

ScoreController::ScorePtr ScoreController::getScoreForFlower() {
  return make(isGoal("flower_levels") ? SCORES_FLOWER_REQUIRED : SCORES_FLOWER, ScoreType::FLOWER);
}

int ScoreController::getScores() const { return _scores; }
std::int32_t ScoreController::getScoresCombo() const { return _scoresCombo; }
std::int32_t ScoreController::getCombo() const { return _combo; }

// Only works out the amount, so 2 x 3 gives 3000; adding it to the total is left to the caller.
std::int32_t ScoreController::getScorePoster(const data::Poster& poster) const {
  return poster.size().width * poster.size().height * SCORES_POSTER;
}

// The pricing methods call these virtual getters, so an override changes what a line, ink, puddle,
// colour, ice or inkwell pays. The goal prices for puddle and ice and the boss price for colour do
// not pass through them.
std::int32_t ScoreController::getScoresDestroyedLine() const { return SCORES_DESTROYED_LINE; }
std::int32_t ScoreController::getScoreInk() const { return SCORES_DESTROYED_INK; }
std::int32_t ScoreController::getScoresPuddle() const { return SCORES_DESTROYED_PUDDLE; }
std::int32_t ScoreController::getScoreColor() const { return SCORES_COLOR; }
std::int32_t ScoreController::getScoreDestroyedIce() const { return SCORES_DESTROYED_ICE; }
std::int32_t ScoreController::getEndGameStepBonus() const { return END_GAME_STEP_BONUS; }
std::int32_t ScoreController::getScoresDestroyedInkwell() const { return SCORES_DESTROYED_INKWELL; }

// The JSON text and the .field calls name the same five members and have to be changed together.
// The raw strings join into one text, so the commas between entries sit at the end of the pieces.
INJECT_CLASS(ScoreController, "com.tramlo.vantrel.game.ScoreController", nullptr,
             R"({"vars":[)"
             R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_bossAIController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"},)"
             R"({"name":"_pBuilderDO","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
             R"({"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"}]})")
    .ctor<>()
    .field("_field", &ScoreController::_field)
    .field("_bossAIController", &ScoreController::_bossAIController)
    .field("_pBuilderDO", &ScoreController::_pBuilderDO)
    .field("_counter", &ScoreController::_counter)
    .field("_ed", &ScoreController::_ed);

}  // namespace vantrel::game
