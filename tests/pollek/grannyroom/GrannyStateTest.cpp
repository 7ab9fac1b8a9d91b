// The room's state: what it queues for loading, the comic events it sends
// and where the room leads without a handler of the title's map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Value.h"
#include "pollek/grannyroom/GrannyRoomFixture.h"
#include "vantrel/analytics/AmplitudeTracker.h"

namespace grannytest {
namespace {

// Collects the "Comix" events as short lines of name, stage and, when the event carries one, the
// percent watched. Other analytics events are dropped, so tests can compare the whole list.
struct StateEvents : GrannyRoom {
  std::vector<std::string> events;
  void SetUp() override {
    GrannyRoom::SetUp();
    vantrel::analytics::AmplitudeTracker::setSink([this](const std::string& event, const foundation::Value& p) {
      if (event != "Comix") return;
      std::string line = p.get("Name").asString() + ":" + p.get("Stage").asString();
      // The percent is cut to a whole number: 50.9 would read as ":50". Stages sent without it end
      // after the stage name.
      if (p.has("ViewPercent")) line += ":" + std::to_string(static_cast<int>(p.get("ViewPercent").asNumber()));
      events.push_back(line);
    });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it is cleared before the base teardown; an
    // event sent later would write into a dead vector.
    vantrel::analytics::AmplitudeTracker::setSink(nullptr);
    GrannyRoom::TearDown();
  }
};

TEST_F(StateEvents, TheSceneIsReportedFromInitToFinishOrSkip) {
  start(speakData(7, {}, {{QueueSpeakItem::CAT, 0, "line_a", 0}}));
  EXPECT_EQ(events, (std::vector<std::string>{"fromLocation7:init", "fromLocation7:loaded"}));
  runUntil(30, [&] { return nextMaps > 0; });
  EXPECT_EQ(events.back(), "fromLocation7:finish");
  state->stop();
  // Drops whatever the first scene sent, including during stop(), so the second list starts with
  // its own init.
  events.clear();
  start(nullptr, false);
  run(15);
  state->onSkip();
  // Finishing after a skip must add nothing: the list below ends with the skip and has no "finish"
  // line.
  state->finishPlay();
  EXPECT_EQ(events, (std::vector<std::string>{"firstComix:init", "firstComix:loaded", "firstComix:skip:50"}));
}

TEST_F(StateEvents, TheStateNamesItselfAndDrawsOnTheMapLayer) {
  pollek::states::PollekGrannyState room;
  EXPECT_EQ(room.stateName(), "granny_state");
  EXPECT_TRUE(room.needLoad());
  EXPECT_EQ(room.container(), vantrel::app::M3ApplicationLayers::getInstance()->mapLayer.get());
  EXPECT_TRUE(room.isStartComix());
}

}  // namespace
}  // namespace grannytest
