/*
 * Refreshes the moves display by going from the board screen to its moves panel. No count is
 * passed along: the panel is only told to update, so the number must be in place before this
 * command runs.
 */
#include "vantrel/game/commands/UpdateMovesCountCommand.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IMovesPanel.h"

namespace vantrel::game::commands {

UpdateMovesCountCommand::UpdateMovesCountCommand() = default;
UpdateMovesCountCommand::~UpdateMovesCountCommand() = default;

void UpdateMovesCountCommand::execute() {
  // A headless board maps the board screen to nothing.
  if (!_gameFieldUi) return;
  // The panel is asked for anew on each run and may be null even when the screen exists, in which
  // case nothing is refreshed.
  if (ui::field::interfaces::IMovesPanel* panel = _gameFieldUi->movesPanel()) panel->updateMovesCount();
}

INJECT_CLASS(UpdateMovesCountCommand, "com.tramlo.vantrel.game.commands.UpdateMovesCountCommand", nullptr,
             R"({"vars":[{"name":"_gameFieldUi","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.ui.field.interfaces.IGameFieldUI"},)"
             R"({"name":"_event","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.M3GameEvent"}]})")
    .ctor<>()
    .field("_gameFieldUi", &UpdateMovesCountCommand::_gameFieldUi)
    .field("_event", &UpdateMovesCountCommand::_event);

}  // namespace vantrel::game::commands
