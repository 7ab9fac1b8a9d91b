/*
 * Applies the action's general settings in one pass: it locks hints, optionally schedules their
 * unlocking, shows or hides the field UI, and forwards skip settings to the tutorial view. It
 * keeps no state of its own and undoes nothing on dispose.
 */
#include "vantrel/tutorial/actionUtils/CommonUtill.h"

#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/tutorial/TutorialActionCommonData.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace vantrel::tutorial::actionUtils {

using graphics::M3GameEvent;

INJECT_CLASS(CommonUtill, "com.tramlo.vantrel.tutorial.actionUtils.CommonUtill",
             "com.tramlo.vantrel.tutorial.actionUtils.TutorialLevelActionUtil", nullptr)
    .ctor<>();

void CommonUtill::execute(const Callback&) {
  // Sent even when the action has no common data; in that case no unlock follows from here.
  if (_ed) {
    M3GameEvent lock(M3GameEvent::LOCK_HINTS);
    _ed->dispatchEvent(lock);
  }
  if (const auto& common = _actionsData ? _actionsData->common : nullptr) {
    if (common->hints) {
      if (auto hints = fromLevel<game::unitTest::behaviorPatterns::HintsManager>()) hints->stopAnalyzeCombinations();
      // With data: the hints come back after that many seconds, the friends' help stays locked.
      if (_ed) {
        // Must follow the lock above, or the lock would arrive last.
        M3GameEvent unlock(M3GameEvent::UNLOCK_HINTS, foundation::Value(1));
        _ed->dispatchEvent(unlock);
      }
    }
    if (auto ui = fromLevel<ui::field::interfaces::IGameFieldUI>()) {
      // The UI is shown whenever hiding is not asked for, which also brings back panels that an
      // earlier action hid.
      if (common->hidePanels)
        ui->hideUI();
      else
        ui->showUI();
    }
  }
  // Unset settings are not forwarded, so this action does not overwrite what the view already has.
  if (_actionsData && _actionsData->skipSettings && _tutorialView) _tutorialView->setSkipSettings(_actionsData->skipSettings);
}

}  // namespace vantrel::tutorial::actionUtils
