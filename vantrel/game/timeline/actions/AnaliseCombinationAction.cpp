#include "vantrel/game/timeline/actions/AnaliseCombinationAction.h"

#include <utility>

#include "vantrel/game/Combination.h"
#include "vantrel/game/unitTest/CloneGameBuilder.h"

namespace vantrel::game::timeline::actions {

AnaliseCombinationAction::AnaliseCombinationAction(std::shared_ptr<Combination> combination,
                                                   unitTest::CloneGameBuilder* cloneGameBulder)
    : _combination(std::move(combination)), _cloneGameBulder(cloneGameBulder) {}

AnaliseCombinationAction::~AnaliseCombinationAction() = default;

void AnaliseCombinationAction::execute() {
  if (_cloneGameBulder) _cloneGameBulder->startFiledCombinationData(_combination);
}

}  // namespace vantrel::game::timeline::actions
