/*
 * Runs a lesson about the map menu's bonus lock button, set off by a bonus-location popup.
 * openDialogHandler arms the step and locks the dialog manager, closeDialogHandler starts the
 * lesson when no window is left, and a finished touch or a map menu request calls next. Requests
 * made under the lock collect in `_heldBack` and are issued again by clean. `_queueNode` marks the
 * step as armed, while `_window` is set only between arming and starting.
 */
#include "vantrel/tutorial/steps/TutorialBonusLocationOpenSteps.h"

#include "display/display/Stage.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/Injector.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/ui/menu/MapMenuLumen.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::tutorial::steps {

using Delayed = game::Delayed;
using windows::dialogManager::DialogEvent;
using windows::dialogManager::DialogList;
using windows::dialogManager::DialogQueueNodePtr;

const std::vector<std::string>& TutorialBonusLocationOpenSteps::DIALOGS() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = {DialogList::BONUS_LOC_OPEN_DIALOG};
  return names;
}

TutorialBonusLocationOpenSteps::TutorialBonusLocationOpenSteps(
    std::shared_ptr<domain::tutorial::TutorialData> tutorialData)
    : TutorialMapDialogSteps(std::move(tutorialData)) {
  // A step made before the application (the factory's own checks) has no stage yet.
  if (auto* repository = app::Repository::getInstance()) _stage = repository->stage();
}

TutorialBonusLocationOpenSteps::~TutorialBonusLocationOpenSteps() {
  // A pending delayed call would otherwise reach a destroyed object. The callback has to be built
  // from the same base pointer and method as in handlerStartTutorial to match it; the call still
  // lands in this class's override, since the method is virtual.
  Delayed::killCallsTo(Delayed::Callback0(static_cast<TutorialMapDialogSteps*>(this),
                                          &TutorialMapDialogSteps::startTutorialCallback));
  TutorialBonusLocationOpenSteps::removeHandlers();
}

void TutorialBonusLocationOpenSteps::subscribe() {
  TutorialMapDialogSteps::subscribe();
  if (_ed) _ed->addEventListener(DialogEvent::CLOSE_DIALOG, _onClose);
}

// Each cast yields null for a missing node or another kind of parameter, and every such case ends
// in -1.
int TutorialBonusLocationOpenSteps::locationOf(const DialogQueueNodePtr& node) {
  using windows::dialogManager::dialogWindowParams::BonusLocationOpenDialogParams;
  auto params = node ? std::dynamic_pointer_cast<BonusLocationOpenDialogParams>(node->windowParam) : nullptr;
  auto location = params ? std::dynamic_pointer_cast<domain::LocationData>(params->locationsData) : nullptr;
  return location ? location->location : -1;
}

void TutorialBonusLocationOpenSteps::openDialogHandler(foundation::events::Event& event) {
  auto* opened = dynamic_cast<DialogEvent*>(&event);
  // Once armed, further popups are ignored until clean resets `_queueNode`.
  if (!opened || _queueNode) return;
  auto* window = getWindow();
  if (!window || !checkAvailable(opened->queueNode)) return;
  // The popup shows the location of its request.
  if (locationOf(window->getQueueNode() ? window->getQueueNode() : opened->queueNode) != _tutorialData->step) return;
  _window = window;
  _queueNode = opened->queueNode;
  // Listening starts before the lock, so no request refused because of it goes unheard. Without a
  // manager `_locked` stays false and nothing is held back.
  listenCreate(true);
  if (auto* manager = dialogs()) {
    manager->lockAddDialogs();
    _locked = true;
  }
}

void TutorialBonusLocationOpenSteps::closeDialogHandler(foundation::events::Event&) {
  auto* manager = dialogs();
  // `_window` is null before arming and after the start, so other closed dialogs do not start the
  // lesson, nor start it twice.
  if (_window && !active() && (!manager || !manager->currentWindow())) handlerStartTutorial(_queueNode);
}

void TutorialBonusLocationOpenSteps::handlerStartTutorial(const DialogQueueNodePtr&) {
  // The popup is gone: the lesson points at the map menu, not into a dialog.
  _window = nullptr;
  // `_window` is already cleared here, so a close event raised by this call cannot enter
  // handlerStartTutorial again.
  removeDialogs();
  prepare();
  Delayed::call0(START_DELAY, Delayed::Callback0(static_cast<TutorialMapDialogSteps*>(this),
                                                 &TutorialMapDialogSteps::startTutorialCallback));
  // Touches are heard from now on, but stageTouchHandler ignores them until an action is active,
  // so a touch ending within the 0.2 s delay does not end the lesson.
  listenStage(true);
}

void TutorialBonusLocationOpenSteps::startTutorialCallback() {
  // Closes whatever opened during the delay, before the first action looks for its target.
  removeDialogs();
  TutorialMapDialogSteps::startTutorialCallback();
}

// The target is the same for every action: the lock button of the mapped map menu, or null while
// no menu is mapped.
lumen::display::DisplayObject* TutorialBonusLocationOpenSteps::getDialogTarget(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>&) {
  const auto type = inject::reflection::classOf<ui::menu::MapMenuLumen>();
  if (!_injector || !_injector->hasMapping(type)) return nullptr;
  auto menu = _injector->getInstance(type).as<ui::menu::MapMenuLumen>();
  return menu ? menu->getBonusLockButton() : nullptr;
}

void TutorialBonusLocationOpenSteps::removeDialogs() {
  if (auto* manager = dialogs()) manager->closeAll();
}

// Sorts dialog requests made since arming. A map menu request during the running lesson ends it;
// other requests, and a map menu request before the start, are held back while the lock is on.
void TutorialBonusLocationOpenSteps::createDialogHandler(foundation::events::Event& event) {
  auto* created = dynamic_cast<DialogEvent*>(&event);
  if (!created || !created->queueNode) return;
  if (active()) {
    if (created->queueNode->windowName == DialogList::MAP_MENU_DIALOG) {
      // Ends the lesson, which unlocks the manager: the menu opens as asked.
      next();
      return;
    }
  }
  // The manager drops it while locked; it is made again when the lesson ends.
  auto* manager = dialogs();
  if (_locked && manager) _heldBack.push_back(created->queueNode);
}

void TutorialBonusLocationOpenSteps::stageTouchHandler(lumen::events::Event* event) {
  auto* touch = dynamic_cast<lumen::events::TouchEvent*>(event);
  // Only a touch that has ended counts, anywhere on the stage, and only while an action is
  // running.
  if (!touch || !_stage || !active() || !touch->getTouch(_stage, lumen::events::TouchPhase::ENDED)) return;
  next();
}

void TutorialBonusLocationOpenSteps::listenCreate(bool on) {
  // The flag pairs each add with one remove and makes repeated calls harmless.
  if (!_ed || on == _listeningCreate) return;
  _listeningCreate = on;
  if (on)
    _ed->addEventListener(DialogEvent::CREATE_DIALOG, _onCreate);
  else
    _ed->removeEventListener(DialogEvent::CREATE_DIALOG, _onCreate);
}

void TutorialBonusLocationOpenSteps::listenStage(bool on) {
  // The stage may have been missing at construction, so it is looked up again here.
  if (!_stage)
    if (auto* repository = app::Repository::getInstance()) _stage = repository->stage();
  if (!_stage || on == _listeningStage) return;
  _listeningStage = on;
  if (on)
    _stage->addEventListener(lumen::events::TouchEvent::TOUCH, _onTouch);
  else
    _stage->removeEventListener(lumen::events::TouchEvent::TOUCH, _onTouch);
}

void TutorialBonusLocationOpenSteps::removeHandlers() {
  TutorialMapDialogSteps::removeHandlers();
  listenCreate(false);
  listenStage(false);
}

// Also ends a run whose delayed start is still pending. The order matters: `_locked` is cleared
// before the held requests go out, so createDialogHandler does not hold them back again.
void TutorialBonusLocationOpenSteps::clean() {
  Delayed::killCallsTo(Delayed::Callback0(static_cast<TutorialMapDialogSteps*>(this),
                                          &TutorialMapDialogSteps::startTutorialCallback));
  TutorialMapDialogSteps::clean();
  _locked = false;
  _queueNode.reset();
  reissueHeldBack();
}

void TutorialBonusLocationOpenSteps::reissueHeldBack() {
  // The list is moved out first, because createWindow may lead back into createDialogHandler,
  // which appends to `_heldBack`.
  auto held = std::move(_heldBack);
  _heldBack.clear();
  auto* manager = dialogs();
  if (!manager) return;
  // Requests are repeated in the order they came, with their original parameters and `top` flag.
  for (const auto& node : held) {
    Cc::logch("Tutorial", "Dialog held back by the bonus-location lesson, requested again: " + node->windowName);
    manager->createWindow(node->windowName, node->windowParam, node->top);
  }
}

}  // namespace vantrel::tutorial::steps
