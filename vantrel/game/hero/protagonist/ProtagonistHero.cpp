/*
 * Sets up the player's character: plain states whose labels play as they stand, and the moves
 * allowed between them. The main sequences start from IDLE, run through a prepare or collect state
 * and come back by a finishing one. The BossAI variant swaps all of this for the shared damage
 * cycle.
 */
#include "vantrel/game/hero/protagonist/ProtagonistHero.h"

#include "vantrel/game/hero/BaseState.h"
#include "vantrel/game/hero/BossAIStates.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/graphics/hero/CharacterAnimationView.h"

namespace vantrel::game::hero::protagonist {

using H = HeroState;

// The stage is empty because these states are BaseStates, which do not read it.
ProtagonistHero::ProtagonistHero(std::shared_ptr<graphics::hero::CharacterAnimationView> heroView)
    : Hero("", std::move(heroView)) {}
ProtagonistHero::~ProtagonistHero() = default;

void ProtagonistHero::setupStates() {
  // A state named in setupTransitions() or returned by getDefaultState() has to be in this list as
  // well.
  for (const state::StateDescription* description :
       {H::IDLE, H::COLLECT_ITEM, H::COLLECT_ITEM_IDLE, H::LAST_ACTION_TO_WIN, H::IDLE_ACTION, H::LAST_5_MOVES,
        H::SUCCESSFUL_MOVE, H::COLLECT_ITEM_FINISH, H::COLLECT_POSTER, H::COLLECT_POSTER_FINISH,
        H::PREPARE_SPAWN_BONUS, H::SPAWN_BONUS_IDLE, H::SPAWN_BONUS, H::LAST_5_MOVES_IDLE,
        H::LAST_5_MOVES_ACION_TO_WIN})
    addState(description, std::make_shared<BaseState>(this, heroView(), description));
}

void ProtagonistHero::setupTransitions() {
  using List = std::initializer_list<const state::StateDescription*>;
  // Adds one-way transitions from left to each listed state.
  const auto from = [this](const state::StateDescription* left, List to) {
    for (const state::StateDescription* entered : to) addTransition(left, entered);
  };
  from(H::IDLE, {H::COLLECT_ITEM, H::LAST_ACTION_TO_WIN, H::IDLE_ACTION, H::LAST_5_MOVES, H::SUCCESSFUL_MOVE,
                 H::COLLECT_POSTER, H::PREPARE_SPAWN_BONUS, H::LAST_5_MOVES_IDLE, H::LAST_5_MOVES_ACION_TO_WIN});
  from(H::LAST_5_MOVES, {H::LAST_5_MOVES_IDLE, H::LAST_5_MOVES_ACION_TO_WIN, H::SUCCESSFUL_MOVE});
  // IDLE is not a direct target: the character leaves this loop through an action, for instance
  // SUCCESSFUL_MOVE, whose follow-up is IDLE.
  from(H::LAST_5_MOVES_IDLE,
       {H::LAST_5_MOVES_ACION_TO_WIN, H::COLLECT_ITEM, H::COLLECT_POSTER, H::SUCCESSFUL_MOVE, H::PREPARE_SPAWN_BONUS});
  // COLLECT_ITEM_IDLE is the follow-up when the animation ends. COLLECT_ITEM_FINISH is also
  // allowed directly, for a collection that is over before then.
  from(H::COLLECT_ITEM, {H::COLLECT_ITEM_IDLE, H::COLLECT_ITEM_FINISH});
  from(H::COLLECT_ITEM_IDLE, {H::COLLECT_ITEM_FINISH});
  // COLLECT_POSTER has no follow-up, so this finish is its one way out and must be requested.
  from(H::COLLECT_POSTER, {H::COLLECT_POSTER_FINISH});
  // Besides the follow-up IDLE, the finish may go straight to the next poster or to an
  // end-of-level state.
  from(H::COLLECT_POSTER_FINISH, {H::IDLE, H::COLLECT_POSTER, H::SUCCESSFUL_MOVE, H::LAST_5_MOVES,
                                  H::LAST_5_MOVES_ACION_TO_WIN, H::LAST_ACTION_TO_WIN});
  from(H::COLLECT_ITEM_FINISH, {H::IDLE, H::COLLECT_ITEM, H::SUCCESSFUL_MOVE, H::LAST_5_MOVES, H::LAST_ACTION_TO_WIN,
                                H::LAST_5_MOVES_ACION_TO_WIN});
  from(H::IDLE_ACTION, {H::IDLE});
  from(H::SUCCESSFUL_MOVE, {H::IDLE, H::LAST_5_MOVES_IDLE, H::LAST_ACTION_TO_WIN, H::LAST_5_MOVES, H::COLLECT_ITEM,
                            H::COLLECT_POSTER, H::PREPARE_SPAWN_BONUS});
  // As with items, the loop is the follow-up and the spawn itself may come early.
  from(H::PREPARE_SPAWN_BONUS, {H::SPAWN_BONUS_IDLE, H::SPAWN_BONUS});
  from(H::SPAWN_BONUS_IDLE, {H::SPAWN_BONUS, H::IDLE});
  from(H::SPAWN_BONUS, {H::IDLE, H::SUCCESSFUL_MOVE, H::PREPARE_SPAWN_BONUS});
  // "lastActionToWin" does not return to IDLE, but a bonus spawn can still start from it and leads
  // back there. LAST_5_MOVES_ACION_TO_WIN has no way out in these lists.
  from(H::LAST_ACTION_TO_WIN, {H::PREPARE_SPAWN_BONUS});
}

// Null when the hero has no view.
lumen::display::Sprite* ProtagonistHero::stoneContainer() {
  return heroView() ? heroView()->getStoneContainer() : nullptr;
}
lumen::display::Sprite* ProtagonistHero::posterContainer() {
  return heroView() ? heroView()->getPosterContainer() : nullptr;
}
void ProtagonistHero::destruct() { Hero::destruct(); }

BossAIProtagonistHero::~BossAIProtagonistHero() = default;
const state::StateDescription* BossAIProtagonistHero::getDefaultState() const { return H::BOSS_AI_IDLE; }
// Replaces the parent's states entirely, which is why the default state above is BOSS_AI_IDLE and
// not IDLE.
void BossAIProtagonistHero::setupStates() { BossAIStates::setupStates(*this); }
void BossAIProtagonistHero::setupTransitions() { BossAIStates::setupTransitions(*this); }

}  // namespace vantrel::game::hero::protagonist
