/*
 * Lifts an ice cream to the top of the stone layer, plays its effect and puts it back when the
 * effect's duration has passed. playView records each lifted wrapper in _movedStones and schedules
 * wrapperToDefault. stopTimer cancels that call and brings the recorded wrappers down itself, so a
 * stone is not left on top when its return call is killed.
 */
#include "vantrel/graphics/fish/IceCreamAnimations.h"

#include <cmath>

#include "display/game/Delayed.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/ICE_CREAM_NO_HINT.h"
#include "vantrel/game/selector/IHintAnimations.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/layers/HintsLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::graphics::fish {

// What the selector asks of the hints layer, answered by the layer.
class IceCreamAnimations::HintsOf : public game::selector::IHintAnimations {
 public:
  explicit HintsOf(IceCreamAnimations& owner) : _owner(owner) {}
  bool hasHintAnimation(game::GameStone* stone) override {
    // The layer is read at each call because injection fills it after the constructor has run.
    // Without a layer the answer is false.
    return _owner._hintsLayer && _owner._hintsLayer->hasHintAnimation(stone);
  }

 private:
  IceCreamAnimations& _owner;
};

IceCreamAnimations::IceCreamAnimations() : _hints(std::make_unique<HintsOf>(*this)) {}
// The pending call holds a plain pointer to this object, so it has to be killed before the object
// goes.
IceCreamAnimations::~IceCreamAnimations() { cancelCalls(); }

void IceCreamAnimations::cancelCalls() {
  cancelTick();
  game::Delayed::killCallsTo1(_toDefault);
}

void IceCreamAnimations::startTimer() {
  restartTimer(DELAY_CRAFT);
}

void IceCreamAnimations::stopTimer() {
  cancelCalls();
  // A stone still lifted from the last play goes back before the next one
  // is lifted.
  std::vector<std::weak_ptr<StoneWrapper>> moved;
  // Swapping empties the member before the layer is called, so the loop walks a local list that
  // such a call cannot change.
  moved.swap(_movedStones);
  for (const auto& held : moved)
    if (auto wrapper = held.lock(); wrapper && _stoneLayer) _stoneLayer->wrapperToDefault(wrapper.get());
}

bool IceCreamAnimations::availablePlay(game::GameStone* stone, StoneWrapper* wrapper) {
  if (!stone || !wrapper || !_stoneLayer) return false;
  if (stone->isNet() || stone->isAmber() || stone->isSand() || stone->isInkElement()) return false;
  // Lifted, falling or moved elsewhere: not now.
  const lumen::display::DisplayObjectContainer* home = _stoneLayer->getDefaultLayer(wrapper->defaultLayer());
  // A wrapper lifted by playView has another parent until it comes down, so it cannot be picked
  // twice. A missing home layer also refuses.
  return home && wrapper->parent() == home;
}

void IceCreamAnimations::playView(StoneWrapper* wrapper) {
  if (!wrapper || !wrapper->view() || !_stoneLayer) return;
  const double played = wrapper->view()->playEffect();
  // NaN needs its own test because NaN < 0 is false. NaN and -1 both become 0, so the stone
  // returns after no delay, while 1.5 stays 1.5.
  const float duration = std::isnan(played) || played < 0 ? 0.f : static_cast<float>(played);
  _stoneLayer->wrapperToTop(wrapper);
  std::weak_ptr<StoneWrapper> held = wrapper->sharedFromThis<StoneWrapper>();
  _movedStones.push_back(held);
  game::Delayed::call1<std::weak_ptr<StoneWrapper>>(duration, _toDefault, held);
}

void IceCreamAnimations::wrapperToDefault(std::weak_ptr<StoneWrapper> held) {
  auto wrapper = held.lock();
  // Expired entries are swept out along with the one coming down: from [expired, B, C], a call for
  // C leaves [B]. If the given wrapper has itself died, the live entries stay.
  for (auto it = _movedStones.begin(); it != _movedStones.end();) {
    auto other = it->lock();
    it = !other || other == wrapper ? _movedStones.erase(it) : it + 1;
  }
  if (wrapper && _stoneLayer) _stoneLayer->wrapperToDefault(wrapper.get());
}

std::shared_ptr<game::selector::IStoneSelector> IceCreamAnimations::getSelector() {
  // The selector receives a bare pointer to an object this animator owns, so it must not be used
  // after the animator is destroyed.
  return std::make_shared<game::selector::ICE_CREAM_NO_HINT>(_hints.get());
}

INJECT_CLASS(IceCreamAnimations, "com.tramlo.vantrel.graphics.fish.IceCreamAnimations",
             "com.tramlo.vantrel.graphics.fish.FieldAnimations",
             R"({"vars":[{"name":"_hintsLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.HintsLayer"}]})")
    .ctor<>()
    .field("_hintsLayer", &IceCreamAnimations::_hintsLayer);

}  // namespace vantrel::graphics::fish
