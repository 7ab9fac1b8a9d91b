/*
 * Points the player at the leaderboard's info button and ends the action when it is pressed.
 * Execution opens the leaderboard, stores the button as the target, listens for its "triggered"
 * event, draws the arrow and circle, and then lets the base class run with that target in place. A
 * missing button ends the action at once through the step's dialogClosed().
 */
#include "vantrel/tutorial/actionUtils/mapActions/LeaderboardInfoMapDialogUtil.h"

#include "display/display/DisplayObject.h"
#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/tutorial/ITutorialLeaderboard.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/actionUtils/mapActions/LeaderboardTargets.h"
#include "vantrel/tutorial/blockerData/ShowArrowData.h"
#include "vantrel/tutorial/steps/TutorialMapSteps.h"

namespace vantrel::tutorial::actionUtils::mapActions {

using Delayed = game::Delayed;

LeaderboardInfoMapDialogUtil::LeaderboardInfoMapDialogUtil() = default;
LeaderboardInfoMapDialogUtil::~LeaderboardInfoMapDialogUtil() {
  listen(false);
  // A pending resize call would otherwise reach a destroyed object.
  Delayed::killCallsTo(Delayed::Callback0(static_cast<MapDialogUtil*>(this), &MapDialogUtil::resizeTutorialView));
}

std::string LeaderboardInfoMapDialogUtil::getActionType() const {
  return _actionsData && _actionsData->actionType ? *_actionsData->actionType : std::string();
}

void LeaderboardInfoMapDialogUtil::listen(bool on) {
  if (on) {
    if (auto button = target()) {
      button->addEventListener("triggered", _onInfo);
      _listened = button;
    }
  } else if (auto button = _listened.lock()) {
    // Removal goes to the button that received the listener, even if target() has changed since;
    // one already destroyed needs no removal.
    button->removeEventListener("triggered", _onInfo);
    _listened.reset();
  }
}

void LeaderboardInfoMapDialogUtil::execute(const Callback& callback) {
  auto* board = openLeaderboard(dialogManager(), false);
  target(board ? board->getButtonInfo() : nullptr);
  auto button = target();
  if (!button) {
    // Nothing to point at: the action ends and the lesson goes on.
    Cc::warnch(LOG, "no leaderboard info button for the info action");
    if (_constructor) _constructor->dialogClosed();
    return;
  }
  listen(true);
  if (_tutorialView) {
    _tutorialView->showArrow({leaderboardArrow(_actionsData, button)});
    const auto b = button->getBounds(button.get());
    // The radius is wider than half the button: a width of 60 gives 40, not 30, which leaves a
    // margin around it.
    _tutorialView->drawCircleBlocker(button, static_cast<int>(b.x + b.width * 0.5f),
                                     static_cast<int>(b.y + b.height * 0.5f), static_cast<int>(b.width / 1.5f));
  }
  MapDialogUtil::execute(callback);
}

void LeaderboardInfoMapDialogUtil::onInfoClick(lumen::events::Event*) {
  // Listening stops before the step is told, so a second press cannot end the action twice.
  listen(false);
  if (_constructor) _constructor->dialogClosed();
}

void LeaderboardInfoMapDialogUtil::resize() {
  if (!target()) return;
  // The object and method are the same pair that dispose() and the destructor pass to killCallsTo.
  Delayed::call0(RESIZE_DELAY, Delayed::Callback0(static_cast<MapDialogUtil*>(this), &MapDialogUtil::resizeTutorialView));
}

void LeaderboardInfoMapDialogUtil::dispose() {
  listen(false);
  Delayed::killCallsTo(Delayed::Callback0(static_cast<MapDialogUtil*>(this), &MapDialogUtil::resizeTutorialView));
  MapDialogUtil::dispose();
}

}  // namespace vantrel::tutorial::actionUtils::mapActions
