/*
 * Registers PlayState for injection under its dotted class name: it is built by its default
 * constructor, and the event dispatcher is its one injected field.
 */
#include "vantrel/graphics/states/PlayState.h"

#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::states {

PlayState::PlayState() = default;
PlayState::~PlayState() = default;

INJECT_CLASS(PlayState, "com.tramlo.vantrel.graphics.states.PlayState", nullptr,
             R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"}]})")
    .ctor<>()
    .field("_ed", &PlayState::_ed);

}  // namespace vantrel::graphics::states
