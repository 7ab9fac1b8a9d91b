/*
 * Runs the base's build from this constructor, then binds two more types on the injector of the
 * context it leaves in _context. During the build the overrides supply the event dispatcher and
 * leave both command hooks empty. A class derived from this one would not have its own overrides
 * reached by that build, since virtual calls in a constructor stop at the class being constructed.
 */
#include "vantrel/game/unitTest/GameContextConfigUnitTest.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "mvc/framework/impl/Context.h"
#include "mvc/framework/impl/MvcInjector.h"
#include "vantrel/admin/unitTest/GameTimelineUnitTest.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManagerUnitTest.h"

namespace vantrel::game::unitTest {

GameContextConfigUnitTest::GameContextConfigUnitTest(const std::shared_ptr<mvc::framework::api::IContext>& appContext)
    : GameContextConfig(Deferred{}) {
  // Built here rather than by the base, so that the overrides below run.
  build(appContext);
  // _context is dereferenced unchecked, so these lines have to stay after build. Code goes on
  // asking for the base types and receives the derived ones.
  auto& injector = *_context->injector();
  injector.map<behaviorPatterns::HintsManager>().toType<behaviorPatterns::HintsManagerUnitTest>();
  injector.map<timeline::GameTimeline>().toType<admin::unitTest::GameTimelineUnitTest>();
}

GameContextConfigUnitTest::~GameContextConfigUnitTest() = default;

void GameContextConfigUnitTest::mapComponents() {
  // Bound under the interface as a ready-made value, not as a type for the injector to construct.
  auto dispatcher = std::make_shared<foundation::events::EventDispatcher>();
  _context->injector()->map<foundation::events::IEventDispatcher>().toValue(
      foundation::Value(std::static_pointer_cast<foundation::Object>(dispatcher)));
}

// The empty body matters: without this override the base's version would run.
void GameContextConfigUnitTest::initFieldCommands() {}

void GameContextConfigUnitTest::initOurAnalyticsCommands() {}

INJECT_EXTERNAL_CLASS(GameContextConfigUnitTest, "com.tramlo.vantrel.game.unitTest.GameContextConfigUnitTest",
                      "com.tramlo.vantrel.game.GameContextConfig", nullptr)
    .ctor<std::shared_ptr<mvc::framework::api::IContext>>();

}  // namespace vantrel::game::unitTest
