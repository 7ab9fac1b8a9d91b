/*
 * Counts trigger events by id and answers from that tally whether a platform may move and by how
 * many steps. Events reach the tally through destroyedTrigerHandler while a subscription is
 * active, and clear empties it for the next round. initialise and destroy bracket the
 * subscription, and destroy has to run before the object goes, as the destructor does not
 * unsubscribe.
 */
#include "vantrel/game/core/controllers/platform/activation/TrigerActivationChecker.h"

#include "foundation/events/Event.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::core::controllers::platform::activation {

TrigerActivationChecker::TrigerActivationChecker() = default;
TrigerActivationChecker::~TrigerActivationChecker() = default;

void TrigerActivationChecker::addPlatforms(Platform* platform) { _tally.add(platform); }

bool TrigerActivationChecker::check(Platform* platform) { return _tally.check(platform); }

void TrigerActivationChecker::clear() { _tally.clear(); }

int TrigerActivationChecker::steps(Platform* platform) { return _tally.steps(platform); }

bool TrigerActivationChecker::isAnyActivated() const { return _tally.any(); }

void TrigerActivationChecker::initialise() {
  // A second call while subscribed does nothing, so one event is not tallied twice.
  if (!_ed || _listening) return;
  _ed->addEventListener(DESTROYED_TRIGER_STONE,
                        foundation::events::EventListener(this, &TrigerActivationChecker::destroyedTrigerHandler));
  // Remembers the dispatcher actually used, so destroy unsubscribes from that one even if _ed has
  // changed since.
  _listening = _ed;
}

void TrigerActivationChecker::destroy() {
  if (!_listening) return;
  // The listener is built anew from the same object and method, so those two must match the pair
  // given in initialise.
  _listening->removeEventListener(
      DESTROYED_TRIGER_STONE, foundation::events::EventListener(this, &TrigerActivationChecker::destroyedTrigerHandler));
  // Lets initialise subscribe again later and makes a repeated destroy return early.
  _listening = nullptr;
}

void TrigerActivationChecker::destroyedTrigerHandler(foundation::events::Event& event) {
  auto* game = dynamic_cast<graphics::M3GameEvent*>(&event);
  if (!game) return;
  // An event of another class, or one whose payload is not trigger data, leaves the tally
  // unchanged.
  auto trigger = game->data().as<stonesComponents::PlatformTriggerData>();
  if (!trigger) return;
  _tally.trigger(trigger->id);
}

INJECT_CLASS(TrigerActivationChecker,
             "com.tramlo.vantrel.game.core.controllers.platform.activation.TrigerActivationChecker",
             "com.tramlo.vantrel.game.core.controllers.platform.activation.BasePlatformActivationChecker",
             R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"}],)"
             R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"destroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_ed", &TrigerActivationChecker::_ed)
    .method("initialise", &TrigerActivationChecker::initialise)
    .method("destroy", &TrigerActivationChecker::destroy);

}  // namespace vantrel::game::core::controllers::platform::activation
