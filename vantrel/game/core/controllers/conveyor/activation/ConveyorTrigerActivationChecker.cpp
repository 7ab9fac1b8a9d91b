/*
 * Turns trigger events into conveyor steps. The handler takes the trigger's id from the event and
 * passes it to a tally, and check, steps and isAnyActivated answer from that tally until it is
 * cleared. Between initialise and destroy the dispatcher holds a listener bound to this object, so
 * destroy has to run before the object goes away.
 */
#include "vantrel/game/core/controllers/conveyor/activation/ConveyorTrigerActivationChecker.h"

#include "foundation/events/Event.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/stonesComponents/ConveyorData.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::core::controllers::conveyor::activation {

ConveyorTrigerActivationChecker::ConveyorTrigerActivationChecker() = default;
ConveyorTrigerActivationChecker::~ConveyorTrigerActivationChecker() = default;

void ConveyorTrigerActivationChecker::add(Conveyor* conveyor) { _tally.add(conveyor); }

bool ConveyorTrigerActivationChecker::check(Conveyor* conveyor) { return _tally.check(conveyor); }

void ConveyorTrigerActivationChecker::clear() { _tally.clear(); }

int ConveyorTrigerActivationChecker::steps(Conveyor* conveyor) { return _tally.steps(conveyor); }

bool ConveyorTrigerActivationChecker::isAnyActivated() const { return _tally.any(); }

void ConveyorTrigerActivationChecker::initialise() {
  // A second call while subscribed does nothing, so the handler is not added twice.
  if (!_ed || _listening) return;
  _ed->addEventListener(DESTROYED_TRIGER_STONE,
                        foundation::events::EventListener(this, &ConveyorTrigerActivationChecker::destroyedTrigerHandler));
  // Remembers the dispatcher used, so that destroy unsubscribes from that one even if _ed has
  // changed since.
  _listening = _ed;
}

void ConveyorTrigerActivationChecker::destroy() {
  if (!_listening) return;
  // The listener is built anew from the same object and method; the pair has to match the one
  // given on subscribing.
  _listening->removeEventListener(
      DESTROYED_TRIGER_STONE, foundation::events::EventListener(this, &ConveyorTrigerActivationChecker::destroyedTrigerHandler));
  _listening = nullptr;
}

void ConveyorTrigerActivationChecker::destroyedTrigerHandler(foundation::events::Event& event) {
  // Events of another class, or without trigger data, are ignored and leave the tally as it was.
  auto* game = dynamic_cast<graphics::M3GameEvent*>(&event);
  if (!game) return;
  auto trigger = game->data().as<stonesComponents::PlatformTriggerData>();
  if (!trigger) return;
  _tally.trigger(trigger->id);
}

INJECT_CLASS(ConveyorTrigerActivationChecker,
             "com.tramlo.vantrel.game.core.controllers.conveyor.activation.ConveyorTrigerActivationChecker",
             "com.tramlo.vantrel.game.core.controllers.conveyor.activation.ConveyorBaseActivationChecker",
             R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"}],)"
             R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"destroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_ed", &ConveyorTrigerActivationChecker::_ed)
    .method("initialise", &ConveyorTrigerActivationChecker::initialise)
    .method("destroy", &ConveyorTrigerActivationChecker::destroy);

}  // namespace vantrel::game::core::controllers::conveyor::activation
