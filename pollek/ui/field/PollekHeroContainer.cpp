/*
 * Supplies the title's protagonist and antagonist heroes to the engine's hero container, each
 * created around the animation view it is given.
 */
#include "pollek/ui/field/PollekHeroContainer.h"

#include "inject/reflection/ClassBuilder.h"
#include "pollek/game/hero/PollekAntagonistHero.h"
#include "pollek/game/hero/PollekProtagonistHero.h"
#include "vantrel/graphics/hero/CharacterAnimationView.h"

namespace pollek::ui::field {

// This name equals POLLEK_HERO_CONTAINER_CLASS, the type the board screen gives its
// "CharacterContainer" element, so the two must change together. The empty JSON object adds no
// bindings of its own.
INJECT_CLASS(PollekHeroContainer, "com.tramlo.pollek.ui.field.PollekHeroContainer",
             "com.tramlo.vantrel.ui.field.lumenImp.HeroContainer", "{}")
    .ctor<>();

using vantrel::game::hero::Hero;
using vantrel::graphics::hero::CharacterAnimationView;

PollekHeroContainer::PollekHeroContainer() = default;
PollekHeroContainer::~PollekHeroContainer() = default;

// Without a clip there is nothing for a state machine to play on.
std::shared_ptr<Hero> PollekHeroContainer::createProtagonistHero(const std::shared_ptr<CharacterAnimationView>& view) {
  // A null view gives a null hero, which the caller has to expect.
  if (!view) return nullptr;
  return Hero::create<pollek::game::hero::PollekProtagonistHero>(view);
}

std::shared_ptr<Hero> PollekHeroContainer::createAntagonistHero(const std::shared_ptr<CharacterAnimationView>& view) {
  if (!view) return nullptr;
  return Hero::create<pollek::game::hero::PollekAntagonistHero>(view);
}

}  // namespace pollek::ui::field
