/*
 * Animates climb-out stones through a separate layer and not through the stones' own views. The
 * selector names the candidates, availablePlay() turns down locked ones, and playEffect() plays
 * the selected ones by cell position.
 */
#include "vantrel/graphics/fish/ClimbOutAnimations.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/CLIMB_OUT_VISISIBLE.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/layers/ClimbOutLayer.h"

namespace vantrel::graphics::fish {

ClimbOutAnimations::ClimbOutAnimations() = default;
ClimbOutAnimations::~ClimbOutAnimations() = default;

bool ClimbOutAnimations::availablePlay(game::GameStone* stone, StoneWrapper*) {
  return stone && notLocked(*stone);
}

void ClimbOutAnimations::playEffect() {
  for (const auto& stone : _selected) {
    // The layer is an optional injection and may be null; the stone is still marked as used then.
    // Entries of _selected are dereferenced unchecked and must not be null.
    if (_climbOutLayer) _climbOutLayer->play(stone->posX(), stone->posY());
    markUsed(stone);
  }
}

std::shared_ptr<game::selector::IStoneSelector> ClimbOutAnimations::getSelector() {
  return std::make_shared<game::selector::CLIMB_OUT_VISISIBLE>();
}

// The field is named both in the metadata and in .field(); keep the two the same when renaming the
// member.
INJECT_CLASS(ClimbOutAnimations, "com.tramlo.vantrel.graphics.fish.ClimbOutAnimations", "com.tramlo.vantrel.graphics.fish.FieldAnimations",
             R"({"vars":[{"name":"_climbOutLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.ClimbOutLayer"}]})")
    .ctor<>()
    .field("_climbOutLayer", &ClimbOutAnimations::_climbOutLayer);

}  // namespace vantrel::graphics::fish
