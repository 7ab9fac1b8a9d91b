#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::unitTest::behaviorPatterns {

HintsManager::HintsManager() = default;
HintsManager::~HintsManager() = default;

INJECT_EXTERNAL_CLASS(HintsManager, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.HintsManager", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns
