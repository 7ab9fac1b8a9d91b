/*
 * A booster aimed at one stone listens for taps from prepare on, keeps the first stone it accepts
 * and hands control to the controller through useApply. The controller calls handle once the use
 * is granted, and the subclass then turns the kept stone into combinations that explode starts on
 * the timeline. Paw and lollipop finish with useEnd, which leads back to clear, so their work on
 * the stone has to come before it. The stone, the controller pointer and the subscription flag are
 * the state that these steps share.
 */
#include "vantrel/booster/BonusTapHandlers.h"

#include <algorithm>
#include <utility>

#include "foundation/Cc.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::booster {

using game::Combination;
using game::GameStone;
using game::StoneEffect;
using graphics::events::InteractiveStoneMouseEvent;

namespace {
// The cycle mode given to startCycle by all three boosters here, through explode.
constexpr int BOOSTER_CYCLE = 2;

// Amber, net, sand and ink element keep a stone from being made destructible.
bool unwrapped(const GameStone& stone) {
  return !stone.isAmber() && !stone.isNet() && !stone.isSand() && !stone.isInkElement();
}

// Null entries are dropped and the order is kept. The result holds bare pointers and owns no
// stone, so something else must keep the stones alive while the list is in use.
Combination::StoneList raw(const std::vector<std::shared_ptr<GameStone>>& stones) {
  Combination::StoneList list;
  list.reserve(stones.size());
  for (const auto& stone : stones)
    if (stone) list.push_back(stone.get());
  return list;
}
}  // namespace

// The listener captures this, which is why the destructor has to unsubscribe.
BonusTapHandler::BonusTapHandler() {
  _onTap = foundation::events::EventListener::lambda([this](foundation::events::Event& e) { onActivateBooster(e); });
}

BonusTapHandler::~BonusTapHandler() { subscribe(false); }

// Repeated calls with the same value do nothing, so prepare, a taken tap, clear and the destructor
// can each ask for the state they need without adding or removing the listener twice.
void BonusTapHandler::subscribe(bool on) {
  if (on == _subscribed) return;
  listenTaps(InteractiveStoneMouseEvent::CLICK_EVENT, _onTap, on);
  _subscribed = on;
}

bool BonusTapHandler::prepare(BoosterController& controller) {
  subscribe(true);
  return BonusHandler::prepare(controller);
}

// Needed for a use that ends before a tap was taken, when the listener is still on. With the
// controller gone, a late tap falls out at the first test of onActivateBooster.
void BonusTapHandler::clear() {
  subscribe(false);
  clearSelected();
  _controller = nullptr;
  _associatedBillingItem.reset();
}

void BonusTapHandler::onActivateBooster(foundation::events::Event& event) {
  auto* tap = dynamic_cast<InteractiveStoneMouseEvent*>(&event);
  if (!tap || !tap->cell || !_controller) return;
  const std::shared_ptr<GameStone>& stone = tap->cell->getStone();
  if (!stone) return;
  // A refused tap leaves the subscription on in both branches, so the player can try another
  // stone. The difference is the trace it leaves: here the refused stone is recorded and becomes
  // _stone until the next tap replaces it, while in the other branch nothing changes.
  if (recordsRefusedTaps()) {
    _stone = stone;
    game::timeline::ReplayRecorder::getInstance()->boosterActivate(*stone);
    _coords = tap->coords();
    if (!accepts(*stone)) return;
  } else {
    if (!accepts(*stone)) return;
    _stone = stone;
    game::timeline::ReplayRecorder::getInstance()->boosterActivate(*stone);
    _coords = tap->coords();
  }
  // Taps stop before the request goes out. Otherwise a second tap during the wait would replace
  // _stone and apply the booster again.
  subscribe(false);
  _controller->useApply();
}

// Does nothing without a timeline. The cycle is opened first and the explosion is then added with
// no delay; while a cycle runs, BoosterController::useStart turns away boosters other than the
// extra moves.
void BonusTapHandler::explode(std::vector<std::shared_ptr<Combination>> combinations, bool skipBonusSelector) {
  game::timeline::GameTimeline* timeline = _factory ? _factory->timeline : nullptr;
  if (!timeline) return;
  timeline->startCycle(BOOSTER_CYCLE);
  timeline->addAction(
      std::make_shared<game::timeline::actions::ExplodeCombinationsAction>(std::move(combinations), skipBonusSelector),
      0);
}

// Paw

void BonusExcaliburHandler::handle() {
  // The order matters: useEnd calls clear, which sets _controller to null, and usePaw returns
  // early without a controller.
  clearSelected();
  usePaw();
  if (_controller) _controller->useEnd();
}

void BonusExcaliburHandler::usePaw() {
  if (!_controller || !_stone || !_factory || !_factory->bonusProcessor) return;
  GameStone& stone = *_stone;
  // Only a SWIPE stone free of the four covers gets the flag; the wand below sets it for a stone
  // of whatever type.
  if (stone.stoneType() == game::StoneType::SWIPE && unwrapped(stone)) stone.destructibleSwipe = true;
  const Combination::StoneList targets = raw(_factory->bonusProcessor->lineWithLineArray(_stone, 9999));
  auto combination = std::make_shared<Combination>(&stone, nullptr, &targets, nullptr, game::ExplosionEffect::EXCALIBUR,
                                                   std::nullopt, nullptr, true);
  combination->startEffect = game::StartEffect::EXCALIBUR;
  explode({combination}, false);
}

// Lollipop

bool BonusLollipopHandler::accepts(const GameStone& stone) const {
  // The kind test passes a regular stone, or one of another type that carries SUPER or ICE_CREAM.
  // Sand and amber refuse it whatever its kind, and ink is tolerated up to level 1: a stone at
  // level 2 is refused.
  const StoneEffect* effect = stone.effect();
  const bool kind = game::StoneType::isRegular(stone.stoneType()) || effect == StoneEffect::SUPER ||
                    effect == StoneEffect::ICE_CREAM;
  return kind && !stone.isSand() && !stone.isAmber() && stone.inkElementLevel <= 1;
}

void BonusLollipopHandler::handle() {
  Cc::log("[booster] lollipop::handle");
  clearSelected();
  if (_factory && _factory->timeline)
    _factory->timeline->addAction(std::make_shared<game::timeline::actions::view::DeactivateFieldAction>("BOOSTER"), 0);
  useWand();
  if (_controller) _controller->useEnd();
}

// Picks the targets by the effect the stone carries at this moment. SUPER and ICE_CREAM are
// matched first, then the bomb, line, square and diagonal families, and a stone that fits none of
// them is paired by its type. The result may contain the tapped stone itself.
std::vector<std::shared_ptr<GameStone>> BonusLollipopHandler::getStones() {
  game::BonusProcessor* bonuses = _factory ? _factory->bonusProcessor : nullptr;
  if (!bonuses || !_stone) return {};
  const StoneEffect* effect = _stone->effect();
  game::BonusProcessor::StoneList list;
  if (effect == StoneEffect::SUPER) return bonuses->selectSuperWithSuperTargets();
  if (effect == StoneEffect::ICE_CREAM) return bonuses->selectIceCreamWithSuperTargets();
  if (StoneEffect::isBomb(effect)) return bonuses->superBombStones(_stone, 2, list);
  if (StoneEffect::isLine(effect)) return bonuses->superLineStones(_stone);
  if (StoneEffect::isSquare(effect)) return bonuses->superSquareStones(_stone);
  if (StoneEffect::isDiagonal(effect)) return bonuses->superDiagonalStones(_stone);
  return bonuses->selectByTargetType(_stone, list);
}

const game::StartEffect* BonusLollipopHandler::getStartExplosionEffect() const {
  const StoneEffect* effect = _stone ? _stone->effect() : nullptr;
  if (effect == StoneEffect::SUPER) return game::StartEffect::LOLLIPOP_SUPER;
  if (effect == StoneEffect::ICE_CREAM) return game::StartEffect::LOLLIPOP_ICE_CREAM;
  return game::StartEffect::LOLLIPOP;
}

void BonusLollipopHandler::useWand() {
  if (!_fieldWrapper && !_factory) return;
  if (!_controller || !_stone) return;
  std::vector<std::shared_ptr<GameStone>> stones = getStones();
  // The tapped stone is the source of the combination and must not be its own target as well: with
  // S tapped, a selection of A, S, B leaves A and B.
  stones.erase(std::remove(stones.begin(), stones.end(), _stone), stones.end());
  const Combination::StoneList targets = raw(stones);
  auto combination = std::make_shared<Combination>(_stone.get(), nullptr, &targets, nullptr,
                                                   game::ExplosionEffect::LOLLIPOP, std::nullopt, nullptr, true);
  combination->startEffect = getStartExplosionEffect();
  const StoneEffect* effect = _stone->effect();
  // Clearing the effect has to wait until here, since getStones and getStartExplosionEffect both
  // read it. Cleared earlier, a SUPER stone would start with the plain LOLLIPOP effect.
  // saveCounterEffect runs while the effect is still set.
  if (effect == StoneEffect::ICE_CREAM || effect == StoneEffect::SUPER) {
    _stone->saveCounterEffect();
    _stone->effect(StoneEffect::NONE);
  }
  explode({combination}, true);
}

// Wand

bool BonusWandHandler::accepts(const GameStone& stone) const { return stone.effect() != StoneEffect::CLEW; }

// Unlike the two handlers above, this calls neither useWand nor useEnd, so the controller still
// holds the booster when it returns.
void BonusWandHandler::handle() {
  Cc::log("[booster] wand::handle");
  clearSelected();
  if (_factory && _factory->timeline)
    _factory->timeline->addAction(std::make_shared<game::timeline::actions::view::DeactivateFieldAction>("BOOSTER"), 0);
}

void BonusWandHandler::useWand() {
  if (!_controller || !_stone || !_factory) return;
  GameStone& stone = *_stone;
  if (unwrapped(stone)) stone.destructibleSwipe = true;
  if (_factory->effects) _factory->effects->showConcreteEffect(game::ConcreteEffect::WAND, stone.posX(), stone.posY());
  // Water above level 1 loses one level at once, for example 3 becomes 2, and the layer redraws
  // the stone. Under a net or amber the level stays as it is.
  if (stone.stoneType() == game::StoneType::WATER && stone.getLevel() > 1 && !stone.isNet() && !stone.isAmber()) {
    stone.setLevel(stone.getLevel() - 1);
    if (_factory->stonesLayer) _factory->stonesLayer->updateStone(&stone);
  }
  const Combination::StoneList none;
  std::vector<std::shared_ptr<Combination>> list;
  auto first = std::make_shared<Combination>(&stone, nullptr, &none, nullptr, nullptr, getSound(), nullptr, true);
  first->startEffect = game::StartEffect::WAND;
  list.push_back(first);
  // Thicker sand adds a second, plain combination on the same stone: sandLevel 2 without a net
  // gives two entries, sandLevel 1 gives one. Only the first entry carries the WAND start effect
  // and the sound.
  if (stone.sandLevel > 1 && !stone.isNet()) list.push_back(std::make_shared<Combination>(&stone, nullptr, &none, nullptr));
  explode(std::move(list), false);
}

}  // namespace vantrel::booster
