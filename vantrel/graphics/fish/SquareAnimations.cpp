/*
 * Plays the "_active" clip on stones picked by the SQUARE_STONE selector, while the field is
 * active and the stone is neither shown by the hints layer nor locked.
 */
#include "vantrel/graphics/fish/SquareAnimations.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/SQUARE_STONE.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"
#include "vantrel/graphics/layers/HintsLayer.h"

namespace vantrel::graphics::fish {

SquareAnimations::SquareAnimations() = default;
SquareAnimations::~SquareAnimations() = default;

bool SquareAnimations::availablePlay(game::GameStone* stone, StoneWrapper*) {
  // A missing field refuses play, but a missing hints layer counts as no hint shown, since that
  // layer is optional in the injection data below. The stone is tested first because notLocked
  // dereferences it.
  return stone && _field && _field->active && !(_hintsLayer && _hintsLayer->isShowed(stone)) && notLocked(*stone);
}

void SquareAnimations::playView(StoneWrapper* wrapper) {
  // This replaces the inherited way of playing so that the clip is named here. A wrapper without a
  // view is skipped.
  if (wrapper && wrapper->view()) wrapper->view()->playAnimation(gfx::PlayAnimationData("_active", 0));
}

std::shared_ptr<game::selector::IStoneSelector> SquareAnimations::getSelector() {
  return std::make_shared<game::selector::SQUARE_STONE>();
}

INJECT_CLASS(SquareAnimations, "com.tramlo.vantrel.graphics.fish.SquareAnimations", "com.tramlo.vantrel.graphics.fish.FieldAnimations",
             R"({"vars":[{"name":"_hintsLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.HintsLayer"}]})")
    .ctor<>()
    .field("_hintsLayer", &SquareAnimations::_hintsLayer);

}  // namespace vantrel::graphics::fish
