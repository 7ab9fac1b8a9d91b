/*
 * Adds sounds to two engine boosters and fits the wand around the character's movements. The
 * wand's handle sends the character out, waits on the timeline for the delay that returns, applies
 * the wand and then schedules the character's return.
 */
#include "pollek/booster/PollekBoosterHandlers.h"

#include <memory>

#include "vantrel/booster/BoosterCallAction.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/graphics/hero/CharacterController.h"

namespace pollek::booster {

using vantrel::booster::BoosterCallAction;

void PollekBonusExcaliburHandler::handle() {
  BonusExcaliburHandler::handle();
  playSound("booster_excalibur");
}

void PollekBonusWandHandler::handle() {
  BonusWandHandler::handle();
  playSound("booster_wand");
  vantrel::graphics::hero::CharacterController* character = _factory ? _factory->character : nullptr;
  const float delay = character ? character->characterOut() : 0.0f;
  vantrel::game::timeline::GameTimeline* timeline = _factory ? _factory->timeline : nullptr;
  // With no timeline to wait on, the wand is applied at once.
  if (!timeline) {
    startAnimationWand();
    return;
  }
  // The action captures a plain this, so the handler must still exist when the delay is over.
  timeline->addAction(std::make_shared<BoosterCallAction>([this] { startAnimationWand(); }), delay);
}

void PollekBonusWandHandler::startAnimationWand() {
  useWand();
  vantrel::game::timeline::GameTimeline* timeline = _factory ? _factory->timeline : nullptr;
  // Use ends here, before the character is back; its return follows CHARACTER_BACK later.
  if (_controller) _controller->useEnd();
  if (timeline) timeline->addAction(std::make_shared<BoosterCallAction>([this] { endCompleteCallback(); }), CHARACTER_BACK);
}

void PollekBonusWandHandler::endCompleteCallback() {
  if (_factory && _factory->character) _factory->character->characterIn();
}

}  // namespace pollek::booster
