#include "vantrel/graphics/layers/FlareLayer.h"

#include <functional>

#include "display/game/Delayed.h"
#include "foundation/memory/Recycler.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/MOVABLE_FOR_BLINK.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/layers/LayersSortOrder.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::layers {

namespace {
struct Tick {
  std::weak_ptr<FlareLayer> layer;
  std::function<void(float)> call;
};

foundation::Callback<void(FlareLayer::StonePtr)> delayedOf(FlareLayer* layer) {
  return foundation::Callback<void(FlareLayer::StonePtr)>(layer, &FlareLayer::addHintDelayed);
}
}  // namespace

FlareLayer::FlareLayer() : lumen::display::BaseLayer(LayersSortOrder::LAYER_FIELD_FLARE) { initilize(); }

FlareLayer::~FlareLayer() {
  game::Delayed::killCallsTo1<StonePtr>(delayedOf(this));
  // A gone layer's tick calls nothing: it leaves the ticker's list with the
  // layer, so that list holds the live layers only and has room for the
  // next board's (during the ticker's pass it goes once the pass ends).
  if (_tick)
    if (Ticker* ticker = Ticker::existingInstance()) ticker->removeListenerSec1(_tick, !ticker->isUpdating());
}

void FlareLayer::initilize() {
  touchable = false;
  resetTimer();
  // The timer starts in the middle of a move: the ticker it joins is made
  // with the board, not then.
  Ticker::getInstance();
}

void FlareLayer::startTimer() {
  if (!_tick) {
    // The ticker outlives the level: a layer that is gone is not called.
    // The callback and the reference it calls through share one recycled
    // block (a layer is made with every level), and the callback holds only
    // a pointer into it, which needs no block of its own.
    auto tick = foundation::memory::makeRecycled<Tick>();
    tick->layer = sharedFromThis<FlareLayer>();
    const std::weak_ptr<FlareLayer>* self = &tick->layer;
    tick->call = [self](float milliseconds) {
      if (auto layer = self->lock()) layer->onTick(milliseconds);
    };
    _tick = Ticker::Callback(tick, &tick->call);
  }
  if (Ticker* ticker = Ticker::getInstance()) ticker->addListenerSec1(_tick);
  _running = true;
}

void FlareLayer::stopTimer() {
  if (_tick)
    if (Ticker* ticker = Ticker::getInstance()) ticker->removeListenerSec1(_tick, true);
  _running = false;
  clear();
}

void FlareLayer::onTick(float /*milliseconds*/) {
  if (++_spentSec < DELAY_SEC) return;
  showHint();
  resetTimer();
}

void FlareLayer::showHint() {
  clear();
  ++_seriesShown;
  if (!_field) return;
  static game::selector::MOVABLE_FOR_BLINK selector;
  _stones.clear();
  _picked.clear();
  _field->selectStones(&selector, game::selector::SelectType::ACTIVE_FIELD, nullptr, _stones);
  vantrel::misc::ArrayUtils::fillRandomVec(_stones, _picked, MAX_FLARE);
  for (std::size_t k = 0; k < _picked.size(); ++k)
    game::Delayed::call1<StonePtr>(static_cast<float>(k) * STAGGER, delayedOf(this), _picked[k]);
  _stones.clear();
  _picked.clear();
}

// A stone that moved or went during the stagger does not blink.
void FlareLayer::addHintDelayed(StonePtr stone) {
  if (!stone || !_field || _field->getStone(stone->posX(), stone->posY()) != stone) return;
  addHint(_grid ? _grid->getPoint(stone->posX(), stone->posY())
                : CellsLayer::getPointStatic(stone->posX(), stone->posY()));
}

void FlareLayer::addHint(const foundation::geom::Point& point) {
  auto clip = takeEffectClip(CLIP, false);
  if (!clip) return;
  clip->x(point.x);
  clip->y(point.y);
  addChild(clip);
  ++_blinksShown;
}

void FlareLayer::clear() {
  game::Delayed::killCallsTo1<StonePtr>(delayedOf(this));
  removeChildren(0, -1, true);
}

INJECT_CLASS(FlareLayer, "com.tramlo.vantrel.graphics.layers.FlareLayer", nullptr,
             R"({"vars":[{"name":"_grid","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"}]})")
    .ctor<>()
    .field("_grid", &FlareLayer::_grid)
    .field("_field", &FlareLayer::_field);

}  // namespace vantrel::graphics::layers
