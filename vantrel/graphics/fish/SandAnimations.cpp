/*
 * Plays the active animation of the sand blocker on stones picked by the SAND_ACTIVE_IDLE
 * selector.
 */
#include "vantrel/graphics/fish/SandAnimations.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/selector/SAND_ACTIVE_IDLE.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"

namespace vantrel::graphics::fish {

SandAnimations::SandAnimations() = default;
SandAnimations::~SandAnimations() = default;

void SandAnimations::playView(StoneWrapper* wrapper) {
  // The animation goes to the wrapper's blockers and not to the stone's own view, so no view test
  // is needed. A null wrapper is ignored.
  if (wrapper) wrapper->playBlockersActiveAnimation(gfx::StoneBlockerGfx::STONE_BLOCKER_SAND);
}

std::shared_ptr<game::selector::IStoneSelector> SandAnimations::getSelector() {
  return std::make_shared<game::selector::SAND_ACTIVE_IDLE>();
}

INJECT_CLASS(SandAnimations, "com.tramlo.vantrel.graphics.fish.SandAnimations",
             "com.tramlo.vantrel.graphics.fish.FieldAnimations", nullptr)
    .ctor<>();

}  // namespace vantrel::graphics::fish
