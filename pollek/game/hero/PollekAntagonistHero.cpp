#include "pollek/game/hero/PollekAntagonistHero.h"

#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/hero/antagonist/AntagonistStates.h"
#include "vantrel/graphics/hero/CharacterAnimationView.h"

namespace pollek::game::hero {

using H = vantrel::game::hero::HeroState;

PollekAntagonistHero::PollekAntagonistHero(std::shared_ptr<vantrel::graphics::hero::CharacterAnimationView> heroView)
    : AntagonistHero(std::move(heroView)) {}
PollekAntagonistHero::~PollekAntagonistHero() = default;

void PollekAntagonistHero::setupStates() {
  AntagonistHero::setupStates();
  addState(H::DAMAGE, std::make_shared<vantrel::game::hero::antagonist::AntagonistBaseState>(this, heroView(), H::DAMAGE));
}

void PollekAntagonistHero::setupTransitions() {
  AntagonistHero::setupTransitions();
  addTransition(H::IDLE, H::DAMAGE);
  addTransition(H::IDLE_ACTION, H::DAMAGE);
  // Already allowed by the engine's "from the last moves to anything"; kept
  // so the table reads as the game's own.
  addTransition(H::LAST_5_MOVES_IDLE, H::DAMAGE);
  addTransition(H::DAMAGE, H::ALL_STATES);
}

}  // namespace pollek::game::hero
