/*
 * Demonstrates a swipe on the stone at the help data's cell and keeps that demonstration in step
 * with the board's events. Execution collects the main stone and its companions, stops the gravity
 * hint timer, shows the swipe and registers three listeners. A swipe begun on the main stone
 * replaces the demonstration with a hint for that combination; the hint-start event brings the
 * demonstration back, and the clean event ends both and removes the listeners. Without a main
 * stone no listener is added, and a queued call ends the action instead.
 */
#include "vantrel/tutorial/actionUtils/ShowSwipeUtill.h"

#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/tutorial/TutorialActionHelpData.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialHelpStone.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/SwipeAutoAnimation.h"
#include "vantrel/graphics/events/SwipeEvent.h"
#include "vantrel/graphics/layers/GravityHintLayaer.h"
#include "vantrel/graphics/layers/HintsLayer.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/TutorialEvent.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"

namespace vantrel::tutorial::actionUtils {

using foundation::events::EventListener;
using graphics::events::SwipeEvent;

INJECT_CLASS(ShowSwipeUtill, "com.tramlo.vantrel.tutorial.actionUtils.ShowSwipeUtill",
             "com.tramlo.vantrel.tutorial.actionUtils.TutorialLevelActionUtil", nullptr)
    .ctor<>();

namespace {
// The largest signed 32-bit value, passed as the listener priority.
constexpr int FIRST = 2147483647;

// The pointers are borrowed: they are good only while something else owns the stones, here _list,
// _stones or the caller's copy.
std::vector<game::GameStone*> raw(const ShowSwipeUtill::StoneList& list) {
  std::vector<game::GameStone*> out;
  // A help cell without a stone has no part in the demonstration.
  for (const auto& stone : list)
    if (stone) out.push_back(stone.get());
  return out;
}
}  // namespace

ShowSwipeUtill::~ShowSwipeUtill() {
  // Both queued calls name this object, so they must be cancelled before it goes.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &ShowSwipeUtill::showHintSwipe));
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &ShowSwipeUtill::endEmptyAction));
  listen(false);
}

void ShowSwipeUtill::listen(bool on) {
  // Repeating the current state does nothing, so a second execute() does not register the handlers
  // twice.
  if (_listening == on || !_ed) return;
  _listening = on;
  if (on) {
    // Ahead of every other listener, so the demonstration goes before the swipe is played.
    _ed->addEventListener(SwipeEvent::SWIPE_START, EventListener(this, &ShowSwipeUtill::swipeDownHandler), false, FIRST);
    _ed->addEventListener(graphics::M3GameEvent::START_HINTS, EventListener(this, &ShowSwipeUtill::startHintsHandler));
    _ed->addEventListener(TutorialEvent::CLEAN, EventListener(this, &ShowSwipeUtill::explodeCombinationsHandler));
  } else {
    _ed->removeEventListener(SwipeEvent::SWIPE_START, EventListener(this, &ShowSwipeUtill::swipeDownHandler));
    _ed->removeEventListener(graphics::M3GameEvent::START_HINTS, EventListener(this, &ShowSwipeUtill::startHintsHandler));
    _ed->removeEventListener(TutorialEvent::CLEAN, EventListener(this, &ShowSwipeUtill::explodeCombinationsHandler));
  }
}

ShowSwipeUtill::StoneList ShowSwipeUtill::getStones(game::GameField& field) const {
  StoneList stones;
  const auto& help = _actionsData ? _actionsData->helpData : nullptr;
  if (!help) return stones;
  for (const auto& entry : help->stones) {
    if (!entry) continue;
    const bool inside = entry->x >= 0 && entry->y >= 0 && entry->x < field.width() && entry->y < field.height();
    // A cell off the field keeps its place as a null: on a field 9 wide, x 8 is looked up and x 9
    // gives null, which raw() later drops.
    stones.push_back(inside ? field.getStone(entry->x, entry->y) : nullptr);
  }
  return stones;
}

void ShowSwipeUtill::execute(const Callback&) {
  auto field = fromLevel<game::GameField>();
  auto gravityHints = fromLevel<graphics::layers::GravityHintLayaer>();
  _hints = fromLevel<graphics::layers::HintsLayer>();
  const auto& help = _actionsData ? _actionsData->helpData : nullptr;
  _stone.reset();
  if (field && help && help->stone) {
    const int x = help->stone->x, y = help->stone->y;
    if (x >= 0 && y >= 0 && x < field->width() && y < field->height()) _stone = field->getStone(x, y);
  }
  _stones = field ? getStones(*field) : StoneList();
  // _list holds the companions alone, while _stones gets the main stone in front: two companions
  // make a _list of 2 and a _stones of 3.
  _list = _stones;
  _stones.insert(_stones.begin(), _stone);
  if (!_stone) {
    // Nothing to show and nothing to wait for: the action would hold the board for ever.
    Cc::warnch("Tutorial", "The swipe of action " + std::to_string(_actionsData ? _actionsData->actionId : 0) +
                               " has no stone at its cell; the action ends");
    // The step is told through a queued call, not from inside execute().
    game::Delayed::call0(0, game::Delayed::Callback0(this, &ShowSwipeUtill::endEmptyAction));
    return;
  }
  if (gravityHints) gravityHints->stopTimer();
  showSwipe();
  listen(true);
}

void ShowSwipeUtill::endEmptyAction() {
  if (!_constructor) return;
  // Whatever the message still counts, the action is over.
  _constructor->moves(0);
  _constructor->closeMessageCallback(true);
}

void ShowSwipeUtill::showSwipe() {
  if (!_tutorialView || !_stone) return;
  auto animator = fromLevel<graphics::SwipeAutoAnimation>();
  _tutorialView->showSwipe(animator.get(), _stone.get(), raw(_list), raw(_stones));
}

void ShowSwipeUtill::swipeDownHandler(foundation::events::Event& event) {
  auto* swipe = dynamic_cast<SwipeEvent*>(&event);
  // A swipe that starts on another stone leaves the demonstration as it is.
  if (!swipe || !_stone || swipe->swipeStone != _stone) return;
  if (_tutorialView) _tutorialView->hideSwipe();
  const auto stones = raw(_stones);
  _combination = std::make_shared<game::Combination>(_stone.get(), nullptr, &stones, nullptr);
  _combination->swipe(true);
  // Cancelling first leaves at most one pending hint, however many swipes start in quick
  // succession.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &ShowSwipeUtill::showHintSwipe));
  game::Delayed::call0(0, game::Delayed::Callback0(this, &ShowSwipeUtill::showHintSwipe));
}

void ShowSwipeUtill::showHintSwipe() {
  // The combination comes from swipeDownHandler; before the first matching swipe there is none and
  // nothing is drawn.
  if (_hints && _combination)
    _hints->showSwipe(_combination, game::Combination::lengthOf(_combination->stones()), true);
}

void ShowSwipeUtill::startHintsHandler(foundation::events::Event&) {
  // The hint of an earlier swipe has to go before the demonstration is shown again.
  if (_hints) _hints->clear();
  showSwipe();
}

void ShowSwipeUtill::explodeCombinationsHandler(foundation::events::Event&) {
  // The queued hint is dropped first, or it could draw again after the layer is cleared.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &ShowSwipeUtill::showHintSwipe));
  if (_constructor) _constructor->setAvailableMoveStones(true);
  if (_hints) _hints->clear();
  if (_tutorialView) _tutorialView->hideSwipe();
  listen(false);
}

void ShowSwipeUtill::dispose() {
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &ShowSwipeUtill::endEmptyAction));
  TutorialLevelActionUtil::dispose();
}

}  // namespace vantrel::tutorial::actionUtils
