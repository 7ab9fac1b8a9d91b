/*
 * Gives the level step a test booster with count 1 and later resets it to 0, so lend and takeBack
 * work as a pair.
 */
#include "vantrel/tutorial/actionUtils/BoosterLesson.h"

#include "vantrel/booster/BoosterController.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"

namespace vantrel::tutorial::actionUtils::boosterLesson {

void lend(steps::TutorialLevelSteps* step, const std::shared_ptr<booster::BoosterController>& controller,
          const std::optional<std::string>& booster) {
  if (!step) return;
  step->boosterController(controller);
  step->setTestBooster(booster, 1);
}

void takeBack(steps::TutorialLevelSteps* step, const std::shared_ptr<booster::BoosterController>& controller) {
  if (!controller) return;
  // The booster's name is read from the controller, so this must come before the line that clears
  // it.
  if (step) step->setTestBooster(controller->testBooster(), 0);
  controller->testBooster(std::nullopt);
}

}  // namespace vantrel::tutorial::actionUtils::boosterLesson
