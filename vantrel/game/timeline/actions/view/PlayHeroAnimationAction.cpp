/*
 * Turns the stored hero state into a HeroEvent::PLAY on the factory's dispatcher, so this action
 * holds no reference to the heroes themselves. Without a factory or dispatcher it does nothing.
 */
#include "vantrel/game/timeline/actions/view/PlayHeroAnimationAction.h"

#include "foundation/events/IEventDispatcher.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions::view {

PlayHeroAnimationAction::PlayHeroAnimationAction(const hero::state::StateDescription* heroState) : _heroState(heroState) {}
PlayHeroAnimationAction::~PlayHeroAnimationAction() = default;

void PlayHeroAnimationAction::execute() {
  if (!factory || !factory->ed) return;
  events::HeroEvent event(events::HeroEvent::PLAY, _heroState);
  factory->ed->dispatchEvent(event);
}

}  // namespace vantrel::game::timeline::actions::view
