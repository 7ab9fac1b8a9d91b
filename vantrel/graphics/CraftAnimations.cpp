/*
 * Narrows the shared field animation to crafts: it sets the timer's delay, refuses null or locked
 * stones and hands out the selector that picks the candidates.
 */
#include "vantrel/graphics/CraftAnimations.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/CRAFT.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"

namespace vantrel::graphics {

CraftAnimations::CraftAnimations() = default;
CraftAnimations::~CraftAnimations() = default;

void CraftAnimations::startTimer() {
  restartTimer(DELAY_CRAFT);
}

// The wrapper is ignored; the null test comes first because notLocked takes a reference.
bool CraftAnimations::availablePlay(game::GameStone* stone, StoneWrapper*) {
  return stone && notLocked(*stone);
}

std::shared_ptr<game::selector::IStoneSelector> CraftAnimations::getSelector() {
  return std::make_shared<game::selector::CRAFT>();
}

INJECT_CLASS(CraftAnimations, "com.tramlo.vantrel.graphics.CraftAnimations", "com.tramlo.vantrel.graphics.fish.FieldAnimations",
             nullptr)
    .ctor<>();

}  // namespace vantrel::graphics
