/*
 * Sets up the boss's states and the moves allowed between them. Most states append the current
 * stage to their label, while the two stage changes move the stage on and the action-to-win states
 * ignore it. The BossAI variant replaces this whole setup with the shared damage cycle and keeps
 * just the containers and the view.
 */
#include "vantrel/game/hero/antagonist/AntagonistHero.h"

#include "vantrel/game/hero/BossAIStates.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/hero/antagonist/AntagonistStates.h"
#include "vantrel/graphics/hero/CharacterAnimationView.h"

namespace vantrel::game::hero::antagonist {

using H = HeroState;

// The stage has to be set before start(), because entering IDLE already builds
// "characterPassiveIdleSTG1" from it.
AntagonistHero::AntagonistHero(std::shared_ptr<graphics::hero::CharacterAnimationView> heroView)
    : Hero(HeroState::STG1, std::move(heroView)) {}
AntagonistHero::~AntagonistHero() = default;

void AntagonistHero::setupStates() {
  graphics::hero::CharacterAnimationView* view = heroView();
  // For labels that exist per stage: IDLE in STG2 plays "characterPassiveIdleSTG2".
  const auto staged = [&](const state::StateDescription* description) {
    addState(description, std::make_shared<AntagonistBaseState>(this, view, description));
  };
  // For labels that are the same in all stages, such as "lastActionToWin".
  const auto plain = [&](const state::StateDescription* description) {
    addState(description, std::make_shared<AntagonistLastActionToWinState>(this, view, description));
  };
  addState(H::CHANGE_STAGE_12, std::make_shared<ChangeState1to2>(this, view, H::CHANGE_STAGE_12));
  addState(H::CHANGE_STAGE_23, std::make_shared<ChangeState2to3>(this, view, H::CHANGE_STAGE_23));
  for (const state::StateDescription* description :
       {H::IDLE, H::IDLE_ACTION, H::LAST_5_MOVES, H::LAST_5_MOVES_IDLE, H::PREPARE_SPAWN_BLOCKER, H::BLOCKER_IDLE,
        H::SPAWN_BLOCKER, H::ABORT_SPAWN_BLOCKER})
    staged(description);
  plain(H::LAST_ACTION_TO_WIN);
  staged(H::PLAYER_LOSE);
  plain(H::LAST_5_MOVES_ACION_TO_WIN);
}

void AntagonistHero::setupTransitions() {
  using List = std::initializer_list<const state::StateDescription*>;
  // Adds one transition from left to each listed state. Transitions are one-way, so a way back
  // needs its own entry.
  const auto from = [this](const state::StateDescription* left, List to) {
    for (const state::StateDescription* entered : to) addTransition(left, entered);
  };
  from(H::IDLE, {H::CHANGE_STAGE_12, H::CHANGE_STAGE_23, H::IDLE_ACTION, H::PLAYER_LOSE, H::LAST_5_MOVES,
                 H::LAST_5_MOVES_IDLE, H::PREPARE_SPAWN_BLOCKER, H::LAST_ACTION_TO_WIN, H::LAST_5_MOVES_ACION_TO_WIN});
  // IDLE is listed because it is the follow-up of this one-shot. The follow-up of each one-shot
  // has to stay among its targets when these lists change.
  from(H::CHANGE_STAGE_12, {H::CHANGE_STAGE_23, H::IDLE, H::PREPARE_SPAWN_BLOCKER});
  from(H::CHANGE_STAGE_23, {H::IDLE, H::PREPARE_SPAWN_BLOCKER});
  // ALL_STATES on the right side lets the boss leave the last-moves states for any state.
  from(H::LAST_5_MOVES_IDLE, {H::ALL_STATES});
  from(H::LAST_5_MOVES, {H::ALL_STATES});
  from(H::PREPARE_SPAWN_BLOCKER, {H::BLOCKER_IDLE, H::ABORT_SPAWN_BLOCKER, H::SPAWN_BLOCKER});
  from(H::BLOCKER_IDLE, {H::ABORT_SPAWN_BLOCKER, H::SPAWN_BLOCKER});
  from(H::IDLE_ACTION, {H::IDLE});
  from(H::SPAWN_BLOCKER, {H::IDLE, H::CHANGE_STAGE_12, H::CHANGE_STAGE_23, H::LAST_5_MOVES});
  // No list starts from PLAYER_LOSE or the two action-to-win states: they are end states here.
  from(H::ABORT_SPAWN_BLOCKER,
       {H::IDLE, H::CHANGE_STAGE_12, H::CHANGE_STAGE_23, H::LAST_5_MOVES, H::LAST_5_MOVES_ACION_TO_WIN});
}

// Null when the hero has no view, so callers must check the result.
lumen::display::Sprite* AntagonistHero::stoneContainer() {
  return heroView() ? heroView()->getStoneContainer() : nullptr;
}
lumen::display::Sprite* AntagonistHero::posterContainer() {
  return heroView() ? heroView()->getPosterContainer() : nullptr;
}
void AntagonistHero::destruct() { Hero::destruct(); }

BossAIAntagonistHero::~BossAIAntagonistHero() = default;
const state::StateDescription* BossAIAntagonistHero::getDefaultState() const { return H::BOSS_AI_IDLE; }
// Does not call the parent's setup, so the staged states and stage changes are absent and the
// stage stays unused in labels.
void BossAIAntagonistHero::setupStates() { BossAIStates::setupStates(*this); }
void BossAIAntagonistHero::setupTransitions() { BossAIStates::setupTransitions(*this); }

}  // namespace vantrel::game::hero::antagonist
