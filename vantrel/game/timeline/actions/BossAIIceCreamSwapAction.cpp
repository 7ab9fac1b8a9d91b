/*
 * Finds the matches the two stones would make if exchanged, puts them back and explodes the result
 * at once. The inherited explodeCombinations opens the cycle and ends the opponent's move.
 */
#include "vantrel/game/timeline/actions/BossAIIceCreamSwapAction.h"

#include "vantrel/game/Combination.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions {

BossAIIceCreamSwapAction::BossAIIceCreamSwapAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2)
    : BossAISwapAction(std::move(stone1), std::move(stone2)) {}
BossAIIceCreamSwapAction::~BossAIIceCreamSwapAction() = default;

void BossAIIceCreamSwapAction::execute() {
  GameField& field = *factory->field;
  field.swapPositions(*_stone1, *_stone2);
  const CombinationList combinations = field.findCombinations({_stone1, _stone2});
  // The same call undoes the exchange; without it the model would keep a swap that no view shows.
  field.swapPositions(*_stone1, *_stone2);
  explodeCombinations(combinations, 0);
}

}  // namespace vantrel::game::timeline::actions
