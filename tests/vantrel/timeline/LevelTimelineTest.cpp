/*
 * Builds small four-by-four levels through the dependency injector and checks how the pieces are
 * joined. The first test compares the objects the injector hands out with the pointers held inside
 * the timeline and the actions factory, then plays one cycle until its cascade event arrives. The
 * second removes or empties one mapping at a time and expects the build to throw an error that
 * names what is absent.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "inject/errors/InjectorError.h"
#include "mvc/framework/api/IInjector.h"
#include "vantrel/builder/BuilderFixture.h"
#include "vantrel/game/StepStonePathFinder.h"
#include "vantrel/game/controllers/CycleEndController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/FallStonesAction.h"

namespace timelinetest {

namespace {

using vantrel::game::timeline::ActionsFactory;
using vantrel::game::timeline::GameTimeline;

TEST(LevelTimeline, ABuiltLevelWiresItsTimelineFactoryAndPipeline) {
  buildertest::Wiring wiring({"????", "????", "????", "????"});
  vantrel::FieldBuilder builder;
  auto field = wiring.build(builder);
  auto timeline = wiring.injector->getInstance<GameTimeline>();
  auto factory = wiring.injector->getInstance<ActionsFactory>();
  auto pipeline = wiring.injector->getInstance<vantrel::game::controllers::CycleEndController>();

  // These compare addresses, so they hold only if the injector gives out the same instances that
  // the build joined together.
  EXPECT_EQ(timeline->factory, factory.get());
  EXPECT_EQ(timeline->field, field.get());
  EXPECT_EQ(timeline->cycleEndController, pipeline.get());
  EXPECT_EQ(factory->timeline, timeline.get());
  EXPECT_EQ(factory->field, field.get());
  EXPECT_NE(factory->exploder, nullptr);
  EXPECT_NE(factory->interactionController, nullptr);
  EXPECT_TRUE(timeline->initialised);
  const auto& each = timeline->eachFrameActions();
  // The cast gives null for other action types, so a second fall action fails this just as a
  // missing one does.
  EXPECT_EQ(std::count_if(each.begin(), each.end(),
                          [](const auto& a) {
                            return dynamic_cast<vantrel::game::timeline::actions::FallStonesAction*>(a.get()) != nullptr;
                          }),
            1);
  // The fall controller is a cycle-end mechanic from the start.
  const auto& ends = pipeline->cycleEndMechanics();
  EXPECT_NE(std::find(ends.begin(), ends.end(), static_cast<vantrel::game::timeline::ICycleEndController*>(
                                                    wiring.injector->getInstance<vantrel::game::AbstractStonePathfinder>().get())),
            ends.end());

  int cascades = 0;
  auto onCascade = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++cascades; });
  wiring.dispatcher->addEventListener("CASCADE_COMPLETE", onCascade);
  timeline->startGame();
  timeline->startCycle(0);
  // Stops at the step that raises the count, or after 100 steps of 0.01, so a cascade that never
  // completes fails the check below instead of hanging.
  for (int i = 0; i < 100 && cascades == 0; ++i) timeline->advanceTime(0.01f);
  // The listener holds a reference to the local counter, so it is taken off before that counter
  // goes out of scope.
  wiring.dispatcher->removeEventListener("CASCADE_COMPLETE", onCascade);
  EXPECT_EQ(cascades, 1);
  timeline->destroy();
}

TEST(LevelTimeline, AServiceTheWiringLeavesOutFailsTheLevelNamingIt) {
  struct Case {
    const char* name;
    void (*unwire)(inject::Injector&);
    const char* named;
  };
  const Case cases[] = {
      {"unmapped", [](inject::Injector& i) { i.unmap<vantrel::game::BonusCollector>(); }, "BonusCollector"},
      {"mapped to none",
       [](inject::Injector& i) {
         // Here the mapping exists but yields an empty value, unlike the first case, where there
         // is no mapping at all.
         i.unmap<mvc::framework::api::IInjector>();
         i.map<mvc::framework::api::IInjector>().toValue(foundation::Value());
       },
       "\"injector\""},
  };
  for (const Case& c : cases) {
    vantrel::LevelWiring left = buildertest::testWiring();
    left.more = c.unwire;
    buildertest::Wiring wiring({"????", "????", "????", "????"}, left);
    vantrel::FieldBuilder builder;
    try {
      wiring.build(builder);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.name << ": built";
    } catch (const inject::errors::InjectorError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace timelinetest
