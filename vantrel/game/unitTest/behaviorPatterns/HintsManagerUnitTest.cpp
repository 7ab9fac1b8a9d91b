/*
 * Gives the test run's hints manager its defaulted constructor and destructor and registers the
 * class with the injector, naming HintsManager beside it and offering a constructor without
 * arguments.
 */
#include "vantrel/game/unitTest/behaviorPatterns/HintsManagerUnitTest.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::unitTest::behaviorPatterns {

HintsManagerUnitTest::HintsManagerUnitTest() = default;
HintsManagerUnitTest::~HintsManagerUnitTest() = default;

INJECT_EXTERNAL_CLASS(HintsManagerUnitTest, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.HintsManagerUnitTest", "com.tramlo.vantrel.game.unitTest.behaviorPatterns.HintsManager", nullptr)
    .ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns
