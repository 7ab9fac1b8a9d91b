#include "vantrel/game/timeline/GameTimeline.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/timeline/IGameTimelineAction.h"

namespace vantrel::game::timeline {

GameTimeline::GameTimeline() = default;
GameTimeline::~GameTimeline() = default;

void GameTimeline::addAction(std::shared_ptr<IGameTimelineAction>, float) {}

INJECT_EXTERNAL_CLASS(GameTimeline, "com.tramlo.vantrel.game.timeline.GameTimeline", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::timeline
