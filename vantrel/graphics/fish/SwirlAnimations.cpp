/*
 * Plays the "swirlActiveLvl" clip on swirl stones that no net, amber, sand or ink covers.
 */
#include "vantrel/graphics/fish/SwirlAnimations.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/SWIRL_STONE.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"

namespace vantrel::graphics::fish {

SwirlAnimations::SwirlAnimations() = default;
SwirlAnimations::~SwirlAnimations() = default;

void SwirlAnimations::startTimer() {
  // The 10 s wait is handed to restartTimer directly; this class does not override getDelay, so
  // changing that method would not alter the wait set here.
  restartTimer(DELAY_START);
}

bool SwirlAnimations::availablePlay(game::GameStone* stone, StoneWrapper* wrapper) {
  // The blockers are asked of the stone but the type is asked of the wrapper, so a wrapper that
  // stands for some other type is refused even if the selector offered its stone.
  return stone && !stone->isNet() && !stone->isAmber() && !stone->isSand() && !stone->isInkElement() && wrapper->stoneType() == game::StoneType::SWIRL;
}

void SwirlAnimations::playView(StoneWrapper* wrapper) {
  if (wrapper && wrapper->view()) wrapper->view()->playAnimation(gfx::PlayAnimationData("swirlActiveLvl", 0));
}

std::shared_ptr<game::selector::IStoneSelector> SwirlAnimations::getSelector() {
  return std::make_shared<game::selector::SWIRL_STONE>();
}

INJECT_CLASS(SwirlAnimations, "com.tramlo.vantrel.graphics.fish.SwirlAnimations", "com.tramlo.vantrel.graphics.fish.FieldAnimations",
             nullptr)
    .ctor<>();

}  // namespace vantrel::graphics::fish
