#include "vantrel/game/unitTest/behaviorPatterns/BossAIHintManager.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::unitTest::behaviorPatterns {

BossAIHintManager::BossAIHintManager() = default;
BossAIHintManager::~BossAIHintManager() = default;

INJECT_EXTERNAL_CLASS(BossAIHintManager, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.BossAIHintManager", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns
