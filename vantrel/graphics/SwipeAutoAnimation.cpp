/*
 * Plays a chain as a string of delayed steps: play() rests the hand on the start stone,
 * startSwipe() sets it sliding, and addStone() books itself again until the list is used up. Then
 * delayedRepeat() leads back to play() through repeatPlay(), or delayedComplete() runs the
 * caller's callback. Each step books the next through Delayed, so a pass lives in its pending call
 * and _count, and stop() ends it by cancelling that call. The swipe view does the drawing.
 */
#include "vantrel/graphics/SwipeAutoAnimation.h"

#include "display/game/Delayed.h"
#include "foundation/geom/Point.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/ALL.h"
#include "vantrel/game/selector/ALLOWED_MOVE.h"
#include "vantrel/game/selector/BARRIERS.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/SwipeViewController.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/tutorial/HelpersHand.h"

namespace vantrel::graphics {

namespace {

using game::Delayed;
const foundation::geom::Point ORIGIN(0, 0);

game::selector::ALLOWED_MOVE& allowedMoveSelector() {
  static game::selector::ALLOWED_MOVE instance;
  return instance;
}
game::selector::BARRIERS& barriersSelector() {
  static game::selector::BARRIERS instance;
  return instance;
}
game::selector::ALL& allSelector() {
  static game::selector::ALL instance;
  return instance;
}

}  // namespace

SwipeAutoAnimation::SwipeAutoAnimation() = default;
SwipeAutoAnimation::~SwipeAutoAnimation() { killPendingCalls(); }

// Turns borrowed pointers into owning ones, so the stones must already be shared-owned. Nulls are
// dropped, so the result can be shorter than the input; addStone() counts positions in this
// shorter list.
SwipeAutoAnimation::StoneRefs SwipeAutoAnimation::hold(const StoneList& list) {
  StoneRefs out;
  out.reserve(list.size());
  for (game::GameStone* stone : list)
    if (stone) out.push_back(stone->sharedFromThis<game::GameStone>());
  return out;
}

void SwipeAutoAnimation::startAnimation(std::shared_ptr<game::Combination> combination, Callback0 completeCallback,
                                        bool repeat, int lenght) {
  StoneList list, stones;
  if (combination) {
    if (const game::Combination::StoneList* all = combination->stones()) {
      // With five stones in the list, a lenght of 3 takes three, 9 is cut to five, and 0 takes all
      // five.
      const std::size_t n = lenght >= 1 ? std::min<std::size_t>(static_cast<std::size_t>(lenght), all->size()) : all->size();
      list.assign(all->begin(), all->begin() + static_cast<std::ptrdiff_t>(n));
      // These stay bright: the full list even when lenght shortens the chain, then the barriers
      // and the central stone. Duplicates do no harm, as the swipe view puts them in a set.
      stones.assign(all->begin(), all->end());
    }
    if (_field) {
      game::GameField::StoneList barriers;
      _field->selectStones(&barriersSelector(), game::selector::SelectType::ACTIVE_FIELD, nullptr, barriers);
      for (const auto& stone : barriers) stones.push_back(stone.get());
    }
    stones.push_back(combination->stone());
  }
  _combination = std::move(combination);
  animate(_combination ? _combination->stone() : nullptr, std::move(list), std::move(stones),
          std::move(completeCallback), repeat);
}

void SwipeAutoAnimation::animate(game::GameStone* stone, StoneList list, StoneList stones, Callback0 completeCallback,
                                 bool repeat) {
  // A pass still running would go on stepping beside the new one and the
  // hand would jump between them: end it as stop() does.
  if (_running) stop();
  _stone = stone ? stone->sharedFromThis<game::GameStone>() : nullptr;
  _list = hold(list);
  _stones = hold(stones);
  _completeCallback = std::move(completeCallback);
  _repeat = repeat;
  _count = 0;
  play();
}

foundation::Object* SwipeAutoAnimation::wrapperOf(game::GameStone* stone) const {
  return stone && _stoneLayer ? _stoneLayer->getStoneWrapper(stone) : nullptr;
}

// Without a field the result is empty, which updateShowed() answers by dimming. The pointers are
// borrowed and meant for immediate use.
SwipeAutoAnimation::StoneList SwipeAutoAnimation::select(bool allowedMove) const {
  StoneList out;
  if (!_field) return out;
  game::GameField::StoneList picked;
  game::selector::IStoneSelector* selector =
      allowedMove ? static_cast<game::selector::IStoneSelector*>(&allowedMoveSelector()) : &allSelector();
  _field->selectStones(selector, game::selector::SelectType::ACTIVE_FIELD, nullptr, picked);
  for (const auto& stone : picked) out.push_back(stone.get());
  return out;
}

// For three stones played once, startSwipe() comes at 1.45, addStone() at 1.90, 2.35, 2.80 and
// 3.25, and delayedComplete() at 3.70. Sped up, the end comes at 0.6.
void SwipeAutoAnimation::play() {
  _running = true;
  foundation::Object* wrapper = wrapperOf(_stone.get());
  if (auto* view = dynamic_cast<StoneWrapper*>(wrapper)) view->setCapture(false);
  if (_helpersHand) _helpersHand->setState(SWIPE_START, wrapper, ORIGIN, 0);
  Delayed::call0(startDelay(), Callback0(this, &SwipeAutoAnimation::startSwipe));
}

void SwipeAutoAnimation::startSwipe() {
  _swipeStarted = true;
  if (_helpersHand) _helpersHand->setState(SWIPE_SLIDE, wrapperOf(_stone.get()), ORIGIN, 0);
  _count = 0;
  Delayed::call0(swipeDelay(), Callback0(this, &SwipeAutoAnimation::addStone));
}

// With a list of A and B, the first call slides towards A and draws no chain, the second slides
// towards B and draws A, and the third draws both and books the ending. The slide lasts as long as
// the wait for the next call, so a line appears when the hand is due at its stone.
void SwipeAutoAnimation::addStone() {
  if (_count < static_cast<int>(_list.size())) {
    if (_helpersHand)
      _helpersHand->slideTo(swipeDelay(), wrapperOf(_list[static_cast<std::size_t>(_count)].get()), ORIGIN);
    Delayed::call0(swipeDelay(), Callback0(this, &SwipeAutoAnimation::addStone));
  } else if (_repeat) {
    Delayed::call0(swipeDelay(), Callback0(this, &SwipeAutoAnimation::delayedRepeat));
  } else {
    Delayed::call0(completeDelay(), Callback0(this, &SwipeAutoAnimation::delayedComplete));
  }
  if (_swipeView) {
    _drawn.clear();
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(_count), _list.size());
    for (std::size_t i = 0; i < n; ++i) _drawn.push_back(_list[i].get());
    _visible.clear();
    for (const auto& stone : _stones) _visible.push_back(stone.get());
    _swipeView->updateShowed(_stone.get(), &_drawn, &_visible, true);
  }
  ++_count;
}

void SwipeAutoAnimation::delayedRepeat() {
  _swipeStarted = false;
  if (_helpersHand) _helpersHand->stop();
  if (_swipeView) {
    // The null start stone below releases the captured one and the empty list removes the lines.
    // _running stays true, so an animate() during the pause still cancels the booked repeat.
    const StoneList none, movable = select(true);
    _swipeView->updateShowed(nullptr, &none, &movable, true);
  }
  Delayed::call0(DELAY_REPEAT, Callback0(this, &SwipeAutoAnimation::repeatPlay));
}

void SwipeAutoAnimation::repeatPlay() {
  if (_helpersHand) _helpersHand->stop();
  _count = 0;
  play();
}

void SwipeAutoAnimation::delayedComplete() {
  _swipeStarted = false;
  _running = false;
  if (_helpersHand) _helpersHand->stop();
  if (_swipeView) {
    const StoneList none, movable = select(true);
    _swipeView->updateShowed(_stone.get(), &none, &movable, true);
  }
  // The callback may start the next demonstration.
  Callback0 done = _completeCallback;
  // The local copy stays valid if the callback calls startAnimation(), which overwrites
  // _completeCallback. _running is already false, so that new pass does not go through stop().
  if (done) done();
}

// Ends the pass without calling the completion callback. If the slide has begun, it also clears
// the chain and shows the active field's stones at full brightness.
void SwipeAutoAnimation::stop() {
  if (_helpersHand) _helpersHand->stop();
  if (_swipeStarted && _swipeView) {
    const StoneList none, all = select(false);
    _swipeView->updateShowed(nullptr, &none, &all, true);
  }
  _swipeStarted = false;
  _running = false;
  killPendingCalls();
}

// Covers the five methods booked through Delayed. A new delayed step must be added here, or it
// could fire after stop() or on a destroyed object.
void SwipeAutoAnimation::killPendingCalls() {
  Delayed::killCallsTo(Callback0(this, &SwipeAutoAnimation::startSwipe));
  Delayed::killCallsTo(Callback0(this, &SwipeAutoAnimation::addStone));
  Delayed::killCallsTo(Callback0(this, &SwipeAutoAnimation::repeatPlay));
  Delayed::killCallsTo(Callback0(this, &SwipeAutoAnimation::delayedRepeat));
  Delayed::killCallsTo(Callback0(this, &SwipeAutoAnimation::delayedComplete));
}

// Read when a step is booked, so speedUp() during a pass affects later bookings; the repeat pause
// ignores it.
float SwipeAutoAnimation::startDelay() const { return _speedUp ? DELAY_SPEED_UP : DELAY_START; }
float SwipeAutoAnimation::swipeDelay() const { return _speedUp ? DELAY_SPEED_UP : DELAY_SWIPE; }
float SwipeAutoAnimation::completeDelay() const { return _speedUp ? DELAY_SPEED_UP : DELAY_COMPLETE; }

INJECT_CLASS(SwipeAutoAnimation, "com.tramlo.vantrel.graphics.SwipeAutoAnimation", nullptr,
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_stoneLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.StoneLayer"},)"
             R"({"name":"_swipeView","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.SwipeViewController"}]})")
    .ctor<>()
    .field("_field", &SwipeAutoAnimation::_field)
    .field("_stoneLayer", &SwipeAutoAnimation::_stoneLayer)
    .field("_swipeView", &SwipeAutoAnimation::_swipeView);

}  // namespace vantrel::graphics
