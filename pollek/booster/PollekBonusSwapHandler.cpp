/*
 * Changes which action the swap booster runs: the engine's PersonageBunusSwapAction is built from
 * the two stones.
 */
#include "pollek/booster/PollekBonusSwapHandler.h"

#include <utility>

#include "vantrel/game/timeline/actions/PersonageBunusSwapAction.h"

namespace pollek::booster {

PollekBonusSwapHandler::~PollekBonusSwapHandler() = default;

std::shared_ptr<vantrel::game::timeline::actions::BonusSwapAction> PollekBonusSwapHandler::createSwapAction(
    std::shared_ptr<vantrel::game::GameStone> one, std::shared_ptr<vantrel::game::GameStone> two) {
  // Both pointers are moved into the action, and the result converts to the base action type that
  // the caller expects.
  return std::make_shared<vantrel::game::timeline::actions::PersonageBunusSwapAction>(std::move(one), std::move(two));
}

}  // namespace pollek::booster
