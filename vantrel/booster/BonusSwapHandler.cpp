#include "vantrel/booster/BonusSwapHandler.h"

#include "display/display/Sprite.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/actions/BonusSwapAction.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::booster {

using game::timeline::actions::BonusSwapAction;
using graphics::events::BoosterEvent;
using graphics::events::InteractiveStoneMouseEvent;

BonusSwapHandler::BonusSwapHandler(game::timeline::ActionsFactory& factory) : _factory(factory) {
  _onBooster = foundation::events::EventListener::lambda([this](foundation::events::Event& event) {
    auto* chosen = dynamic_cast<BoosterEvent*>(&event);
    if (chosen && chosen->boosterName == BOOSTER_NAME) start();
  });
  _onClick = foundation::events::EventListener::lambda([this](foundation::events::Event& event) {
    if (auto* click = dynamic_cast<InteractiveStoneMouseEvent*>(&event)) select(click->cell);
  });
  if (_factory.ed) {
    _factory.ed->addEventListener(BoosterEvent::BOOSTER, _onBooster);
    _factory.ed->addEventListener(InteractiveStoneMouseEvent::CLICK_EVENT, _onClick);
  }
}

BonusSwapHandler::~BonusSwapHandler() {
  if (_factory.ed) {
    _factory.ed->removeEventListener(BoosterEvent::BOOSTER, _onBooster);
    _factory.ed->removeEventListener(InteractiveStoneMouseEvent::CLICK_EVENT, _onClick);
  }
}

void BonusSwapHandler::start() {
  if (_active) return;
  _active = true;
  _first.reset();
  game::timeline::ReplayRecorder::getInstance()->boosterStart(BOOSTER_NAME);
}

bool BonusSwapHandler::select(game::GameCell* cell) {
  if (!_active || !cell || !_factory.timeline) return false;
  const game::GameStonePtr stone = cell->getStone();
  if (!stone || !stone->isMovable() || stone == _first) return false;
  game::timeline::ReplayRecorder::getInstance()->boosterActivate(*stone);
  if (!_first) {
    _first = stone;
    mark(*stone, true);
    return true;
  }
  _active = false;
  std::shared_ptr<game::GameStone> one = std::move(_first);
  _first.reset();
  _factory.timeline->addAction(std::make_shared<game::timeline::actions::view::DeactivateFieldAction>(
                                   BonusSwapAction::LOCK_KEY),
                               0);
  _factory.timeline->addAction(createSwapAction(std::move(one), stone), 0);
  return true;
}

std::shared_ptr<BonusSwapAction> BonusSwapHandler::createSwapAction(std::shared_ptr<game::GameStone> one,
                                                                   std::shared_ptr<game::GameStone> two) {
  return std::make_shared<BonusSwapAction>(std::move(one), std::move(two));
}

void BonusSwapHandler::cancel() {
  if (_first) mark(*_first, false);
  _first.reset();
  _active = false;
  if (_factory.timeline)
    _factory.timeline->addAction(
        std::make_shared<game::timeline::actions::view::ActivateFieldAction>(BonusSwapAction::LOCK_KEY), 0);
}

void BonusSwapHandler::mark(const game::GameStone& stone, bool on) {
  graphics::layers::StoneLayer* layer = _factory.stonesLayer;
  graphics::StoneWrapper* view = layer ? layer->getStoneWrapper(&stone) : nullptr;
  if (!view) return;
  if (!on) {
    if (auto* old = view->getChildByName(BonusSwapAction::BOOSTER_MARK_NAME)) view->removeChild(old, true);
    layer->wrapperToDefault(view);
    return;
  }
  if (view->getChildByName(BonusSwapAction::BOOSTER_MARK_NAME)) return;
  auto selection = std::make_shared<lumen::display::Sprite>();
  selection->name(BonusSwapAction::BOOSTER_MARK_NAME);
  view->addChild(selection);
  layer->wrapperToTop(view);
}

}  // namespace vantrel::booster
