/*
 * Extends the engine's player character with six more states and the transitions that reach them.
 * Both setup methods run the engine's setup first and then add to its result.
 */
#include "pollek/game/hero/PollekProtagonistHero.h"

#include "vantrel/game/hero/BaseState.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/graphics/hero/CharacterAnimationView.h"

namespace pollek::game::hero {

using H = vantrel::game::hero::HeroState;
using Desc = const vantrel::game::hero::state::StateDescription*;

PollekProtagonistHero::PollekProtagonistHero(std::shared_ptr<vantrel::graphics::hero::CharacterAnimationView> heroView)
    : ProtagonistHero(std::move(heroView)) {}
PollekProtagonistHero::~PollekProtagonistHero() = default;

void PollekProtagonistHero::setupStates() {
  ProtagonistHero::setupStates();
  // These states need no class of their own: a plain BaseState gets the hero, its view and the
  // description it is registered under.
  for (Desc description :
       {H::CLICK_1, H::CLICK_2, H::CLICK_3, H::CHARACTER_IN, H::CHARACTER_OUT, H::LAST_ACTION_TO_WIN_REPEAT})
    addState(description, std::make_shared<vantrel::game::hero::BaseState>(this, heroView(), description));
}

void PollekProtagonistHero::setupTransitions() {
  ProtagonistHero::setupTransitions();
  // The pairs are one-way, so each click state needs a second pair to get back to idle. Of the
  // pairs added here, the one from ALL_STATES is the way out of LAST_ACTION_TO_WIN_REPEAT.
  const std::pair<Desc, Desc> added[] = {
      {H::IDLE, H::CLICK_1},
      {H::IDLE, H::CLICK_2},
      {H::IDLE, H::CLICK_3},
      {H::CLICK_1, H::IDLE},
      {H::CLICK_2, H::IDLE},
      {H::CLICK_3, H::IDLE},
      {H::IDLE, H::CHARACTER_IN},
      {H::CHARACTER_IN, H::IDLE},
      {H::CHARACTER_OUT, H::CHARACTER_IN},
      // Leaving the board must work whatever the hero is doing.
      {H::ALL_STATES, H::CHARACTER_OUT},
      {H::IDLE, H::LAST_ACTION_TO_WIN_REPEAT},
      {H::IDLE_ACTION, H::LAST_ACTION_TO_WIN_REPEAT},
      {H::COLLECT_POSTER_FINISH, H::LAST_ACTION_TO_WIN_REPEAT},
      {H::SUCCESSFUL_MOVE, H::LAST_ACTION_TO_WIN_REPEAT},
      {H::LAST_5_MOVES, H::LAST_ACTION_TO_WIN_REPEAT},
      {H::LAST_5_MOVES_IDLE, H::LAST_ACTION_TO_WIN_REPEAT},
  };
  for (const auto& [from, to] : added) addTransition(from, to);
}

}  // namespace pollek::game::hero
