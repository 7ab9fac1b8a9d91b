/*
 * Registers BossAIControllerClone for injection with its base class and a constructor without
 * arguments, so that the mapping made in BaseCloneGame::initConfiguration() can create it by type.
 */
#include "vantrel/game/cloneField/BossAIControllerClone.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::cloneField {

BossAIControllerClone::BossAIControllerClone() = default;
BossAIControllerClone::~BossAIControllerClone() = default;

INJECT_EXTERNAL_CLASS(BossAIControllerClone, "com.tramlo.vantrel.game.cloneField.BossAIControllerClone",
                      "com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController", nullptr)
    .ctor<>();

}  // namespace vantrel::game::cloneField
