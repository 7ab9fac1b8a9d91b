/*
 * Changes one stone to the next type in the console's cyclic list, records the result for the
 * replay and files a view refresh. Without a stone or any types it leaves everything as it was.
 */
#include "vantrel/game/timeline/actions/ShiftCheatAction.h"

#include <algorithm>

#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"

namespace vantrel::game::timeline::actions {

ShiftCheatAction::ShiftCheatAction(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
ShiftCheatAction::~ShiftCheatAction() = default;

void ShiftCheatAction::execute() {
  if (!_stone) return;
  // The default list stands in when no constants are available.
  const auto& types = factory && factory->constants ? factory->constants->consoleTypes()
                                                    : configurations::IGameConstants::defaultConsoleTypes();
  if (types.empty()) return;
  auto found = std::find(types.begin(), types.end(), _stone->stoneType());
  // With types A, B, C, A becomes B and C wraps to A. The not-found test comes first because the
  // end iterator must not be advanced.
  const StoneType* next = found == types.end() || found + 1 == types.end() ? types.front() : *(found + 1);
  _stone->stoneType(next);
  // Recorded after the change, so the recorder is given the stone with its new type.
  ReplayRecorder::getInstance()->shiftCheat(*_stone);
  factory->timeline->addAction(std::make_shared<view::UpdateStonesAction>(view::UpdateStonesAction::StoneList{_stone}),
                               0);
}

}  // namespace vantrel::game::timeline::actions
