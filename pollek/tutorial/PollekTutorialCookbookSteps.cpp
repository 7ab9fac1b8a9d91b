/*
 * Runs a lesson that is armed when a fitting recipe dialog opens, starts when no dialog is left,
 * and points at the cook book button of the map menu. openDialogHandler stores the window and its
 * queue node, closeDialogHandler starts the lesson, and a delayed call leads to
 * startTutorialCallback. From the start on, createDialogHandler waits for the dialog that moves
 * the lesson forward. The delayed call refers to this object, so clean and the destructor both
 * cancel it.
 */
#include "pollek/tutorial/PollekTutorialCookbookSteps.h"

#include "display/game/Delayed.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/Injector.h"
#include "pollek/windows/NewRecipeWindowParams.h"
#include "pollek/windows/PollekDialogManager.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/ui/menu/MapMenuLumen.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/IDialogWindow.h"

namespace pollek::tutorial {

using Delayed = vantrel::game::Delayed;
using vantrel::tutorial::steps::TutorialMapDialogSteps;
using vantrel::windows::dialogManager::DialogEvent;
using vantrel::windows::dialogManager::DialogQueueNodePtr;

namespace {
// Scheduling and cancelling both build their callback here, so that they name the same target and
// method. The method is virtual, so the call still reaches this class's override.
Delayed::Callback0 startCall(PollekTutorialCookbookSteps* step) {
  return Delayed::Callback0(static_cast<TutorialMapDialogSteps*>(step), &TutorialMapDialogSteps::startTutorialCallback);
}
}  // namespace

const std::vector<std::string>& PollekTutorialCookbookSteps::DIALOGS() {
  static const std::vector<std::string> names = {windows::PollekDialogList::NEW_RECIPE_DIALOG};
  return names;
}

PollekTutorialCookbookSteps::PollekTutorialCookbookSteps(
    std::shared_ptr<vantrel::domain::tutorial::TutorialData> tutorialData)
    : TutorialMapDialogSteps(std::move(tutorialData)) {}

PollekTutorialCookbookSteps::~PollekTutorialCookbookSteps() {
  Delayed::killCallsTo(startCall(this));
  // Runs while _onCreate still exists, since members are destroyed after this body.
  PollekTutorialCookbookSteps::removeHandlers();
}

void PollekTutorialCookbookSteps::subscribe() {
  TutorialMapDialogSteps::subscribe();
  // Needed on top of the base's subscription because this lesson starts on a closing.
  if (_ed) _ed->addEventListener(DialogEvent::CLOSE_DIALOG, _onClose);
}

int PollekTutorialCookbookSteps::recipeLevelOf(const DialogQueueNodePtr& node) {
  // Parameters of another type fail the cast and give -1, just as a missing node or recipe does.
  auto params = node ? std::dynamic_pointer_cast<windows::NewRecipeWindowParams>(node->windowParam) : nullptr;
  return params && params->recipe ? params->recipe->level : -1;
}

void PollekTutorialCookbookSteps::openDialogHandler(foundation::events::Event& event) {
  auto* opened = dynamic_cast<DialogEvent*>(&event);
  // A stored node means the lesson is already armed, so later dialogs cannot replace it until
  // clean resets the node.
  if (!opened || _queueNode || !_tutorialData) return;
  auto* window = getWindow();
  if (!window || !checkAvailable(opened->queueNode)) return;
  // The recipe the open dialog announces, which its request carries.
  const auto& node = window->getQueueNode() ? window->getQueueNode() : opened->queueNode;
  // For a lesson of level 12, a recipe of level 12 goes on to arm it; level 11 leaves everything
  // unset, and a later dialog can still match.
  if (recipeLevelOf(node) != _tutorialData->level) return;
  _window = window;
  _queueNode = opened->queueNode;
  if (auto* manager = dialogs()) manager->lockAddDialogs();
}

void PollekTutorialCookbookSteps::closeDialogHandler(foundation::events::Event&) {
  auto* manager = dialogs();
  // One closed dialog is not enough while another is current. _window is set only between arming
  // and starting, so later closings do not start the lesson again.
  if (_window && (!manager || !manager->currentWindow())) handlerStartTutorial(_queueNode);
}

void PollekTutorialCookbookSteps::handlerStartTutorial(const DialogQueueNodePtr&) {
  // The dialog is gone; the lesson points at the map menu. Cleared first:
  // the dialogs closed below say so again.
  _window = nullptr;
  removeDialogs();
  prepare();
  Delayed::call0(START_DELAY, startCall(this));
  // Listening begins before the delay is over; createDialogHandler itself turns away events while
  // active() is false.
  listenCreate(true);
}

void PollekTutorialCookbookSteps::startTutorialCallback() {
  // Dialogs may have come up during the delay, so they are removed once more before the base goes
  // on.
  removeDialogs();
  TutorialMapDialogSteps::startTutorialCallback();
}

lumen::display::DisplayObject* PollekTutorialCookbookSteps::getDialogTarget(
    const std::shared_ptr<vantrel::domain::tutorial::TutorialActionsData>&) {
  const auto type = inject::reflection::classOf<vantrel::ui::menu::MapMenuLumen>();
  // The mapping is checked first, so getInstance is not asked for a menu that nobody has mapped.
  // The result is null when there is no menu to point at.
  if (!_injector || !_injector->hasMapping(type)) return nullptr;
  auto menu = _injector->getInstance(type).as<vantrel::ui::menu::MapMenuLumen>();
  return menu ? menu->getCookBookButton() : nullptr;
}

void PollekTutorialCookbookSteps::createDialogHandler(foundation::events::Event& event) {
  auto* created = dynamic_cast<DialogEvent*>(&event);
  if (!created || !created->queueNode || !active()) return;
  const std::string& name = created->queueNode->windowName;
  if (name == windows::PollekDialogList::FIND_RECIPE_DIALOG || name == windows::PollekDialogList::COOKBOOK_DIALOG)
    next();
}

void PollekTutorialCookbookSteps::listenCreate(bool on) {
  // The flag keeps adding and removing in pairs, and it stays as it was when there is no
  // dispatcher.
  if (!_ed || on == _listeningCreate) return;
  _listeningCreate = on;
  if (on)
    _ed->addEventListener(DialogEvent::CREATE_DIALOG, _onCreate);
  else
    _ed->removeEventListener(DialogEvent::CREATE_DIALOG, _onCreate);
}

void PollekTutorialCookbookSteps::removeHandlers() {
  // The base's also drops the start-booster listener its preparation adds:
  // this lesson never waits for it.
  TutorialMapDialogSteps::removeHandlers();
  listenCreate(false);
}

void PollekTutorialCookbookSteps::clean() {
  // Cancelled first, so that the delayed start cannot run on a lesson already cleaned.
  Delayed::killCallsTo(startCall(this));
  TutorialMapDialogSteps::clean();
  _queueNode.reset();
}

}  // namespace pollek::tutorial
