#include "vantrel/game/timeline/actions/view/FallStoneViewAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/PathItemPool.h"

namespace vantrel::game::timeline::actions::view {

FallStoneViewAction::FallStoneViewAction(std::shared_ptr<GameStone> stone, float duration, PathItemList path)
    : _stone(std::move(stone)), _duration(duration), _path(std::move(path)) {}
FallStoneViewAction::~FallStoneViewAction() = default;

void FallStoneViewAction::execute() {
  PathItemPool::releasePathItems(_path);
  _path.clear();
}

}  // namespace vantrel::game::timeline::actions::view
