/*
 * Plays the "Active" clip on stones picked by the SUPER_STONE selector, leaving out a stone the
 * hints layer is showing.
 */
#include "vantrel/graphics/fish/SuperStoneAnimations.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/SUPER_STONE.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"
#include "vantrel/graphics/layers/HintsLayer.h"

namespace vantrel::graphics::fish {

SuperStoneAnimations::SuperStoneAnimations() = default;
SuperStoneAnimations::~SuperStoneAnimations() = default;

bool SuperStoneAnimations::availablePlay(game::GameStone* stone, StoneWrapper*) {
  // The hints layer may be null, as its injection is marked optional; a non-null stone then
  // passes. Neither the field's state nor a lock on the stone is looked at here.
  return stone && !(_hintsLayer && _hintsLayer->isShowed(stone));
}

void SuperStoneAnimations::playView(StoneWrapper* wrapper) {
  // Clip names are matched as text, so the capital letter matters: square stones use "_active"
  // instead. Nothing plays when the wrapper has no view yet.
  if (wrapper && wrapper->view()) wrapper->view()->playAnimation(gfx::PlayAnimationData("Active", 0));
}

std::shared_ptr<game::selector::IStoneSelector> SuperStoneAnimations::getSelector() {
  return std::make_shared<game::selector::SUPER_STONE>();
}

INJECT_CLASS(SuperStoneAnimations, "com.tramlo.vantrel.graphics.fish.SuperStoneAnimations", "com.tramlo.vantrel.graphics.fish.FieldAnimations",
             R"({"vars":[{"name":"_hintsLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.HintsLayer"}]})")
    .ctor<>()
    .field("_hintsLayer", &SuperStoneAnimations::_hintsLayer);

}  // namespace vantrel::graphics::fish
