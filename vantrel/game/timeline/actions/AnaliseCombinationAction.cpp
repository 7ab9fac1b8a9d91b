#include "vantrel/game/timeline/actions/AnaliseCombinationAction.h"

#include <utility>

#include "vantrel/game/Combination.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#ifdef M3_FALL_NAMED_CHECK
#include "vantrel/game/timeline/actions/NamedChangesCheck.h"
#endif
#include "vantrel/game/unitTest/CloneGameBuilder.h"

namespace vantrel::game::timeline::actions {

AnaliseCombinationAction::AnaliseCombinationAction(std::shared_ptr<Combination> combination,
                                                   unitTest::CloneGameBuilder* cloneGameBulder)
    : _combination(std::move(combination)), _cloneGameBulder(cloneGameBulder) {}

AnaliseCombinationAction::~AnaliseCombinationAction() = default;

void AnaliseCombinationAction::execute() {
  // On the player's turn the hints play the trial on the board copy, and
  // their answer's listeners only look: a run that writes at no place of
  // the level's board. The opponent's answer is acted on, and its run is
  // left untold.
  NamedPlacesRun run(factory ? factory->fallController : nullptr);
  const bool players = factory && factory->field && factory->field->player && !factory->field->bossAIMove;
  if (!players) run.unnamed();
#ifdef M3_FALL_NAMED_CHECK
  NamedChangesCheck check(factory ? factory->field : nullptr, factory ? factory->fallController : nullptr,
                          factory ? factory->timeline : nullptr, "the trial move");
#endif
  if (_cloneGameBulder) _cloneGameBulder->startFiledCombinationData(_combination);
#ifdef M3_FALL_NAMED_CHECK
  check.done(players);
#endif
}

}  // namespace vantrel::game::timeline::actions
