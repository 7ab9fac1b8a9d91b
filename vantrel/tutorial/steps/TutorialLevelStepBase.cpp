/*
 * Carries one tutorial step through a board level, from the request for the level to the release
 * of everything the step held. A matching level request is swapped for the tutorial level state,
 * whose start gives the step its _levelState, and that state's started event begins the actions.
 * Each action is set up behind a blocked board, then drag, move and camera events close its
 * message and lead to next, which runs another action or ends in clean. The helpers that touch the
 * board go through _levelState and do nothing while it is null, so work on the level has to come
 * before clean clears it.
 */
#include "vantrel/tutorial/steps/TutorialLevelStepBase.h"

#include "display/game/Delayed.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/events/Listening.h"
#include "vantrel/analytics/CategoryTutorial.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/data/AvailableMoveStonesCommandData.h"
#include "vantrel/game/stones/StoneInfo.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/events/DragEvent.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/StateEvent.h"
#include "vantrel/state/StateEventProxy.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/TutorialEvent.h"
#include "vantrel/tutorial/TutorialEventData.h"
#include "vantrel/tutorial/TutorialLevelState.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace vantrel::tutorial::steps {

using foundation::events::Event;
using foundation::events::setListening;
using graphics::M3GameEvent;
using Self = TutorialLevelStepBase;

namespace {
// This is the start of the camera animation, so onCameraMoved runs as the camera sets off, not
// when it arrives.
constexpr const char* CAMERA_MOVED = M3GameEvent::CAMERA_MOVE_ANIMATION_START;

// A null stone or one without info counts as not movable, so a drag towards a cell with no stone
// does not pass.
bool rulesAllowMove(const std::shared_ptr<game::GameStone>& stone) {
  return stone && stone->getInfo() && stone->getInfo()->isMovable();
}
}  // namespace

TutorialLevelStepBase::TutorialLevelStepBase(std::shared_ptr<domain::tutorial::TutorialData> tutorialData)
    : TutorialActionStepsBase(std::move(tutorialData)) {
  _level = _stepData->level;
}

TutorialLevelStepBase::~TutorialLevelStepBase() {
  // A next still waiting in Delayed would otherwise be called on a destroyed step. The listeners
  // below go for the same reason: they hold a plain this.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &Self::next));
  listenLevelState(false);
  listenAction(false);
  setListening(_ed.get(), state::StateEvent::STATE_STARTED, false, this, &Self::stateStartedHandler);
}

void TutorialLevelStepBase::subscribe() {
  _level = _stepData->level;
  auto* stateManager = _tutorialManager ? _tutorialManager->stateManager() : nullptr;
  // The pointer is built on an empty owner, so the proxy does not keep the step alive and its use
  // count is 0. A weak_ptr taken from it would count as expired at once.
  if (stateManager)
    if (auto* proxy = stateManager->eventProxy())
      proxy->addProcessor(std::shared_ptr<state::IStateEventProxyProcessor>(std::shared_ptr<void>(), this));
}

// Takes over a request for the plain level state when the selected level is this step's: with
// _level 7 the selected level must be exactly "lvl7". Returning false leaves the request as it
// was, and true reports that it was replaced by one for the tutorial level state.
bool TutorialLevelStepBase::processStateEvent(state::StateEvent& event, state::StateEventProxy& proxy) {
  if (event.stateId() != state::M3StatesList::LEVEL_STATE) return false;
  if (domain::M3Repository::getInstance()->selectedLevel() != "lvl" + std::to_string(_level)) return false;
  // Comes before the request because it adds the STATE_STARTED listener. If the state started
  // during the dispatch, a listener added later would not hear it.
  prepare();
  state::StateEvent request(state::StateEvent::REQUEST_STATE, TutorialLevelState::STATE_NAME);
  proxy.dispatchEvent(request);
  return true;
}

void TutorialLevelStepBase::prepare() {
  TutorialActionStepsBase::prepare();
  setListening(_ed.get(), state::StateEvent::STATE_STARTED, true, this, &Self::stateStartedHandler);
}

void TutorialLevelStepBase::stateStartedHandler(Event&) {
  // One start is enough. Left on, the listener would run again for the next state that starts.
  setListening(_ed.get(), state::StateEvent::STATE_STARTED, false, this, &Self::stateStartedHandler);
  // Lets go of a state heard earlier before _heardState is overwritten, as its listeners could not
  // be found again afterwards.
  listenLevelState(false);
  auto state = _stateManager ? _stateManager->getState(TutorialLevelState::STATE_NAME) : nullptr;
  // Stays null if the state is of another kind, and listenLevelState(true) then adds nothing. The
  // pointer does not own the state.
  _levelState = dynamic_cast<TutorialLevelState*>(state.get());
  listenLevelState(true);
}

void TutorialLevelStepBase::listenLevelState(bool on) {
  foundation::events::IEventDispatcher* target = on ? _levelState : _heardState;
  if (!target) return;
  setListening(target, TutorialEvent::TUTORIAL_LEVEL_FINISHED, on, this, &Self::levelFinished);
  setListening(target, TutorialEvent::TUTORIAL_LEVEL_STARTED, on, this, &Self::levelStarted);
  setListening(target, TutorialEvent::TUTORIAL_LEVEL_STOP, on, this, &Self::levelStop);
  setListening(target, state::StateEvent::REQUEST_LAST_STATE, on, this, &Self::levelClose);
  setListening(target, state::StateEvent::REQUEST_STATE, on, this, &Self::levelClose);
  _heardState = on ? target : nullptr;
}

// With false it drops the five board listeners in one go, whichever of them the handlers have
// already taken off themselves.
void TutorialLevelStepBase::listenAction(bool on) {
  auto* ed = _ed.get();
  setListening(ed, M3GameEvent::ACTIVATE_INTERACTION, on, this, &Self::activateInteractionHandler);
  setListening(ed, CAMERA_MOVED, on, this, &Self::onCameraMoved);
  setListening(ed, M3GameEvent::MOVE_BEGIN, on, this, &Self::onMoveBegin);
  setListening(ed, M3GameEvent::MOVE_END, on, this, &Self::onMoveEnd);
  setListening(ed, graphics::events::DragEvent::DRAG_EVENT, on, this, &Self::dragEventHandler);
}

void TutorialLevelStepBase::levelStarted(Event&) {
  // When no tutorial begins, neither next nor skipTutorial will run to send the unlock event, so
  // it is sent here after the clean-up.
  if (!startTutorial()) {
    clean();
    sendUnlockHints();
  }
}

void TutorialLevelStepBase::execute() {
  // Lifts a hold that the action before may have left on the stones.
  if (_action) setAvailableMoveStones(true);
  // First in line: nothing else hears the board wake up while the action is set up.
  if (_ed)
    _ed->addEventListener(M3GameEvent::ACTIVATE_INTERACTION, foundation::events::EventListener(this, &Self::activateInteractionHandler),
                          false, 2147483647);
  // Runs after the blocker is in place. applyActionCallback takes the blocker off, so one added
  // after that call would stay on and keep the board from waking up.
  TutorialActionStepsBase::execute();
}

void TutorialLevelStepBase::activateInteractionHandler(Event& event) { event.stopImmediatePropagation(); }

// Hands the board back to the player: the blocker goes and the step begins to follow the camera,
// moves and drags of this action.
void TutorialLevelStepBase::applyActionCallback() {
  auto* ed = _ed.get();
  setListening(ed, M3GameEvent::ACTIVATE_INTERACTION, false, this, &Self::activateInteractionHandler);
  setListening(ed, CAMERA_MOVED, true, this, &Self::onCameraMoved);
  setListening(ed, M3GameEvent::MOVE_BEGIN, true, this, &Self::onMoveBegin);
  setListening(ed, M3GameEvent::MOVE_END, true, this, &Self::onMoveEnd);
  setListening(ed, graphics::events::DragEvent::DRAG_EVENT, true, this, &Self::dragEventHandler);
}

void TutorialLevelStepBase::onCameraMoved(Event&) {
  setListening(_ed.get(), CAMERA_MOVED, false, this, &Self::onCameraMoved);
  setAvailableMoveStones(true);
  if (_tutorialView) {
    _tutorialView->hideArrow();
    _tutorialView->hideMessage();
  }
}

// The listener stays on until a drag joins two movable stones, so a failed try leaves the message
// up. Passing false leaves the advance to onMoveEnd.
void TutorialLevelStepBase::dragEventHandler(Event& event) {
  auto* drag = dynamic_cast<graphics::events::DragEvent*>(&event);
  if (!drag || !rulesAllowMove(drag->stone) || !rulesAllowMove(drag->otherStone)) return;
  setListening(_ed.get(), graphics::events::DragEvent::DRAG_EVENT, false, this, &Self::dragEventHandler);
  closeMessageCallback(false);
}

void TutorialLevelStepBase::onMoveBegin(Event&) {
  // Extra moves are still to be made, so the message and this listener stay for a later move.
  if (_moves > 0) return;
  setListening(_ed.get(), M3GameEvent::MOVE_BEGIN, false, this, &Self::onMoveBegin);
  closeMessageCallback(false);
}

void TutorialLevelStepBase::onMoveEnd(Event&) {
  setAvailableMoveStones(true);
  if (_tutorialView) _tutorialView->hideArrow();
  // _moves counts the moves to let pass before the one that advances. With 2, the first end leaves
  // 1, the second leaves 0, and the third goes on to next, so the action takes three moves.
  if (_moves > 0) {
    --_moves;
    return;
  }
  setListening(_ed.get(), M3GameEvent::MOVE_END, false, this, &Self::onMoveEnd);
  if (actionIndex() < 0) {
    next();
    return;
  }
  // Holds the stones during the short delay so that no new move begins before next, which frees
  // them again.
  setAvailableMoveStones(false);
  game::Delayed::call0(NEXT_DELAY, game::Delayed::Callback0(this, &Self::next));
}

void TutorialLevelStepBase::closeMessageCallback(bool next) {
  if (_moves <= 0) {
    if (_tutorialView) _tutorialView->hideMessage();
    showHero();
    // At -1 no action follows, so the full UI comes back and the skip button goes without waiting
    // for next.
    if (actionIndex() == -1) {
      setAvailableMoveStones(true);
      if (_tutorialView) _tutorialView->hideSkip();
      showUI();
    }
  }
  if (!_tutorialView) return;
  if (!next) {
    _tutorialView->hideBlocker(nullptr, true);
    return;
  }
  setAvailableMoveStones(false);
  // The view may run the callback after the step is gone. _alive dies with the step, so the
  // callback checks it before touching this.
  std::weak_ptr<bool> alive = _alive;
  _tutorialView->hideBlocker(
      [this, alive] {
        // The this-> is needed because the bool parameter next hides the method of that name.
        if (!alive.expired()) this->next();
      },
      true);
}

void TutorialLevelStepBase::next() {
  setAvailableMoveStones(true);
  if (_tutorialView) _tutorialView->hideArrow();
  // An index of 0 or more means another action is to run, after the step hand if one is due. A
  // negative index ends the tutorial.
  if (actionIndex() >= 0) {
    std::weak_ptr<bool> alive = _alive;
    showStepHand([this, alive] {
      if (!alive.expired()) execute();
    });
    return;
  }
  // clean lets go of the level state: keep what the end still needs.
  TutorialLevelState* state = _levelState;
  const bool movesLeft = hasMovesLeft();
  clean();
  showStepHand();
  if (state) {
    state->showHero();
    if (state->getUI()) state->getUI()->showUI();
  }
  if (_tutorialView) _tutorialView->hideSkip();
  if (movesLeft) sendUnlockHints();
}

void TutorialLevelStepBase::showStepHand(std::function<void()> callback) {
  if (_needShowStepHand && _tutorialView) {
    // Cleared before the view is called, because the callback may run the next action, and a hand
    // asked for there must not be wiped out afterwards.
    _needShowStepHand = false;
    _tutorialView->completeStepHand(std::move(callback));
    return;
  }
  _needShowStepHand = false;
  // Without a hand the callback still has to run, or the next action would not start.
  if (callback) callback();
}

void TutorialLevelStepBase::levelFinished(Event&) {
  TutorialEvent event(TutorialEvent::COMPLETE_STEP);
  dispatchEvent(event);
}

void TutorialLevelStepBase::levelStop(Event& event) {
  auto* stop = dynamic_cast<TutorialEvent*>(&event);
  // A stop that names another level is ignored. For this level the message and blocker go but the
  // listeners stay, unlike in levelClose, which cleans up.
  if (!stop || !stop->data || stop->data->level != _level || !_tutorialView) return;
  _tutorialView->hideMessage();
  _tutorialView->hideBlocker(nullptr, true);
}

void TutorialLevelStepBase::levelClose(Event&) {
  if (_tutorialView) {
    _tutorialView->hideMessage();
    _tutorialView->hideBlocker(nullptr, true);
  }
  clean();
}

void TutorialLevelStepBase::skipTutorial() {
  analytics::CategoryTutorial::skip(_level, _actionIndex);
  // Done while _levelState is still set, since the call has no effect without it. The false on the
  // following line keeps next from running as part of the skip.
  setAvailableMoveStones(true);
  closeMessageCallback(false);
  sendUnlockHints();
  TutorialActionStepsBase::skipTutorial();
}

void TutorialLevelStepBase::clean() {
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &Self::next));
  TutorialActionStepsBase::clean();
  // This and the UI calls need _levelState, so they precede its reset. The level listeners are
  // still on here, so an event sent by completeTutorial can reach the step.
  if (_levelState) _levelState->completeTutorial();
  showUI();
  if (_levelState && _levelState->getUI())
    if (auto* boosters = _levelState->getUI()->boostersPanel()) boosters->enableButtons();
  listenLevelState(false);
  listenAction(false);
  // A step cleaned before its state has started must not pick that state up later.
  setListening(_ed.get(), state::StateEvent::STATE_STARTED, false, this, &Self::stateStartedHandler);
  _levelState = nullptr;
  _moves = 0;
  _needShowStepHand = false;
}

void TutorialLevelStepBase::setAvailableMoveStones(bool allow, std::shared_ptr<CellList> skipPositions,
                                                   bool showCombination) {
  if (!_levelState) return;
  _levelState->setAvailableMoveStones(
      std::make_shared<game::data::AvailableMoveStonesCommandData>(allow, std::move(skipPositions), showCombination));
}

void TutorialLevelStepBase::showUI() {
  if (_levelState && _levelState->getUI()) _levelState->getUI()->showUI();
}

void TutorialLevelStepBase::showHero() {
  if (_levelState) _levelState->showHero();
}

void TutorialLevelStepBase::sendUnlockHints() {
  if (!_ed) return;
  M3GameEvent event(M3GameEvent::UNLOCK_HINTS);
  _ed->dispatchEvent(event);
}

bool TutorialLevelStepBase::hasMovesLeft() const {
  auto* counter = _levelState ? _levelState->getCounter() : nullptr;
  // With HAS_MOVES at 20, a MOVE_COUNT of 19 gives true and 20 gives false. Without a level state
  // or counter the answer is false, and next then sends no unlock event.
  return counter && counter->getValue(game::LevelCounter::HAS_MOVES) > counter->getValue(game::LevelCounter::MOVE_COUNT);
}

}  // namespace vantrel::tutorial::steps
