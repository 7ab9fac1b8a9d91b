#include "vantrel/game/commands/GameLoseCommand.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::commands {

GameLoseCommand::GameLoseCommand() = default;
GameLoseCommand::~GameLoseCommand() = default;

void GameLoseCommand::execute() {}

INJECT_EXTERNAL_CLASS(GameLoseCommand, "com.tramlo.vantrel.game.commands.GameLoseCommand", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::commands
