/*
 * Gives energy stones their own delay, eligibility test, animation and selector, leaving the pass
 * and the random pick to FieldAnimations.
 */
#include "vantrel/graphics/fish/EnergyAnimations.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/ENERGY_STONES.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"

namespace vantrel::graphics::fish {

EnergyAnimations::EnergyAnimations() = default;
EnergyAnimations::~EnergyAnimations() = default;

void EnergyAnimations::startTimer() {
  // Each tick calls startTimer() first, so this delay spaces all ticks, not just the first.
  restartTimer(DELAY_CRAFT);
}

bool EnergyAnimations::availablePlay(game::GameStone* stone, StoneWrapper*) {
  // A locked stone is passed over without being marked used, so a later tick can still pick it.
  return stone && notLocked(*stone);
}

void EnergyAnimations::playView(StoneWrapper* wrapper) {
  if (wrapper && wrapper->view()) wrapper->view()->playAnimation(gfx::PlayAnimationData("_idle", 0));
}

std::shared_ptr<game::selector::IStoneSelector> EnergyAnimations::getSelector() {
  // walkOwn() has no case for this selector, so the board's selectStones() does the walk.
  return std::make_shared<game::selector::ENERGY_STONES>();
}

INJECT_CLASS(EnergyAnimations, "com.tramlo.vantrel.graphics.fish.EnergyAnimations", "com.tramlo.vantrel.graphics.fish.FieldAnimations",
             nullptr)
    .ctor<>();

}  // namespace vantrel::graphics::fish
