#include "vantrel/game/commands/ContinueGameCommand.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::commands {

ContinueGameCommand::ContinueGameCommand() = default;
ContinueGameCommand::~ContinueGameCommand() = default;

void ContinueGameCommand::execute() {}

INJECT_EXTERNAL_CLASS(ContinueGameCommand, "com.tramlo.vantrel.game.commands.ContinueGameCommand", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::commands
