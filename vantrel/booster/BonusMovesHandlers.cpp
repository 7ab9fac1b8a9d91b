/*
 * Grants extra moves without a target: prepare applies the booster at once, and handle adds the
 * moves to the level counter, closes the use and then queues an action that activates the field.
 * The two handlers differ in where the number comes from and in the asked variant playing its
 * sound itself.
 */
#include "vantrel/booster/BonusMovesHandlers.h"

#include "vantrel/booster/BoosterController.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/Reward.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"

namespace vantrel::booster {

namespace {
domain::M3GameConfig* config() {
  auto* repository = domain::M3Repository::getInstance();
  return repository ? repository->gameConfig() : nullptr;
}
}  // namespace

bool BonusMovesHandler::prepare(BoosterController& controller) {
  // The controller is stored before useApply(), so it is already in place for any handle() that
  // call leads to.
  _controller = &controller;
  controller.useApply();
  return true;
}

void BonusMovesHandler::addMoves(int moves) {
  if (_factory && _factory->counter) _factory->counter->addCounterValue(game::LevelCounter::HAS_MOVES, moves);
}

void BonusMovesHandler::handle() {
  int moves = config() ? config()->bonusMoves() : 0;
  // The last matching reward wins: with a game value of 5 and "bonusMoves" rewards of 3 and 10,
  // the result is 10. A reward of 0 is passed over and leaves the 5.
  if (_associatedBillingItem)
    for (const auto& reward : _associatedBillingItem->rewards())
      if (reward && reward->name() == "bonusMoves" && reward->movesCount() > 0) moves = reward->movesCount();
  addMoves(moves);
  // The timeline outlives the use that useEnd closes.
  game::timeline::GameTimeline* timeline = _factory ? _factory->timeline : nullptr;
  if (_controller) _controller->useEnd();
  if (timeline)
    timeline->addAction(std::make_shared<game::timeline::actions::view::ActivateFieldAction>(
                            game::timeline::actions::view::ActivateFieldAction::FORCE_ALL),
                        0);
}

void BonusMovesHandler::cancel() {
  // There is no aim to remove, because prepare() here never creates one.
  if (_controller) _controller->useEnd();
}

void BonusMovesHandler::clear() {
  _controller = nullptr;
  _associatedBillingItem.reset();
}

void BonusAskedMovesHandler::handle() {
  addMoves(config() ? config()->bonusAskedMoves() : 0);
  game::timeline::GameTimeline* timeline = _factory ? _factory->timeline : nullptr;
  if (_controller) _controller->useEnd();
  playSound(MOVES_SOUND);
  if (timeline)
    timeline->addAction(std::make_shared<game::timeline::actions::view::ActivateFieldAction>(
                            game::timeline::actions::view::ActivateFieldAction::FORCE_ALL),
                        0);
}

// The shop item stays in place; this handler's handle() takes its number from the game
// configuration and never reads it.
void BonusAskedMovesHandler::clear() { _controller = nullptr; }

}  // namespace vantrel::booster
