#include "vantrel/game/commands/InteractionCommand.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::commands {

InteractionCommand::InteractionCommand() = default;
InteractionCommand::~InteractionCommand() = default;

void InteractionCommand::activateHints() {}
void InteractionCommand::deactivateHints() {}
void InteractionCommand::lockHints() {}
void InteractionCommand::unlockHints() {}

INJECT_EXTERNAL_CLASS(InteractionCommand, "com.tramlo.vantrel.game.commands.InteractionCommand", nullptr, nullptr)
    .ctor<>()
    .method("activateHints", &InteractionCommand::activateHints)
    .method("deactivateHints", &InteractionCommand::deactivateHints)
    .method("lockHints", &InteractionCommand::lockHints)
    .method("unlockHints", &InteractionCommand::unlockHints);

}  // namespace vantrel::game::commands
