#include "vantrel/game/timeline/actions/PlatformsMoveAction.h"

#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/FallStonesSetLockAction.h"
#include "vantrel/game/timeline/actions/ResetFallDirectionsCacheAction.h"
#include "vantrel/game/timeline/actions/view/PlatformsMoveViewAction.h"

namespace vantrel::game::timeline::actions {

PlatformsMoveAction::PlatformsMoveAction(List moved) : _moved(std::move(moved)) {}
PlatformsMoveAction::~PlatformsMoveAction() = default;

void PlatformsMoveAction::added() { factory->timeline->addAction(std::make_shared<FallStonesSetLockAction>(true), 0); }

void PlatformsMoveAction::execute() {
  GameTimeline& timeline = *factory->timeline;
  auto view = std::make_shared<view::PlatformsMoveViewAction>(_moved);
  const float d = view->getDuration();
  timeline.addAction(view, 0);
  timeline.addAction(std::make_shared<ResetFallDirectionsCacheAction>(), d + 0.1f);
  timeline.addAction(std::make_shared<FallStonesSetLockAction>(false), d + 0.1f);
}

}  // namespace vantrel::game::timeline::actions
