/*
 * Registers the three scripted controllers with the injector, each under a test name, with the
 * class it derives from and a constructor without arguments, so that BossLevel can map the real
 * types to them as singletons.
 */
#include "vantrel/boss/BossFixture.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/actions/ActionsFixture.h"

namespace bosstest {

INJECT_EXTERNAL_CLASS(ScriptedOpponent, "test.boss.ScriptedOpponent",
                      "com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController", nullptr)
    .ctor<>();
INJECT_EXTERNAL_CLASS(ScriptedHints, "test.boss.ScriptedHints",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.BossAIHintManager", nullptr)
    .ctor<>();
INJECT_EXTERNAL_CLASS(ScriptedBoss, "test.boss.ScriptedBoss",
                      "com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController", nullptr)
    .ctor<>();

}  // namespace bosstest
