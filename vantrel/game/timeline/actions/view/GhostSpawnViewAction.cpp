/*
 * Redraws newly spawned ghosts and starts their appearing animation. The list is borrowed from the
 * spares at construction and given back on destruction. For each ghost the redraw through the
 * field wrapper comes first, then its view is found or made and animated; on a board without views
 * only the redraw is done.
 */
#include "vantrel/game/timeline/actions/view/GhostSpawnViewAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/view/SpareRoom.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/GhostGfx.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

GhostSpawnViewAction::GhostSpawnViewAction(const StoneList& newGhosts) : _newGhosts(SpareStones::take()) {
  _newGhosts.assign(newGhosts.begin(), newGhosts.end());
}
GhostSpawnViewAction::~GhostSpawnViewAction() { SpareStones::give(_newGhosts); }

void GhostSpawnViewAction::keepRoom() { keepSpares<SpareStones>(GHOSTS_ROOM); }

void GhostSpawnViewAction::execute() {
  if (!factory) return;
  graphics::layers::StoneLayer* layer = factory->stonesLayer;
  for (const auto& ghost : _newGhosts) {
    if (!ghost) continue;
    const bool locked = ghost->lockCombination;
    ghost->lockCombination = false;
    if (factory->fieldWrapper) factory->fieldWrapper->updateStone(ghost.get());
    // The lock belongs to the model, so the value saved above is put back right after the redraw,
    // whether it was set or not.
    ghost->lockCombination = locked;
    if (!layer || !layer->hasViews()) continue;
    const auto wrapper = layer->findOrCreate(ghost);
    if (!wrapper) continue;
    if (auto* gfx = dynamic_cast<graphics::gfx::GhostGfx*>(wrapper->view().get())) gfx->animateAppearing();
  }
}

}  // namespace vantrel::game::timeline::actions::view
