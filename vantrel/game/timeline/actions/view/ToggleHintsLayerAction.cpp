/*
 * Switches the board's hint timers on or off as the show flag says. Each layer is optional and
 * tested on its own, so a board lacking some of them still has the rest switched. The idle
 * animations differ from the hints: their countdown is restarted in both directions.
 */
#include "vantrel/game/timeline/actions/view/ToggleHintsLayerAction.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/fish/SandAnimations.h"
#include "vantrel/graphics/fish/SquareAnimations.h"
#include "vantrel/graphics/fish/SuperStoneAnimations.h"
#include "vantrel/graphics/layers/FriendHelpLayer.h"
#include "vantrel/graphics/layers/GravityHintLayaer.h"
#include "vantrel/graphics/layers/HintsLayer.h"
#include "vantrel/graphics/layers/IceCreamHintLayaer.h"
#include "vantrel/graphics/layers/PlatformGlowLayer.h"

namespace vantrel::game::timeline::actions::view {

ToggleHintsLayerAction::ToggleHintsLayerAction(bool show, bool resetHints) : _show(show), _resetHints(resetHints) {}
ToggleHintsLayerAction::~ToggleHintsLayerAction() = default;

void ToggleHintsLayerAction::execute() {
  // The only test of the factory: the methods called below use it unchecked, so an override or a
  // new caller must keep this guard ahead of them.
  if (!factory) return;
  if (_show)
    activateHints();
  else
    deactivateHints();
}

void ToggleHintsLayerAction::restartIdleAnimations() {
  if (factory->squareAnimations) factory->squareAnimations->startTimer();
  if (factory->superStoneAnimations) factory->superStoneAnimations->startTimer();
  if (factory->sandAnimations) factory->sandAnimations->startTimer();
}

void ToggleHintsLayerAction::activateHints() {
  // Started without a stop first, unlike the gravity and ice-cream hints below.
  if (factory->hintsLayer) factory->hintsLayer->startTimer(HINT_DELAY);
  if (factory->friendHelp) factory->friendHelp->startTimer();
  if (factory->platformGlowLayer) factory->platformGlowLayer->startTimer();
  restartIdleAnimations();
  // From the full delay again, even when they were running.
  if (factory->gravityHintLayaer) {
    // The stop makes the wait whole again: a hint 3 seconds into its 5 waits another 5, not 2.
    factory->gravityHintLayaer->stopTimer();
    factory->gravityHintLayaer->startTimer(HINT_DELAY);
  }
  if (factory->iceCreamHintLayaer) {
    factory->iceCreamHintLayaer->stopTimer();
    factory->iceCreamHintLayaer->startTimer(HINT_DELAY);
  }
}

void ToggleHintsLayerAction::deactivateHints() {
  if (factory->hintsLayer) factory->hintsLayer->stopTimer();
  if (factory->friendHelp) factory->friendHelp->stopTimer();
  if (factory->platformGlowLayer) factory->platformGlowLayer->stopTimer();
  // Not a slip among the stops: the idle animations go on while hints are hidden.
  restartIdleAnimations();
  if (factory->gravityHintLayaer) factory->gravityHintLayaer->stopTimer();
  if (factory->iceCreamHintLayaer) factory->iceCreamHintLayaer->stopTimer();
}

}  // namespace vantrel::game::timeline::actions::view
