/*
 * Offers the stones picked by the ANIMATED_STONES selector to the inherited animator, holding back
 * those in amber.
 */
#include "vantrel/graphics/fish/MarkAnimations.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/ANIMATED_STONES.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"

namespace vantrel::graphics::fish {

MarkAnimations::MarkAnimations() = default;
MarkAnimations::~MarkAnimations() = default;

bool MarkAnimations::availablePlay(game::GameStone* stone, StoneWrapper*) {
  // Amber is the one blocker tested here; net, sand and ink do not stop the effect at this point.
  // A null stone is refused.
  return stone && !stone->isAmber();
}

std::shared_ptr<game::selector::IStoneSelector> MarkAnimations::getSelector() {
  return std::make_shared<game::selector::ANIMATED_STONES>();
}

INJECT_CLASS(MarkAnimations, "com.tramlo.vantrel.graphics.fish.MarkAnimations", "com.tramlo.vantrel.graphics.fish.FieldAnimations",
             nullptr)
    .ctor<>();

}  // namespace vantrel::graphics::fish
