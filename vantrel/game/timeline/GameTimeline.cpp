#include "vantrel/game/timeline/GameTimeline.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::timeline {

GameTimeline::GameTimeline() = default;
GameTimeline::~GameTimeline() = default;

INJECT_EXTERNAL_CLASS(GameTimeline, "com.tramlo.vantrel.game.timeline.GameTimeline", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::timeline
