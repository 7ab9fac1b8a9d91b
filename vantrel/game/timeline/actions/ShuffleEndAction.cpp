/*
 * Restarts the flare layer's timer when a shuffle is over, the counterpart of the stop in
 * ShuffleStartAction; without a flare layer it does nothing.
 */
#include "vantrel/game/timeline/actions/ShuffleEndAction.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/FlareLayer.h"

namespace vantrel::game::timeline::actions {

ShuffleEndAction::ShuffleEndAction() = default;
ShuffleEndAction::~ShuffleEndAction() = default;

// The shuffle's start stopped the blinking.
void ShuffleEndAction::execute() {
  if (factory && factory->flare) factory->flare->startTimer();
}

}  // namespace vantrel::game::timeline::actions
