#include "vantrel/game/core/controllers/bossFight/BossAIController.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/requirements/BossSettings.h"
#include "vantrel/game/requirements/LevelRequirement.h"

namespace vantrel::game::core::controllers::bossFight {

BossAIController::~BossAIController() = default;

const std::vector<std::shared_ptr<requirements::LevelRequirement>>& BossAIController::userReq() const {
  static const std::vector<std::shared_ptr<requirements::LevelRequirement>> none;
  return none;
}

float BossAIController::getTurnTime() const {
  const requirements::BossSettings* settings = bossSettings();
  return settings && settings->speedUp ? 0.3f : 1.5f;
}

INJECT_EXTERNAL_CLASS(BossAIController, "com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::core::controllers::bossFight
