/*
 * Moves one stone to the next effect in a list taken from the game constants, or from the defaults
 * when there are none. The changed stone then goes to the replay recorder and to a view update
 * filed without delay.
 */
#include "vantrel/game/timeline/actions/ControlCheatAction.h"

#include <algorithm>

#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"

namespace vantrel::game::timeline::actions {

ControlCheatAction::ControlCheatAction(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
ControlCheatAction::~ControlCheatAction() = default;

void ControlCheatAction::execute() {
  if (!_stone) return;
  const auto& effects = factory && factory->constants ? factory->constants->consoleEffects()
                                                      : configurations::IGameConstants::defaultConsoleEffects();
  if (effects.empty()) return;
  auto found = std::find(effects.begin(), effects.end(), _stone->effect());
  // With three effects, index 0 steps to 1, while index 2 or an unlisted effect gives index 0. The
  // list is known not to be empty here, which front() needs.
  const StoneEffect* next = found == effects.end() || found + 1 == effects.end() ? effects.front() : *(found + 1);
  _stone->effect(next);
  // Setting the kind again rebuilds the rules for the new effect.
  _stone->stoneType(_stone->stoneType());
  // Recorded after the change, so the recorder is handed the stone with its new effect.
  ReplayRecorder::getInstance()->controlCheat(*_stone);
  factory->timeline->addAction(std::make_shared<view::UpdateStonesAction>(view::UpdateStonesAction::StoneList{_stone}),
                               0);
}

}  // namespace vantrel::game::timeline::actions
