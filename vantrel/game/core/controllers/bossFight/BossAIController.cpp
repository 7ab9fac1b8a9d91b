#include "vantrel/game/core/controllers/bossFight/BossAIController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::core::controllers::bossFight {

BossAIController::~BossAIController() = default;

INJECT_EXTERNAL_CLASS(BossAIController, "com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::core::controllers::bossFight
