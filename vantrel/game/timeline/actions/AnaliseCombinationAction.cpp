#include "vantrel/game/timeline/actions/AnaliseCombinationAction.h"

#include <utility>

#include "vantrel/game/Combination.h"
#include "vantrel/game/timeline/ActionsFactory.h"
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
  // The trial plays on the board copy: a run that writes at no place of
  // the level's board.
  NamedPlacesRun run(factory ? factory->fallController : nullptr);
#ifdef M3_FALL_NAMED_CHECK
  NamedChangesCheck check(factory ? factory->field : nullptr, factory ? factory->fallController : nullptr,
                          "the trial move");
#endif
  if (_cloneGameBulder) _cloneGameBulder->startFiledCombinationData(_combination);
}

}  // namespace vantrel::game::timeline::actions
