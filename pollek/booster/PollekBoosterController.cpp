/*
 * Maps six booster names to handlers and describes the class to the injector. Four names get the
 * title's handlers, while lollipop and bonusAskedMoves keep the engine's.
 */
#include "pollek/booster/PollekBoosterController.h"

#include <memory>

#include "inject/reflection/ClassBuilder.h"
#include "pollek/booster/PollekBonusSwapHandler.h"
#include "pollek/booster/PollekBoosterHandlers.h"
#include "vantrel/booster/BonusMovesHandlers.h"
#include "vantrel/booster/BonusTapHandlers.h"

namespace pollek::booster {

void PollekBoosterController::initBoosters() {
  registerHandler("wand", std::make_shared<PollekBonusWandHandler>());
  registerHandler("bonusMoves", std::make_shared<PollekBonusMovesHandler>());
  // The name "move" stands for swapping two stones; "bonusMoves" above is a separate booster.
  registerHandler("move", std::make_shared<PollekBonusSwapHandler>());
  registerHandler("lollipop", std::make_shared<vantrel::booster::BonusLollipopHandler>());
  registerHandler("bonusAskedMoves", std::make_shared<vantrel::booster::BonusAskedMovesHandler>());
  registerHandler("paw", std::make_shared<PollekBonusExcaliburHandler>());
}

// Gives the class name and its base by text and declares a constructor without arguments.
INJECT_EXTERNAL_CLASS(PollekBoosterController, "com.tramlo.pollek.booster.PollekBoosterController",
                      "com.tramlo.vantrel.booster.BoosterController", nullptr)
    .ctor<>();

}  // namespace pollek::booster
