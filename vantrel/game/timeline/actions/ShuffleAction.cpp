#include "vantrel/game/timeline/actions/ShuffleAction.h"

#include <utility>

#include "foundation/memory/Recycler.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/FallStonesSetLockAction.h"
#include "vantrel/game/timeline/actions/ShuffleEndAction.h"
#include "vantrel/game/timeline/actions/ShuffleReverseAction.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"

namespace vantrel::game::timeline::actions {

ShuffleAction::ShuffleAction(StoneList stones) : _stones(std::move(stones)) {}
ShuffleAction::~ShuffleAction() = default;

void ShuffleAction::added() {
  if (!factory || !factory->timeline) return;
  GameTimeline& timeline = *factory->timeline;
  timeline.addAction(foundation::memory::makeRecycled<view::DeactivateFieldAction>(LOCK_KEY), 0);
  timeline.addAction(foundation::memory::makeRecycled<FallStonesSetLockAction>(true), 0);
}

void ShuffleAction::execute() {
  for (const auto& stone : _stones) {
    if (stone) stone->lastStepMove = true;
  }
  if (!factory || !factory->timeline) return;
  GameTimeline& timeline = *factory->timeline;
  timeline.addAction(factory->createShuffleStartAction(_stones), 0);
  timeline.addAction(foundation::memory::makeRecycled<ShuffleReverseAction>(_stones), REVERSE_DELAY);
  timeline.addAction(foundation::memory::makeRecycled<ShuffleEndAction>(), END_DELAY);
  timeline.addAction(foundation::memory::makeRecycled<view::ActivateFieldAction>(LOCK_KEY), END_DELAY);
  timeline.addAction(foundation::memory::makeRecycled<FallStonesSetLockAction>(false), END_DELAY);
}

}  // namespace vantrel::game::timeline::actions
