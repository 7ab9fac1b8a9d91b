/*
 * Runs the part of a booster lesson in which the player applies the booster. execute looks up the
 * level's controller and interface, lends the booster and starts listening. Taps are filtered
 * until the apply event arrives, which closes the step's message and disposes of the action;
 * dispose then takes the loan back.
 */
#include "vantrel/tutorial/actionUtils/ApplyBoosterUtill.h"

#include "foundation/events/Event.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "vantrel/tutorial/actionUtils/BoosterLesson.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace vantrel::tutorial::actionUtils {

using foundation::events::EventListener;
using graphics::M3GameEvent;
using graphics::events::InteractiveStoneMouseEvent;

INJECT_CLASS(ApplyBoosterUtill, "com.tramlo.vantrel.tutorial.actionUtils.ApplyBoosterUtill",
             "com.tramlo.vantrel.tutorial.actionUtils.TutorialLevelActionUtil", nullptr)
    .ctor<>();

ApplyBoosterUtill::ApplyBoosterUtill() = default;
// Drops only the listeners; the loan is returned in dispose.
ApplyBoosterUtill::~ApplyBoosterUtill() { listen(false); }

void ApplyBoosterUtill::listen(bool on) {
  if (!_ed) return;
  // Adding and removing build the listener from the same object and method, so a removal can match
  // the earlier addition.
  const EventListener apply(this, &ApplyBoosterUtill::applyBoosterHandler);
  const EventListener click(this, &ApplyBoosterUtill::clickWandHandler);
  if (on) {
    _ed->addEventListener(M3GameEvent::APPLY_BOOSTER, apply);
    _ed->addEventListener(InteractiveStoneMouseEvent::CLICK_EVENT, click, false, PRIORITY);
  } else {
    _ed->removeEventListener(M3GameEvent::APPLY_BOOSTER, apply);
    _ed->removeEventListener(InteractiveStoneMouseEvent::CLICK_EVENT, click);
  }
}

void ApplyBoosterUtill::execute(const Callback&) {
  _boosterController = fromLevel<booster::BoosterController>();
  _ui = fromLevel<ui::field::interfaces::IGameFieldUI>();
  boosterLesson::lend(levelStep(), _boosterController, _actionsData ? _actionsData->booster : std::nullopt);
  listen(true);
}

void ApplyBoosterUtill::clickWandHandler(foundation::events::Event& event) {
  auto* tap = dynamic_cast<InteractiveStoneMouseEvent*>(&event);
  const game::GameStone* stone = tap && tap->cell ? tap->cell->getStone().get() : nullptr;
  // Only a stone with allowedMove lets the tap through. A held stone, an empty cell or an event of
  // another type is stopped for the listeners after this one.
  if (stone && stone->allowedMove) return;
  event.stopImmediatePropagation();
}

void ApplyBoosterUtill::applyBoosterHandler(foundation::events::Event&) {
  // Closing the message may release the last outside reference to this action; the local one keeps
  // it alive through the dispose call below.
  auto keep = sharedFromThis<ApplyBoosterUtill>();
  if (auto* step = levelStep()) step->closeMessageCallback();
  dispose();
}

void ApplyBoosterUtill::dispose() {
  // The panel, the loan and the listeners are dealt with before the base class's dispose, and only
  // if the action was initialised.
  if (_inited) {
    if (auto* panel = _ui ? _ui->boostersPanel() : nullptr) panel->enableButtons();
    boosterLesson::takeBack(levelStep(), _boosterController);
    listen(false);
  }
  TutorialLevelActionUtil::dispose();
}

}  // namespace vantrel::tutorial::actionUtils
