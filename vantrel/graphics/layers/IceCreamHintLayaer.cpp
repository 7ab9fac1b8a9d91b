/*
 * Finds the swaps that would merge a movable ice cream with a neighbour and turns each into an
 * arrow. createHintAnimations selects the stones that meet the layer's condition, tests their
 * directions against swap blocks and the combination finder, and puts the arrows into one effect
 * clip as render points. Counting is separate from drawing, so the count holds even when there is
 * no clip. The injected objects are optional and are checked before use.
 */
#include "vantrel/graphics/layers/IceCreamHintLayaer.h"

#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/ICE_CREAM_MOVABLE.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/pools/EffectMultipointAnimation.h"

namespace vantrel::graphics::layers {

IceCreamHintLayaer::IceCreamHintLayaer()
    : lumen::display::BaseLayer("layer_field_ice_cream_hint"),
      _condition(std::make_unique<game::selector::ICE_CREAM_MOVABLE>()) {
  // Keeps the arrows from becoming touch targets themselves.
  touchable = false;
}

// Defined here because the header only forward-declares ICE_CREAM_MOVABLE, and unique_ptr needs
// the full type to delete it.
IceCreamHintLayaer::~IceCreamHintLayaer() = default;

void IceCreamHintLayaer::dispose() {
  BaseLayer::dispose();
  stopTimer();
}

void IceCreamHintLayaer::createHintAnimations() {
  // Reset before the early returns, so arrowsShown gives 0 rather than the last call's count when
  // nothing can be searched.
  _arrows = 0;
  if (!_field || !_combinationFinder) return;
  game::GameField::StoneList stones;
  _field->selectStones(_condition.get(), game::selector::SelectType::ACTIVE_FIELD, nullptr, stones);
  if (stones.empty()) return;
  auto clip = std::dynamic_pointer_cast<pools::EffectMultipointAnimation>(takeEffectClip(CLIP, false));
  if (clip) {
    // Emptied before the loop adds points, so the clip holds only this call's arrows.
    clip->clear();
    clip->x(0);
    clip->y(0);
    addChild(clip);
  }
  for (const auto& stone : stones) {
    const game::GameCell* cell = _field->getCell(stone->posX(), stone->posY());
    if (!cell) continue;
    for (const game::Direction* direction : game::Direction::NORMAL) {
      // A swap can be blocked from either side: here by the stone's own cell, below by the
      // neighbour's block facing back.
      if (cell->swapBlocked(direction)) continue;
      const game::GameCell* next =
          _field->getCellNear(stone->posX(), stone->posY(), direction, game::selector::SelectType::ACTIVE_FIELD);
      if (next && next->swapBlocked(game::Direction::invert(direction))) continue;
      if (!_combinationFinder->getIceCreamMergeStoneByDirection(stone.get(), direction)) continue;
      // Counted per direction, not per stone: one ice cream that can merge to the left and upwards
      // adds 2.
      ++_arrows;
      if (!clip) continue;
      const foundation::geom::Point at =
          _cells ? _cells->getPoint(stone->posX(), stone->posY()) : CellsLayer::getPointStatic(stone->posX(), stone->posY());
      clip->addRenderPoint(pools::EffectMultipointDrawData(at, static_cast<float>(direction->rotation()), 1, 1));
    }
  }
}

INJECT_CLASS(IceCreamHintLayaer, "com.tramlo.vantrel.graphics.layers.IceCreamHintLayaer", nullptr,
             R"({"vars":[{"name":"_cells","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_combinationFinder","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.CombinationFinder"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"}]})")
    .ctor<>()
    .field("_cells", &IceCreamHintLayaer::_cells)
    .field("_field", &IceCreamHintLayaer::_field)
    .field("_combinationFinder", &IceCreamHintLayaer::_combinationFinder)
    .field("_ed", &IceCreamHintLayaer::_ed);

}  // namespace vantrel::graphics::layers
