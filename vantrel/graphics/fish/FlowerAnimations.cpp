/*
 * Feeds the inherited animator with stones picked by the FLOWER_STONES selector, and lets one play
 * when its colour data exists and is marked created.
 */
#include "vantrel/graphics/fish/FlowerAnimations.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/FLOWER_STONES.h"
#include "vantrel/game/stonesComponents/FlowerColorsData.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"

namespace vantrel::graphics::fish {

FlowerAnimations::FlowerAnimations() = default;
FlowerAnimations::~FlowerAnimations() = default;

bool FlowerAnimations::availablePlay(game::GameStone* stone, StoneWrapper*) {
  // The tests run left to right, so a null stone or one without colour data answers false before
  // created is read.
  return stone && stone->flowerColors && stone->flowerColors->created;
}

std::shared_ptr<game::selector::IStoneSelector> FlowerAnimations::getSelector() {
  return std::make_shared<game::selector::FLOWER_STONES>();
}

INJECT_CLASS(FlowerAnimations, "com.tramlo.vantrel.graphics.fish.FlowerAnimations", "com.tramlo.vantrel.graphics.fish.FieldAnimations",
             nullptr)
    .ctor<>();

}  // namespace vantrel::graphics::fish
