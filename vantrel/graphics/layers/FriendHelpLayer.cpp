/*
 * Pops a bubble on a randomly picked stone after an idle delay and repeats while the countdown
 * runs. startTimer arms _show; showHint arms it again, picks the stones, schedules an addHint for
 * each and one clear for the lot. The delayed calls point at this layer, so dispose and the
 * destructor cancel them.
 */
#include "vantrel/graphics/layers/FriendHelpLayer.h"

#include "display/game/Delayed.h"
#include "foundation/misc/ArrayUtils.h"
#include "foundation/misc/GlobalRandom.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/MILK_WITHOUT_BLOKERS.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/FriendHelpHintObject.h"
#include "vantrel/graphics/layers/LayersSortOrder.h"

namespace vantrel::graphics::layers {

FriendHelpLayer::FriendHelpLayer()
    : lumen::display::BaseLayer(LayersSortOrder::LAYER_FIELD_FRIEND_HELP),
      _selector(std::make_unique<game::selector::MILK_WITHOUT_BLOKERS>()) {
  touchable = false;
}

FriendHelpLayer::~FriendHelpLayer() { cancelCalls(); }

void FriendHelpLayer::cancelCalls() {
  game::Delayed::killCallsTo1<foundation::geom::Point>(_addCall);
  _show.cancel();
  game::Delayed::killCallsTo(_clearCall);
}

void FriendHelpLayer::dispose() {
  cancelCalls();
  BaseLayer::dispose();
}

void FriendHelpLayer::startTimer() {
  // Cancelled even when locked, so a locked layer has no countdown left; otherwise the wait starts
  // again from zero.
  _show.cancel();
  timerRunning = !locked;
  if (!locked) _show.call(DELAY_SHOW);
}

void FriendHelpLayer::showHint() {
  // Armed before the selection, so the repetition goes on even when no stone qualifies or there is
  // no field.
  startTimer();
  _stonesArray.clear();
  _picked.clear();
  if (_field) _field->selectStones(_selector.get(), game::selector::SelectType::ACTIVE_FIELD, nullptr, _stonesArray);
  vantrel::misc::ArrayUtils::fillRandomVec(_stonesArray, _picked, MAX_COUNT);
  for (std::size_t k = 0; k < _picked.size(); ++k) {
    const game::GameStone& stone = *_picked[k];
    const foundation::geom::Point at = _grid ? _grid->getPoint(stone.posX(), stone.posY())
                                             : CellsLayer::getPointStatic(stone.posX(), stone.posY());
    const double r = vantrel::misc::GlobalRandom::fraction(nullptr);
    // Half a second per index plus a random part: r = 0.4 gives 0.2 s for k = 0 and 0.7 s for k =
    // 1.
    game::Delayed::call1<foundation::geom::Point>(static_cast<float>(k * 0.5 + r * 0.5), _addCall, at);
  }
  _picked.clear();
  // Counted from the selection, not from the bubble's appearance: one placed at 0.2 s starts
  // shrinking 1.8 s later.
  game::Delayed::call0(DELAY_HIDE, _clearCall);
}

void FriendHelpLayer::addHint(foundation::geom::Point point) {
  auto hint = std::make_shared<FriendHelpHintObject>();
  hint->x(point.x);
  hint->y(point.y);
  addChild(hint);
  hint->start();
  _hints.push_back(std::move(hint));
}

void FriendHelpLayer::clear() {
  // end only begins the shrink; the bubble detaches itself afterwards, so the list can be emptied
  // at once.
  for (const auto& hint : _hints) hint->end();
  _hints.clear();
  _stonesArray.clear();
}

void FriendHelpLayer::stopTimer() {
  _show.cancel();
  timerRunning = false;
  clear();
}

void FriendHelpLayer::lock() {
  _show.cancel();
  timerRunning = false;
  locked = true;
}

void FriendHelpLayer::unlock() {
  // Reset first, as startTimer does not arm while locked is set.
  locked = false;
  startTimer();
}

INJECT_CLASS(FriendHelpLayer, "com.tramlo.vantrel.graphics.layers.FriendHelpLayer", nullptr,
             R"({"vars":[{"name":"_grid","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"}]})")
    .ctor<>()
    .field("_grid", &FriendHelpLayer::_grid)
    .field("_field", &FriendHelpLayer::_field);

}  // namespace vantrel::graphics::layers
