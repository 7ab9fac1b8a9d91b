/*
 * Swaps two stones picked by tapping. prepare subscribes to board taps; the first tap on a movable
 * stone marks it, and a second tap on another one locks the field, stops listening and asks the
 * controller to apply. handle then queues the swap action and ends the use, while cancel undoes
 * the mark, the lock and the subscription.
 */
#include "vantrel/booster/BonusSwapHandler.h"

#include <utility>

#include "foundation/Cc.h"
#include "display/display/Sprite.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/actions/BonusSwapAction.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::booster {

using game::timeline::actions::BonusSwapAction;
using graphics::events::InteractiveStoneMouseEvent;

BonusSwapHandler::BonusSwapHandler() {
  _onClick = foundation::events::EventListener::lambda([this](foundation::events::Event& e) { stoneClickHandler(e); });
}

// The listener captures this, so it must leave the dispatcher before the object is gone; while
// subscribed, _ed must therefore still be alive here.
BonusSwapHandler::~BonusSwapHandler() { subscribe(false); }

void BonusSwapHandler::subscribe(bool on) {
  // Makes repeated calls harmless: handling the second tap and the destructor may both ask to
  // unsubscribe, and only the first request reaches the dispatcher.
  if (on == _subscribed) return;
  listenTaps(InteractiveStoneMouseEvent::RAW_CLICK_EVENT, _onClick, on);
  _subscribed = on;
}

bool BonusSwapHandler::prepare(BoosterController& controller) {
  if (_fieldWrapper) _fieldWrapper->unselectStones();
  subscribe(true);
  BonusHandler::prepare(controller);
  return true;
}

void BonusSwapHandler::stoneClickHandler(foundation::events::Event& event) {
  auto* tap = dynamic_cast<InteractiveStoneMouseEvent*>(&event);
  if (!tap || !tap->cell || !_controller) return;
  const std::shared_ptr<game::GameStone> stone = tap->cell->getStone();
  // A tap on an empty cell or an immovable stone is ignored, and the handler goes on waiting for a
  // valid one.
  if (!stone || !stone->isMovable()) return;
  if (!_firstStone) {
    game::timeline::ReplayRecorder::getInstance()->boosterActivate(*stone);
    _firstStone = stone;
    playSound(CLICK_SOUND);
    addAnimationToWrapper(*stone, FIRST);
  } else if (stone != _firstStone) {
    if (_factory && _factory->timeline)
      _factory->timeline->addAction(
          std::make_shared<game::timeline::actions::view::DeactivateFieldAction>(BonusSwapAction::LOCK_KEY), 0);
    // The second stone is stored and the taps are dropped before useApply(), so handle() finds
    // both stones and no third tap can come in between.
    _secondStone = stone;
    game::timeline::ReplayRecorder::getInstance()->boosterActivate(*stone);
    subscribe(false);
    _controller->useApply();
  }
  Cc::warnch("BonusSwapHandler", "onActivateBooster");
}

void BonusSwapHandler::handle() {
  BoosterController* controller = _controller;
  // Both stones move into locals first, so the members are already empty when useEnd() runs and
  // nothing of this use leaks into the next.
  std::shared_ptr<game::GameStone> one = std::move(_firstStone), two = std::move(_secondStone);
  _firstStone.reset();
  _secondStone.reset();
  if (one && two) {
    addAction(one, two);
    playSound(getSound());
    // With SECOND the call returns at once, as only the first stone carries a mark.
    addAnimationToWrapper(*two, SECOND);
  }
  if (controller) controller->useEnd();
  clearSelected();
}

void BonusSwapHandler::addAction(std::shared_ptr<game::GameStone> one, std::shared_ptr<game::GameStone> two) {
  if (_factory && _factory->timeline) _factory->timeline->addAction(createSwapAction(std::move(one), std::move(two)), 0);
}

std::shared_ptr<BonusSwapAction> BonusSwapHandler::createSwapAction(std::shared_ptr<game::GameStone> one,
                                                                   std::shared_ptr<game::GameStone> two) {
  return std::make_shared<BonusSwapAction>(std::move(one), std::move(two));
}

void BonusSwapHandler::cancel() {
  // Must come before _firstStone is reset below, since the stone is the key to the view that holds
  // the mark.
  if (_firstStone) unmark(*_firstStone);
  // Uses the same key as the lock queued by the second tap, so the two actions belong together.
  if (_factory && _factory->timeline)
    _factory->timeline->addAction(
        std::make_shared<game::timeline::actions::view::ActivateFieldAction>(BonusSwapAction::LOCK_KEY), 0);
  subscribe(false);
  clearSelected();
  if (_controller) _controller->useEnd();
  if (_fieldWrapper) _fieldWrapper->unselectStones();
  _firstStone.reset();
  _secondStone.reset();
}

void BonusSwapHandler::addAnimationToWrapper(const game::GameStone& stone, int id) {
  // The first stone carries the mark; the swap action removes it.
  if (id != FIRST) return;
  graphics::layers::StoneLayer* layer = _factory ? _factory->stonesLayer : nullptr;
  graphics::StoneWrapper* view = layer ? layer->getStoneWrapper(&stone) : nullptr;
  if (!view) return;
  layer->wrapperToTop(view);
  // A view that already has the mark keeps it, so a stone never carries two.
  if (view->getChildByName(BonusSwapAction::BOOSTER_MARK_NAME)) return;
  auto mark = std::make_shared<lumen::display::Sprite>();
  mark->name(BonusSwapAction::BOOSTER_MARK_NAME);
  view->addChild(mark);
}

// Reverses addAnimationToWrapper(): removes the mark if there is one and puts the view back in its
// default place in the layer.
void BonusSwapHandler::unmark(const game::GameStone& stone) {
  graphics::layers::StoneLayer* layer = _factory ? _factory->stonesLayer : nullptr;
  graphics::StoneWrapper* view = layer ? layer->getStoneWrapper(&stone) : nullptr;
  if (!view) return;
  if (auto* old = view->getChildByName(BonusSwapAction::BOOSTER_MARK_NAME)) view->removeChild(old, true);
  layer->wrapperToDefault(view);
}

}  // namespace vantrel::booster
