/*
 * Runs a tutorial entry's actions in turn. prepare turns the entry's data into a queue through
 * getAction, startTutorial launches the first action, and each later call of execute disposes of
 * the running action and starts the next. Here getAction makes nothing and applyActionCallback
 * does nothing, so a subclass has to supply the actions and decide when to advance. clean and
 * skipTutorial end the run, and listeners hear of the stages through events on the bus.
 */
#include "vantrel/tutorial/steps/TutorialActionStepsBase.h"

#include "foundation/Cc.h"
#include "foundation/events/IEventDispatcher.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/TutorialActionItem.h"
#include "vantrel/tutorial/TutorialEvent.h"

namespace vantrel::tutorial::steps {

TutorialActionStepsBase::TutorialActionStepsBase(std::shared_ptr<domain::tutorial::TutorialData> tutorialData)
    : _tutorialData(std::move(tutorialData)) {
  // Missing data is replaced by an empty object, so `_tutorialData` can be used without a null
  // check.
  if (!_tutorialData) _tutorialData = std::make_shared<domain::tutorial::TutorialData>();
  _stepData = _tutorialData->stepData;
}

TutorialActionStepsBase::~TutorialActionStepsBase() = default;

// The manager, view and injector are held as plain pointers and must outlive the step; only the
// event bus is shared.
void TutorialActionStepsBase::bind(ITutorialManager* tutorialManager, ITutorialView* tutorialView,
                                   std::shared_ptr<foundation::events::IEventDispatcher> ed, inject::Injector* injector) {
  _tutorialManager = tutorialManager;
  _tutorialView = tutorialView;
  _ed = std::move(ed);
  _injector = injector;
}

void TutorialActionStepsBase::sendOnBus(const char* type) {
  if (!_ed) return;
  TutorialEvent event(type);
  _ed->dispatchEvent(event);
}

void TutorialActionStepsBase::prepare() {
  _actionQueue.clear();
  _actionIndex = -1;
  _stateManager = _tutorialManager ? _tutorialManager->stateManager() : nullptr;
  const auto& actions = _stepData->actions;
  // Walks backwards because execute takes from the end. Actions A, B, C are queued as C, B, A with
  // `_actionIndex` at 2, so A runs first.
  for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
    ActionPtr item = getAction(*it);
    // An empty entry would be run by execute: leave the action out instead.
    if (!item) {
      Cc::errorch("Tutorial", "Tutorial action not made, dropped: " + (*it)->actionType.value_or("(no type)") +
                                  " of the tutorial of level " + std::to_string(_stepData->level));
      continue;
    }
    addAction(std::move(item));
  }
  sendOnBus(TutorialEvent::PREPARE);
}

void TutorialActionStepsBase::addAction(ActionPtr action) {
  _actionQueue.push_back(std::move(action));
  ++_actionIndex;
}

TutorialActionStepsBase::ActionPtr TutorialActionStepsBase::getAction(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>&) {
  return nullptr;
}

bool TutorialActionStepsBase::startTutorial() {
  // Returns to the first action, so the index is right even if it moved after prepare. False means
  // there was nothing to run.
  _actionIndex = static_cast<int>(_actionQueue.size()) - 1;
  if (_actionQueue.empty()) return false;
  execute();
  return true;
}

void TutorialActionStepsBase::execute() {
  // Once the last action has started the index is -1, so a further call returns here and leaves
  // that action current.
  if (_actionIndex < 0 || _actionIndex >= static_cast<int>(_actionQueue.size())) return;
  if (_action) _action->dispose();
  _action = _actionQueue[static_cast<std::size_t>(_actionIndex)];
  --_actionIndex;
  // Held: a utility may call back at once and end the run, which drops the queue.
  ActionPtr running = _action;
  running->intitUtils();
  running->apply([this] { applyActionCallback(); });
}

void TutorialActionStepsBase::skipTutorial() {
  _actionIndex = -1;
  clean();
  sendOnBus(TutorialEvent::SKIP);
}

void TutorialActionStepsBase::resize() {
  if (_action) _action->resize();
}

void TutorialActionStepsBase::clean() {
  if (_tutorialView) {
    _tutorialView->hideBlocker(nullptr, false);
    _tutorialView->hideMessage(nullptr);
  }
  // Dropped before CLEAN is sent, so listeners already see active() as false.
  _action.reset();
  // The queue keeps its items until the next prepare. An action that execute has already disposed
  // of gets a second dispose here, so dispose must tolerate repeats.
  for (const auto& item : _actionQueue) item->dispose();
  sendOnBus(TutorialEvent::CLEAN);
}

}  // namespace vantrel::tutorial::steps
