/*
 * Ends a tutorial action on the player's first fitting input. execute subscribes two handlers to
 * the shared dispatcher, one for a swipe start and one for a raw stone click. Either one removes
 * its own subscription and ends the action through the level step, while dispose and the
 * destructor remove both.
 */
#include "vantrel/tutorial/actionUtils/ActionClickUtill.h"

#include "foundation/events/IEventDispatcher.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stones/StoneInfo.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "vantrel/graphics/events/SwipeEvent.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"

namespace vantrel::tutorial::actionUtils {

using foundation::events::setListening;
using graphics::events::InteractiveStoneMouseEvent;
using graphics::events::SwipeEvent;

INJECT_CLASS(ActionClickUtill, "com.tramlo.vantrel.tutorial.actionUtils.ActionClickUtill",
             "com.tramlo.vantrel.tutorial.actionUtils.TutorialLevelActionUtil", nullptr)
    .ctor<>();

// The listeners are bound to this object and must not outlive it. A handler may already have
// removed its own, so removal has to tolerate a repeat.
ActionClickUtill::~ActionClickUtill() {
  setListening(_ed.get(), SwipeEvent::SWIPE_START, false, this, &ActionClickUtill::swipeStartHandler);
  setListening(_ed.get(), InteractiveStoneMouseEvent::RAW_CLICK_EVENT, false, this, &ActionClickUtill::stoneClickHandler);
}

// The callback is not used: the action ends through the step when input arrives.
void ActionClickUtill::execute(const Callback&) {
  setListening(_ed.get(), SwipeEvent::SWIPE_START, true, this, &ActionClickUtill::swipeStartHandler);
  setListening(_ed.get(), InteractiveStoneMouseEvent::RAW_CLICK_EVENT, true, this, &ActionClickUtill::stoneClickHandler);
}

void ActionClickUtill::swipeStartHandler(foundation::events::Event&) {
  setListening(_ed.get(), SwipeEvent::SWIPE_START, false, this, &ActionClickUtill::swipeStartHandler);
  endAction();
}

void ActionClickUtill::stoneClickHandler(foundation::events::Event& event) {
  auto* click = dynamic_cast<InteractiveStoneMouseEvent*>(&event);
  const auto* stone = click && click->cell ? click->cell->getStone().get() : nullptr;
  // An empty cell or a stone that cannot move: keep waiting.
  if (!stone || !stone->getInfo() || !stone->getInfo()->isMovable()) return;
  // Reached only for a movable stone, so a rejected tap leaves the subscription in place.
  setListening(_ed.get(), InteractiveStoneMouseEvent::RAW_CLICK_EVENT, false, this, &ActionClickUtill::stoneClickHandler);
  endAction();
}

void ActionClickUtill::endAction() {
  if (!_constructor) return;
  // Stones are released before the message closes: if closing leads to an action that holds stones
  // again, this release cannot undo that hold.
  _constructor->setAvailableMoveStones(true);
  _constructor->closeMessageCallback(true);
}

void ActionClickUtill::dispose() {
  if (_inited) {
    setListening(_ed.get(), SwipeEvent::SWIPE_START, false, this, &ActionClickUtill::swipeStartHandler);
    setListening(_ed.get(), InteractiveStoneMouseEvent::RAW_CLICK_EVENT, false, this,
                 &ActionClickUtill::stoneClickHandler);
  }
  TutorialLevelActionUtil::dispose();
}

}  // namespace vantrel::tutorial::actionUtils
