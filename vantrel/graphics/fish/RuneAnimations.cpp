/*
 * Picks rune stones through the RUNE selector and lets one play when notLocked accepts it.
 */
#include "vantrel/graphics/fish/RuneAnimations.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/RUNE.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"

namespace vantrel::graphics::fish {

RuneAnimations::RuneAnimations() = default;
RuneAnimations::~RuneAnimations() = default;

bool RuneAnimations::availablePlay(game::GameStone* stone, StoneWrapper*) {
  // The null test has to come first because notLocked takes a reference.
  return stone && notLocked(*stone);
}

std::shared_ptr<game::selector::IStoneSelector> RuneAnimations::getSelector() {
  // Each call makes a new selector, so callers share no selection state through this method.
  return std::make_shared<game::selector::RUNE>();
}

INJECT_CLASS(RuneAnimations, "com.tramlo.vantrel.graphics.fish.RuneAnimations", "com.tramlo.vantrel.graphics.fish.FieldAnimations",
             nullptr)
    .ctor<>();

}  // namespace vantrel::graphics::fish
