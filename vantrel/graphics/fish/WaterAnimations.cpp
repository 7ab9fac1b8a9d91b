/*
 * Offers stones picked by the WATER_ACTIVE_IDLE selector to the inherited animator, which plays
 * them in its own way as playView is not overridden.
 */
#include "vantrel/graphics/fish/WaterAnimations.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/WATER_ACTIVE_IDLE.h"

namespace vantrel::graphics::fish {

WaterAnimations::WaterAnimations() = default;
WaterAnimations::~WaterAnimations() = default;

std::shared_ptr<game::selector::IStoneSelector> WaterAnimations::getSelector() {
  return std::make_shared<game::selector::WATER_ACTIVE_IDLE>();
}

// The null test guards the dereference, so an empty candidate is refused before notLocked sees it.
bool WaterAnimations::availablePlay(game::GameStone* stone, StoneWrapper*) { return stone && notLocked(*stone); }

INJECT_CLASS(WaterAnimations, "com.tramlo.vantrel.graphics.fish.WaterAnimations",
             "com.tramlo.vantrel.graphics.fish.FieldAnimations", nullptr)
    .ctor<>();

}  // namespace vantrel::graphics::fish
