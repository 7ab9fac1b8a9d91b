/*
 * Gives a hero the cycle idle, damage, damage idle, damage out and back to idle. The states are
 * plain BaseStates, so their labels carry no stage.
 */
#include "vantrel/game/hero/BossAIStates.h"

#include <memory>

#include "vantrel/game/hero/BaseState.h"
#include "vantrel/game/hero/Hero.h"
#include "vantrel/game/hero/HeroState.h"

namespace vantrel::game::hero {

void BossAIStates::setupStates(Hero& hero) {
  for (const state::StateDescription* description :
       {HeroState::BOSS_AI_IDLE, HeroState::BOSS_AI_DAMAGE, HeroState::BOSS_AI_DAMAGE_IDLE, HeroState::BOSS_AI_DAMAGE_OUT})
    hero.addState(description, std::make_shared<BaseState>(&hero, hero.heroView(), description));
}

void BossAIStates::setupTransitions(Hero& hero) {
  hero.addTransition(HeroState::BOSS_AI_IDLE, HeroState::BOSS_AI_DAMAGE);
  hero.addTransition(HeroState::BOSS_AI_DAMAGE, HeroState::BOSS_AI_DAMAGE_IDLE);
  hero.addTransition(HeroState::BOSS_AI_DAMAGE, HeroState::BOSS_AI_DAMAGE_OUT);
  // A new hit during the damaged loop plays the damage animation again. That loop repeats and has
  // no follow-up, so leaving it takes a request from outside the state.
  hero.addTransition(HeroState::BOSS_AI_DAMAGE_IDLE, HeroState::BOSS_AI_DAMAGE);
  hero.addTransition(HeroState::BOSS_AI_DAMAGE_IDLE, HeroState::BOSS_AI_DAMAGE_OUT);
  hero.addTransition(HeroState::BOSS_AI_DAMAGE_OUT, HeroState::BOSS_AI_IDLE);
}

}  // namespace vantrel::game::hero
