/*
 * Passes the start, the steps and the end of a swipe on to the swipe controller. The command keeps
 * no state of the drag between calls; that is left to the controller, and without one each step
 * does nothing.
 */
#include "vantrel/game/commands/SwipeCommand.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/controllers/SwipeController.h"
#include "vantrel/graphics/events/SwipeEvent.h"

namespace vantrel::game::commands {

SwipeCommand::SwipeCommand() = default;
SwipeCommand::~SwipeCommand() = default;

void SwipeCommand::swipeStart() {
  // Only the start reads the event. The controller gets a bare pointer, so this call hands over no
  // ownership of the stone.
  if (swipeController && event) swipeController->startSwipe(event->swipeStone.get());
}

void SwipeCommand::swipeNext() {
  // Null means that no stone is named for this step.
  if (swipeController) swipeController->nextSwipe(nullptr);
}

void SwipeCommand::swipeEnd() {
  if (swipeController) swipeController->endSwipe();
}

INJECT_CLASS(SwipeCommand, "com.tramlo.vantrel.game.commands.SwipeCommand", nullptr,
             R"({"vars":[{"name":"event","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.events.SwipeEvent"},)"
             R"({"name":"swipeController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.SwipeController"}]})")
    .ctor<>()
    .field("event", &SwipeCommand::event)
    .field("swipeController", &SwipeCommand::swipeController)
    .method("swipeStart", &SwipeCommand::swipeStart)
    .method("swipeNext", &SwipeCommand::swipeNext)
    .method("swipeEnd", &SwipeCommand::swipeEnd);

}  // namespace vantrel::game::commands
