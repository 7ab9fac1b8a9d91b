#include "vantrel/game/commands/UpdateMovesCountCommand.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::commands {

UpdateMovesCountCommand::UpdateMovesCountCommand() = default;
UpdateMovesCountCommand::~UpdateMovesCountCommand() = default;

void UpdateMovesCountCommand::execute() {}

INJECT_EXTERNAL_CLASS(UpdateMovesCountCommand, "com.tramlo.vantrel.game.commands.UpdateMovesCountCommand", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::commands
