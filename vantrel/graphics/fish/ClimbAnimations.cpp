/*
 * Supplies what FieldAnimations needs to animate climbers: the selector that finds them, the test
 * of whether a stone may play, the delay, and the clip to play on the stone's view.
 */
#include "vantrel/graphics/fish/ClimbAnimations.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/CLIMB_STONE.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"

namespace vantrel::graphics::fish {

ClimbAnimations::ClimbAnimations() = default;
ClimbAnimations::~ClimbAnimations() = default;

void ClimbAnimations::startTimer() {
  restartTimer(DELAY_CRAFT);
}

// Judges the stone alone and ignores the wrapper, so a stone can pass here without having a view.
bool ClimbAnimations::availablePlay(game::GameStone* stone, StoneWrapper*) {
  return stone && notLocked(*stone);
}

// A missing wrapper or view is skipped silently, since availablePlay() does not rule it out.
void ClimbAnimations::playView(StoneWrapper* wrapper) {
  if (wrapper && wrapper->view()) wrapper->view()->playAnimation(gfx::PlayAnimationData("_active", 0));
}

std::shared_ptr<game::selector::IStoneSelector> ClimbAnimations::getSelector() {
  return std::make_shared<game::selector::CLIMB_STONE>();
}

INJECT_CLASS(ClimbAnimations, "com.tramlo.vantrel.graphics.fish.ClimbAnimations", "com.tramlo.vantrel.graphics.fish.FieldAnimations",
             nullptr)
    .ctor<>();

}  // namespace vantrel::graphics::fish
