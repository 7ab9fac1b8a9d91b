/*
 * Asks the stone layer for a stone's view when the step runs, not when it is made. drawsNothing
 * gives callers the layer part of the same test ahead of time.
 */
#include "vantrel/game/timeline/actions/view/CreateStoneWrapper.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/stones/StoneInfo.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

CreateStoneWrapper::CreateStoneWrapper(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
CreateStoneWrapper::~CreateStoneWrapper() = default;

bool CreateStoneWrapper::drawsNothing(const ActionsFactory& factory) {
  return factory.stonesLayer == nullptr || !factory.stonesLayer->hasViews();
}

// A stone that already has a view keeps it.
void CreateStoneWrapper::execute() {
  if (!_stone || !factory || !factory->stonesLayer || !factory->stonesLayer->hasViews()) return;
  // A stone already destroyed when the step runs gets no view; one without info still does.
  if (_stone->getInfo() && _stone->getInfo()->isDestroyed()) return;
  factory->stonesLayer->findOrCreate(_stone);
}

}  // namespace vantrel::game::timeline::actions::view
