/*
 * Holds the start sequence of a character and the defaults its subclasses replace. start() runs
 * after construction, when virtual calls reach the subclass, and the setup methods here throw if
 * they were not overridden.
 */
#include "vantrel/game/hero/Hero.h"

#include "display/errors/AbstractMethodError.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/graphics/hero/CharacterAnimationView.h"

namespace vantrel::game::hero {

Hero::Hero(std::string stage, std::shared_ptr<graphics::hero::CharacterAnimationView> heroView)
    : _heroView(std::move(heroView)), _curStage(std::move(stage)) {}
Hero::~Hero() = default;

void Hero::start() {
  setupStates();
  setupTransitions();
  transitionToState(getDefaultState());
}

// A subclass that registers other states must override this too, as the BossAI heroes do, or
// start() would ask for a state they do not have.
const state::StateDescription* Hero::getDefaultState() const { return HeroState::IDLE; }
void Hero::setupStates() { throw lumen::errors::AbstractMethodError("Abstract Method"); }
void Hero::setupTransitions() { throw lumen::errors::AbstractMethodError("Abstract Method"); }
lumen::display::Sprite* Hero::stoneContainer() { throw lumen::errors::AbstractMethodError("Abstract Method"); }
lumen::display::Sprite* Hero::posterContainer() { throw lumen::errors::AbstractMethodError("Abstract Method"); }

}  // namespace vantrel::game::hero
