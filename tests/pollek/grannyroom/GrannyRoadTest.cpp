// A visit to the room as the title makes it: from the map behind the clouds,
// the room played to its end, and on to the next map behind the curtain the
// title's state manager picks from the room's own data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "pollek/grannyroom/GrannyRoomFixture.h"
#include "pollek/states/PollekStateManager.h"
#include "pollek/states/StatesFixture.h"
#include "pollek/states/loadViews/PollekCloudsLoadView.h"
#include "pollek/states/loadViews/PollekCloudsTransitionLoadView.h"
#include "pollek/states/loadViews/PollekTranslationAnimation.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/domain/Transition.h"

namespace grannytest {
namespace {

using pollek::states::PollekStateManager;
using pollek::states::loadViews::PollekCloudsLoadView;
using pollek::states::loadViews::PollekCloudsTransitionLoadView;

struct GrannyRoad : GrannyRoom {
  PollekStateManager manager;
  // What the map's `openNextMap` would open: the test's next map.
  std::shared_ptr<statestest::TestMap> next;
  std::shared_ptr<vantrel::state::loadViews::ILoadView> fromRoom;

  // The room from a map of location 1, played until it goes on to `nextMap`.
  void visit(std::shared_ptr<SpeakData> speech, bool withData, std::shared_ptr<statestest::TestMap> nextMap) {
    auto map = statestest::map(1);
    auto& room = start(std::move(speech), withData);
    const auto toRoom = manager.createLoadingViewInternal(map, state);
    ASSERT_TRUE(toRoom);
    EXPECT_EQ(typeid(*toRoom), typeid(PollekCloudsLoadView));
    pollek::states::PollekGrannyState::openNextMapHandler = [&, nextMap] {
      ++nextMaps;
      fromRoom = manager.createLoadingViewInternal(state, nextMap);
    };
    runUntil(60, [&] { return nextMaps > 0; });
    EXPECT_TRUE(room.finished());
    EXPECT_EQ(nextMaps, 1);
  }
};

TEST_F(GrannyRoad, TheRoomLeadsToTheNextMapBehindItsVehicleUnlessTheMapIsTheSpeechsOwn) {
  struct Case {
    const char* what;
    int speech;  // -1: the comic (no data)
    int nextLocation;
    const char* transition;
    bool vehicle, comingSoon;
  };
  const std::vector<Case> cases = {
      {"speech of location 1, on to location 2 by train", 1, 2, "train", true, false},
      {"speech of location 2, its own map reached by car", 2, 2, "car", false, true},
      {"speech of location 1, on to location 2 on foot", 1, 2, "none", false, false},
      {"the comic, on to location 1 by sub", -1, 1, "sub", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nextMaps = 0;
    fromRoom.reset();
    next = statestest::map(c.nextLocation, c.transition);
    visit(c.speech < 0 ? nullptr : speakData(c.speech, {}, {{QueueSpeakItem::CAT, 0, "granny_loc1_1", 0}}), c.speech >= 0,
          next);
    ASSERT_TRUE(fromRoom);
    if (c.vehicle) {
      auto* vehicle = dynamic_cast<PollekCloudsTransitionLoadView*>(fromRoom.get());
      ASSERT_TRUE(vehicle);
      EXPECT_EQ(vehicle->transition(), vantrel::domain::Transition::getByName(c.transition));
    } else {
      EXPECT_EQ(typeid(*fromRoom), typeid(PollekCloudsLoadView));
    }
    EXPECT_EQ(next->comingSoonScheduled(), c.comingSoon);
    state->stop();
    state.reset();
  }
}

// The vehicles come from the demo pack's shared library alone (the fixture
// loads no state loader bundle): each plays its own animation once, to the end.
TEST_F(GrannyRoad, EachVehicleOfTheDemoPackPlaysFromTheSharedLibrary) {
  using pollek::states::loadViews::PollekTranslationAnimation;
  using vantrel::domain::Transition;
  ASSERT_FALSE(vantrel::loader::AssetManager::getByName(PollekTranslationAnimation::FALLBACK_LIBRARY));
  for (const Transition* transition : {Transition::SUB, Transition::TRAIN, Transition::BLEEP, Transition::CAR}) {
    SCOPED_TRACE(transition->name);
    auto vehicle = std::make_shared<PollekTranslationAnimation>();
    bool done = false;
    ASSERT_TRUE(vehicle->playAnimation(transition, [&] { done = true; }));
    EXPECT_EQ(vehicle->clip()->lastAnimationPlayed(), PollekTranslationAnimation::ANIMATION_TRANSLATION().at(transition));
    run(0.5);
    EXPECT_FALSE(done) << "it takes its time across the screen";
    runUntil(3, [&] { return done; });
    EXPECT_TRUE(done);
    vehicle->dispose();
  }
}

}  // namespace
}  // namespace grannytest
