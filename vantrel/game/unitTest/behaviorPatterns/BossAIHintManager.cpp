#include "vantrel/game/unitTest/behaviorPatterns/BossAIHintManager.h"

#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::unitTest::behaviorPatterns {

BossAIHintManager::BossAIHintManager() : dispatcher(std::make_shared<foundation::events::EventDispatcher>()) {}
BossAIHintManager::~BossAIHintManager() = default;

void BossAIHintManager::startAnalyzeCombinations() {
  foundation::events::Event done(COMBINATION_ANALIZE_COMPLETE);
  dispatcher->dispatchEvent(done);
}

INJECT_EXTERNAL_CLASS(BossAIHintManager, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.BossAIHintManager", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns
