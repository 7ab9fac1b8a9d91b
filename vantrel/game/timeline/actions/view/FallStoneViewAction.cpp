#include "vantrel/game/timeline/actions/view/FallStoneViewAction.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/graphics/layers/SpecialDropLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

FallStoneViewAction::FallStoneViewAction(std::shared_ptr<GameStone> stone, float duration, PathItemList& path)
    : _stone(std::move(stone)), _duration(duration), _path(PathSpares::take()) {
  _path.swap(path);
}

FallStoneViewAction::~FallStoneViewAction() { PathSpares::give(_path); }

void FallStoneViewAction::execute() {
  if (!_stone) {
    PathItemPool::releasePath(_path);
    return;
  }
  // The stone's own path is empty between steps; the layer reads the step's
  // points from it.
  std::swap(_stone->movePath, _path);
  play(factory, _stone);
  std::swap(_stone->movePath, _path);
}

void FallStoneViewAction::showFall(const ActionsFactory* factory, const std::shared_ptr<GameStone>& stone) {
#ifdef M3_FALL_POINTS_CHECK
  for (const auto& item : stone->movePath) {
    if (!item) {
      std::fprintf(stderr, "fall view: a step left empty points for a board with views\n");
      std::abort();
    }
  }
#endif
  // The step ran in a frame the display clock has already passed: the view
  // starts that far into its fall, so that it keeps the model's time. Read
  // without the correction frameTimeleft makes, which only boards with views
  // would make.
  float ahead = 0;
  if (const GameTimeline* timeline = factory->timeline) {
    timeline->recordView(typeid(FallStoneViewAction), stone.get());
    ahead = timeline->frameTimeAhead();
  }
  factory->stonesLayer->fallStone(stone, ahead);
}

}  // namespace vantrel::game::timeline::actions::view
