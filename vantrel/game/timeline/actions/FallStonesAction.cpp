#include "vantrel/game/timeline/actions/FallStonesAction.h"

#include <memory>

#include "foundation/memory/Recycler.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/FallStoneComplete.h"
#include "vantrel/game/timeline/actions/view/FallStoneViewAction.h"
#include "vantrel/graphics/wrapperAnimators/FallAnimator.h"

namespace vantrel::game::timeline::actions {

FallStonesAction::FallStonesAction() = default;
FallStonesAction::~FallStonesAction() = default;

void FallStonesAction::execute() {
  GameTimeline* timeline = factory->timeline;
  if (!timeline->cycleStarted()) return;
  const bool headless = factory->field->unitTest;
  // The finder's own list, valid until its next call; nothing below asks it
  // again.
  AbstractStonePathfinder& finder = *factory->fallController;
  if (timeline->inEachFrame()) finder.changesBeforeStep(timeline->changes());
  const AbstractStonePathfinder::StoneList& stones = finder.findStonesPaths();
  // One move of the count for a step that wrote: the finder tells from it
  // that nothing but this step has touched the board since.
  if (!stones.empty() || finder.stepWrote()) timeline->boardChanged();
  for (const std::shared_ptr<GameStone>& stone : stones) {
    stone->lockFall = true;
    stone->lockCombination = true;
    stone->isMoving = true;
    stone->lastStepMove = false;
    const float duration = graphics::wrapperAnimators::FallAnimator::getFallDurationForStone(*stone);
    if (headless) {
      PathItemPool::releasePathItems(stone->movePath);
      stone->movePath.clear();
    } else {
      // Each-frame actions run between frames, so the view starts at once;
      // it takes the step's path and leaves the stone an empty one with room.
      timeline->addAction(foundation::memory::makeRecycled<view::FallStoneViewAction>(stone, duration, stone->movePath),
                          0);
      stone->movePath.clear();
    }
    // One for every stone of every step: from recycled blocks.
    timeline->addAction(foundation::memory::makeRecycled<FallStoneComplete>(stone), duration - FALL_UNLOCK_ADVACE);
  }
}

}  // namespace vantrel::game::timeline::actions
