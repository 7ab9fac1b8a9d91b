/*
 * Passes the action's skip settings to the tutorial view, unless the action has already ended, so
 * a finished action cannot change them.
 */
#include "vantrel/tutorial/actionUtils/mapActions/SkipSettingsUtill.h"

#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/tutorial/ITutorialView.h"

namespace vantrel::tutorial::actionUtils::mapActions {

void SkipSettingsUtill::execute(const Callback&) {
  if (_tutorialView && _actionsData && !actionEnded()) _tutorialView->setSkipSettings(_actionsData->skipSettings);
}

}  // namespace vantrel::tutorial::actionUtils::mapActions
