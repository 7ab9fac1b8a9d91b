#include "vantrel/game/timeline/actions/view/FallStoneViewAction.h"

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/SpecialDropLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

FallStoneViewAction::FallStoneViewAction(std::shared_ptr<GameStone> stone, float duration, PathItemList& path)
    : _stone(std::move(stone)), _duration(duration), _path(PathSpares::take()) {
  _path.swap(path);
}

FallStoneViewAction::~FallStoneViewAction() { PathSpares::give(_path); }

void FallStoneViewAction::execute() {
  // A stone that a special drop source spawned plays that source's arrow.
  if (factory && factory->specialDropLayer && _stone) factory->specialDropLayer->nextFallStone(_stone.get());
  // The stone's own path is empty between steps; the layer reads the step's
  // points from it and copies them.
  if (factory && factory->stonesLayer && factory->stonesLayer->hasViews() && _stone) {
    std::swap(_stone->movePath, _path);
    factory->stonesLayer->fallStone(_stone, 0);
    std::swap(_stone->movePath, _path);
  }
  PathItemPool::releasePathItems(_path);
  _path.clear();
}

}  // namespace vantrel::game::timeline::actions::view
