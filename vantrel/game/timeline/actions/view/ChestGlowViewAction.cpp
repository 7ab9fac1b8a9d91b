/*
 * Starts a chest's glow by going from the model stone to its view wrapper and on to the chest
 * graphic. A stone whose view is missing or is some other kind of graphic is passed over silently.
 */
#include "vantrel/game/timeline/actions/view/ChestGlowViewAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/actions/view/StoneViews.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/ChestGfx.h"

namespace vantrel::game::timeline::actions::view {

ChestGlowViewAction::ChestGlowViewAction(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
ChestGlowViewAction::~ChestGlowViewAction() = default;

void ChestGlowViewAction::execute() {
  graphics::StoneWrapper* wrapper = stoneViewOf(factory, _stone.get());
  if (!wrapper) return;
  if (auto* chest = dynamic_cast<graphics::gfx::ChestGfx*>(wrapper->view().get())) chest->glowStart();
}

}  // namespace vantrel::game::timeline::actions::view
