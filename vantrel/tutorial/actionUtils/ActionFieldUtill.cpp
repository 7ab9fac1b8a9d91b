/*
 * Sorts the action's cells in one pass into those to shove, those to unlock and the one for the
 * hand, then restricts the stones and draws the blocker.
 */
#include "vantrel/tutorial/actionUtils/ActionFieldUtill.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/TutorialCellData.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"

namespace vantrel::tutorial::actionUtils {

INJECT_CLASS(ActionFieldUtill, "com.tramlo.vantrel.tutorial.actionUtils.ActionFieldUtill",
             "com.tramlo.vantrel.tutorial.actionUtils.TutorialLevelActionUtil", nullptr)
    .ctor<>();

void ActionFieldUtill::execute(const Callback& callback) {
  std::vector<std::shared_ptr<TutorialCellData>> shoved;
  auto unlocked = std::make_shared<std::vector<std::shared_ptr<TutorialCellData>>>();
  // Starts as a blank cell, so with no hand point the direction falls back to an empty string.
  // With several hand points the last one wins.
  auto hand = std::make_shared<TutorialCellData>();
  if (_actionsData)
    for (const auto& point : _actionsData->tutorialPoints) {
      if (!point) continue;
      if (point->shoved) shoved.push_back(point);
      if (point->unlocked) unlocked->push_back(point);
      if (point->hand) hand = point;
    }
  if (!unlocked->empty() && _constructor) _constructor->setAvailableMoveStones(false, unlocked, false);
  if (!shoved.empty() && _tutorialView) {
    _tutorialView->drawBlockerFromPoints(shoved, callback, hand->hand.value_or(std::string()), hand->x, hand->y);
    // The view now has the callback; without this return it would also run below, before drawing
    // is reported.
    return;
  }
  if (callback) callback();
}

}  // namespace vantrel::tutorial::actionUtils
