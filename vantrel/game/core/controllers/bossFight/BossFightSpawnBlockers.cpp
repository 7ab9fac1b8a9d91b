#include "vantrel/game/core/controllers/bossFight/BossFightSpawnBlockers.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::core::controllers::bossFight {

BossFightSpawnBlockers::BossFightSpawnBlockers() = default;
BossFightSpawnBlockers::~BossFightSpawnBlockers() = default;

INJECT_EXTERNAL_CLASS(BossFightSpawnBlockers, "com.tramlo.vantrel.game.core.controllers.bossFight.BossFightSpawnBlockers", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::core::controllers::bossFight
