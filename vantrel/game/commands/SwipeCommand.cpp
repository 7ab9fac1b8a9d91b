#include "vantrel/game/commands/SwipeCommand.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::commands {

SwipeCommand::SwipeCommand() = default;
SwipeCommand::~SwipeCommand() = default;

void SwipeCommand::swipeStart() {}
void SwipeCommand::swipeNext() {}
void SwipeCommand::swipeEnd() {}

INJECT_EXTERNAL_CLASS(SwipeCommand, "com.tramlo.vantrel.game.commands.SwipeCommand", nullptr, nullptr)
    .ctor<>()
    .method("swipeStart", &SwipeCommand::swipeStart)
    .method("swipeNext", &SwipeCommand::swipeNext)
    .method("swipeEnd", &SwipeCommand::swipeEnd);

}  // namespace vantrel::game::commands
