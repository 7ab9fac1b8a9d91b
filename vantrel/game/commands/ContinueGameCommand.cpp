/*
 * Puts a level back into play by resetting the combo and queueing the actions that refill the
 * board. The cell actions go to the timeline first and the unlocking action last, and only when no
 * cycle has started.
 */
#include "vantrel/game/commands/ContinueGameCommand.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/CreateClimbCellsAction.h"
#include "vantrel/game/timeline/actions/CreateColorCellsAction.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/graphics/InteractionController.h"

namespace vantrel::game::commands {

ContinueGameCommand::ContinueGameCommand() = default;
ContinueGameCommand::~ContinueGameCommand() = default;

void ContinueGameCommand::execute() {
  // The combo is reset before the timeline is checked, so this happens even without a timeline.
  if (_scoreController) _scoreController->resetCombo();
  if (!_timeLine) return;
  _timeLine->addAction(std::make_shared<timeline::actions::CreateColorCellsAction>(), 0);
  _timeLine->addAction(std::make_shared<timeline::actions::CreateClimbCellsAction>(), 0);
  // With a cycle under way the board is not unlocked here, so the player cannot move in the middle
  // of it.
  if (!_timeLine->cycleStarted())
    _timeLine->addAction(
        std::make_shared<timeline::actions::view::ActivateFieldAction>(graphics::InteractionController::FORCE_ALL), 0);
}

INJECT_CLASS(ContinueGameCommand, "com.tramlo.vantrel.game.commands.ContinueGameCommand", nullptr,
             R"({"vars":[{"name":"_timeLine","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
             R"({"name":"_scoreController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.ScoreController"}]})")
    .ctor<>()
    .field("_timeLine", &ContinueGameCommand::_timeLine)
    .field("_scoreController", &ContinueGameCommand::_scoreController);

}  // namespace vantrel::game::commands
