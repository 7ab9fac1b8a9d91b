#include "vantrel/graphics/fish/FieldAnimations.h"

#include "display/game/Delayed.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/IStoneSelector.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::graphics::fish {

FieldAnimations::FieldAnimations() = default;
// A tick left pending would fire on a destroyed level.
FieldAnimations::~FieldAnimations() { cancelTick(); }

void FieldAnimations::initilize() {
  _selector = getSelector();
  startTimer();
}

void FieldAnimations::scheduleTick(float delay) {
  _tick.cancel();
  _tick.call(delay);
  timerRunning = true;
  ++timerStarts;
}

void FieldAnimations::cancelTick() {
  _tick.cancel();
  timerRunning = false;
}

void FieldAnimations::startTimer() {
  stopTimer();
  scheduleTick(getDelay());
}

void FieldAnimations::stopTimer() { cancelTick(); }

void FieldAnimations::showAnimation() {
  // The next tick is set before anything else happens.
  startTimer();
  _stones.clear();
  updateAnimatedStones();
  if (_stones.empty()) return;
  selectNoUsesStones();
  playEffect();
}

void FieldAnimations::updateAnimatedStones() {
  if (!_field || !_selector) return;
  _field->selectStones(_selector.get(), game::selector::SelectType::ACTIVE_FIELD, nullptr, _stones);
}

bool FieldAnimations::used(const game::GameStone* stone) const {
  auto found = _stonesUses.find(stone);
  return found != _stonesUses.end() && !found->second.expired();
}

void FieldAnimations::markUsed(const std::shared_ptr<game::GameStone>& stone) {
  if (stone) _stonesUses[stone.get()] = stone;
}

void FieldAnimations::selectNoUsesStones() {
  _selected.clear();
  _left.clear();
  for (const auto& stone : _stones) {
    StoneWrapper* wrapper = _stoneLayer ? _stoneLayer->getStoneWrapper(stone.get()) : nullptr;
    if (!wrapper || used(stone.get()) || !wrapper->view() || !availablePlay(stone.get(), wrapper)) continue;
    _left.push_back(stone);
  }
  if (_left.empty()) {
    // A new pass begins; nothing plays at this tick.
    _stonesUses.clear();
    return;
  }
  misc::ArrayUtils::fillRandomVec(_left, _selected, MAX_ANIMATED);
  _left.clear();
}

void FieldAnimations::playEffect() {
  for (const auto& stone : _selected) {
    if (StoneWrapper* wrapper = _stoneLayer ? _stoneLayer->getStoneWrapper(stone.get()) : nullptr) playView(wrapper);
    markUsed(stone);
  }
}

bool FieldAnimations::availablePlay(game::GameStone*, StoneWrapper*) { return true; }

void FieldAnimations::playView(StoneWrapper* wrapper) {
  if (wrapper && wrapper->view()) wrapper->view()->playEffect();
}

std::shared_ptr<game::selector::IStoneSelector> FieldAnimations::getSelector() { return nullptr; }

bool FieldAnimations::notLocked(const game::GameStone& stone) { return !stone.lockFall && !stone.lockCombination; }

INJECT_CLASS(FieldAnimations, "com.tramlo.vantrel.graphics.fish.FieldAnimations", nullptr,
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_stoneLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.StoneLayer"}],)"
             R"("methods":[{"name":"initilize","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"stopTimer","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_field", &FieldAnimations::_field)
    .field("_stoneLayer", &FieldAnimations::_stoneLayer)
    .method("initilize", &FieldAnimations::initilize)
    .method("stopTimer", &FieldAnimations::stopTimer);

}  // namespace vantrel::graphics::fish
