/*
 * Plays the disappearing animation of the old ghosts and drops each view once its time is up. The
 * ghosts sit in a list borrowed from the spares, which the destructor gives back. execute starts
 * the animations and schedules a delayed removeWrapper for each ghost that has a view.
 */
#include "vantrel/game/timeline/actions/view/GhostHideOldAction.h"

#include "display/game/Delayed.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/view/StoneViews.h"
#include "vantrel/game/timeline/actions/view/SpareRoom.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/GhostGfx.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

GhostHideOldAction::GhostHideOldAction(const StoneList& oldGhosts) : _oldGhosts(Spares::take()) {
  roomFor(_oldGhosts, oldGhosts.size());
  _oldGhosts.assign(oldGhosts.begin(), oldGhosts.end());
}
GhostHideOldAction::~GhostHideOldAction() { Spares::give(_oldGhosts); }

void GhostHideOldAction::keepRoom() { keepSpares<Spares>(GHOSTS_ROOM); }

void GhostHideOldAction::execute() {
  if (!factory || !factory->stonesLayer || !factory->stonesLayer->hasViews()) return;
  _layer = factory->stonesLayer->weak_from_this();
  // A layer that no shared pointer owns gives an empty weak pointer from the start. The flag
  // records this, so removeWrapper does not take such a layer for one that has died.
  _layerShared = !_layer.expired();
  for (const auto& ghost : _oldGhosts)
    if (ghost) gfxAnimateHide(ghost);
}

void GhostHideOldAction::gfxAnimateHide(const std::shared_ptr<GameStone>& stone) {
  graphics::StoneWrapper* wrapper = stoneViewOf(factory, stone.get());
  if (!wrapper) return;
  auto* gfx = dynamic_cast<graphics::gfx::GhostGfx*>(wrapper->view().get());
  const float d = gfx ? gfx->animateDisappearing(stone) : 0.f;
  // The delayed call holds the action itself, so its members are still there when the removal
  // runs.
  auto self = sharedFromThis<GhostHideOldAction>();
  game::Delayed::call1<std::shared_ptr<GameStone>>(
      d, foundation::Callback<void(std::shared_ptr<GameStone>)>::lambda(
             [self](std::shared_ptr<GameStone> ghost) { self->removeWrapper(std::move(ghost)); }),
      stone);
}

void GhostHideOldAction::removeWrapper(std::shared_ptr<GameStone> stone) {
  // Expiry is tested before the factory's plain layer pointer is used, as that pointer would not
  // show that the layer is gone.
  if ((_layerShared && _layer.expired()) || !factory || !factory->stonesLayer || !stone) return;
  if (stone->stoneType() == StoneType::GHOST) return;
  factory->stonesLayer->removeWrapper(stone.get(), true);
}

}  // namespace vantrel::game::timeline::actions::view
