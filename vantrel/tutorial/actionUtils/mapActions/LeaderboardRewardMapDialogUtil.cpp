/*
 * Shows the player the reward row of the leaderboard in stages, because the list may arrive later.
 * Execution opens the leaderboard, listens for the top list's completion and selects the tab;
 * completion supplies the row, scrolls to it and queues delayedShow, which draws the highlight and
 * starts listening for touches. The next touch that begins ends the action through the step. If
 * the leaderboard or the row is missing, the action ends early.
 */
#include "vantrel/tutorial/actionUtils/mapActions/LeaderboardRewardMapDialogUtil.h"

#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/leaderboard/LeaderboardTopHelper.h"
#include "vantrel/tutorial/ITutorialLeaderboard.h"
#include "vantrel/tutorial/ITutorialMapMenu.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/actionUtils/mapActions/LeaderboardTargets.h"
#include "vantrel/tutorial/steps/TutorialMapSteps.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::tutorial::actionUtils::mapActions {

using Delayed = game::Delayed;
using windows::dialogManager::DialogList;

LeaderboardRewardMapDialogUtil::LeaderboardRewardMapDialogUtil() = default;
LeaderboardRewardMapDialogUtil::~LeaderboardRewardMapDialogUtil() {
  listenTop(false);
  listenStage(false);
  Delayed::killCallsTo(Delayed::Callback0(this, &LeaderboardRewardMapDialogUtil::delayedShow));
}

std::string LeaderboardRewardMapDialogUtil::getActionType() const {
  return _actionsData && _actionsData->actionType ? *_actionsData->actionType : std::string();
}

void LeaderboardRewardMapDialogUtil::listenTop(bool on) {
  if (on == _listeningTop) return;
  auto* top = leaderboard::LeaderboardTopHelper::getInstance();
  // Without the helper the flag stays false, and execute() then makes no request for the list.
  if (!top) return;
  _listeningTop = on;
  if (on)
    top->addEventListener(foundation::events::Event::COMPLETE, _onTop);
  else
    top->removeEventListener(foundation::events::Event::COMPLETE, _onTop);
}

void LeaderboardRewardMapDialogUtil::listenStage(bool on) {
  if (!_stage) return;
  if (on) {
    _stage->addEventListener(lumen::events::TouchEvent::TOUCH, _onTouch);
  } else {
    _stage->removeEventListener(lumen::events::TouchEvent::TOUCH, _onTouch);
    // Clearing the pointer makes a second removal do nothing.
    _stage = nullptr;
  }
}

// Neither the menu's leaderboard tab nor the leaderboard dialog is open:
// there is nothing to show, so the action ends and the lesson goes on.
void LeaderboardRewardMapDialogUtil::endAction() {
  if (_constructor) _constructor->dialogClosed();
}

void LeaderboardRewardMapDialogUtil::execute(const Callback& callback) {
  // Kept because the base class runs only in delayedShow, once the row is known.
  _callback = callback;
  _leaderboard = openLeaderboard(dialogManager(), true);
  if (!_leaderboard) {
    Cc::warnch(LOG, "no leaderboard open for the reward action");
    endAction();
    return;
  }
  // Listening starts before the tab is selected, so an answer sent during selectTab is not missed;
  // such an answer clears _listeningTop and the request below is skipped.
  listenTop(true);
  _leaderboard->selectTab(true);
  // A screen that had the list already sends nothing: ask the service, which answers from its cache.
  if (_listeningTop)
    if (auto* top = leaderboard::LeaderboardTopHelper::getInstance()) top->leaderboard();
}

void LeaderboardRewardMapDialogUtil::continueTutorialHandler(foundation::events::Event&) {
  // One completion is enough; a later one would queue the highlight again.
  listenTop(false);
  if (!_leaderboard) return;
  target(_leaderboard->getRevardItem());
  if (!target()) {
    endAction();
    return;
  }
  _leaderboard->scrollToRevardItem();
  Delayed::call0(SHOW_DELAY, Delayed::Callback0(this, &LeaderboardRewardMapDialogUtil::delayedShow));
}

void LeaderboardRewardMapDialogUtil::delayedShow() {
  _shown = true;
  updateBlockers();
  MapDialogUtil::execute(_callback);
  // The stage is taken only now, so a touch made before the highlight appears does not end the
  // action.
  _stage = stage();
  listenStage(true);
}

void LeaderboardRewardMapDialogUtil::updateBlockers() {
  auto item = target();
  if (!item || !_tutorialView) return;
  _tutorialView->showArrow({leaderboardArrow(_actionsData, item)});
  // The hole uses the row's bounds in its own coordinates, so row and bounds must come from the
  // same object.
  _tutorialView->drawBlockerForButton(item, item->getBounds(item.get()));
}

void LeaderboardRewardMapDialogUtil::onCloseClick(lumen::events::Event* event) {
  auto* touch = dynamic_cast<lumen::events::TouchEvent*>(event);
  // Only the start of a touch counts; moving or lifting a finger already down does not end the
  // action.
  if (!touch || !_stage || !touch->getTouch(_stage, lumen::events::TouchPhase::BEGAN)) return;
  listenStage(false);
  if (_constructor) _constructor->dialogClosed();
}

void LeaderboardRewardMapDialogUtil::resize() {
  if (!_leaderboard || !target()) return;
  auto* item = _leaderboard->getRevardItem();
  if (item && item != target().get()) {
    // The list rebuilt its rows: the message and the hole follow the new one.
    target(item);
    if (_tutorialView) _tutorialView->updateDialogTarget(target());
    // Before delayedShow has run, only the target changes; delayedShow will then draw around the
    // new row.
    if (_shown) updateBlockers();
  }
  _leaderboard->scrollToRevardItem();
}

void LeaderboardRewardMapDialogUtil::dispose() {
  listenTop(false);
  listenStage(false);
  _leaderboard = nullptr;
  _target.reset();
  _shown = false;
  // Without this a queued highlight could appear after the action was disposed.
  Delayed::killCallsTo(Delayed::Callback0(this, &LeaderboardRewardMapDialogUtil::delayedShow));
  MapDialogUtil::dispose();
}

}  // namespace vantrel::tutorial::actionUtils::mapActions
