/*
 * Sends state requests into a StateEventProxy and checks which of them a started
 * TutorialConstructor turns into "tutorial_level" and which reach the state manager unchanged. The
 * outcome depends on the tutorial entries of the configuration, the player's records and the level
 * that is selected or being left. Configuration and player live in the M3Repository singleton and
 * outlast a test, so SetUp() sets the first anew and each test sets its player before it starts
 * the manager. Results are read from RoutingStateManager::reached, the current step and the
 * tutorialStarted flag.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "foundation/misc/JsonCodec.h"
#include "tests/vantrel/tutorial/TutorialLog.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/tutorial/TutorialActionDialogData.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/tutorial/TutorialCellData.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/StateEvent.h"
#include "vantrel/state/StateEventProxy.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/tutorial/TutorialConstructor.h"
#include "vantrel/tutorial/TutorialEvent.h"
#include "vantrel/tutorial/steps/TutorialStepsBase.h"

namespace {

using namespace vantrel;
using foundation::Value;

Value json(const std::string& text) { return misc::JsonCodec::jsonDecode(text); }

// A state manager that only routes: the requests that reach it are noted.
class RoutingStateManager : public state::StateManager {
 public:
  RoutingStateManager() {
    // The proxy is declared further down but exists by now, since member initializers run before
    // the constructor body. The listener keeps this, so the object must not be copied or moved
    // while the proxy can dispatch.
    proxy->addEventListener(state::StateEvent::REQUEST_STATE,
                            foundation::events::EventListener::lambda([this](foundation::events::Event& e) {
                              reached.push_back(static_cast<state::StateEvent&>(e).stateId());
                            }));
  }
  state::StateEventProxy* eventProxy() const override { return proxy.get(); }

  std::shared_ptr<state::StateEventProxy> proxy = std::make_shared<state::StateEventProxy>();
  std::vector<std::string> reached;
};

// Level 12 appears twice (ids 1 and 4), so the order of the entries matters. Id 2 can start
// without a request for its own level, id 3 is disabled, and id 5 has a type without a factory.
// The text is a bare JSON array because SetUp() puts it behind the "tutorialConfig" key.
constexpr const char* TUTORIALS = R"([
  {"id":1,"enable":1,"level":12,"data":{"tutorialType":"level","level":12,"actions":[{"actionId":1,"actionType":"actionClick"}]}},
  {"id":2,"enable":1,"level":8,"data":{"tutorialType":"level","level":8,"startImmediately":true}},
  {"id":3,"enable":0,"level":9,"data":{"tutorialType":"level","level":9}},
  {"id":4,"enable":1,"level":12,"data":{"tutorialType":"level","level":12}},
  {"id":5,"enable":1,"data":{"tutorialType":"cookbook"}}])";

struct ConstructorFixture : ::testing::Test {
  void SetUp() override {
    repository()->setGameConfig(json(std::string(R"({"locations":[
        {"location":1,"levelBegin":1,"levelEnd":10,"exist":true},
        {"location":2,"levelBegin":11,"levelEnd":20,"exist":true}],"tutorialConfig":)") + TUTORIALS + "}"));
  }

  static domain::M3Repository* repository() { return domain::M3Repository::getInstance(); }

  // The player has finished levels 1 to 7; level 8 is next.
  void player(int lives, int attemptsOn8, const char* locations = R"([{"location":1,"opened":true}])") {
    // Each record of levels 1 to 7 ends in a comma, which the record of level 8 then needs before
    // it. Levels 9 and 12 get no record at all.
    std::string levels;
    for (int level = 1; level <= 7; ++level) levels += R"({"level":)" + std::to_string(level) + R"(,"completed":1},)";
    levels += R"({"level":8,"attempts":)" + std::to_string(attemptsOn8) + R"(},{"level":11})";
    repository()->setUser(json(R"({"id":1,"lives":{"lives":)" + std::to_string(lives) + R"(},"locations":)" + locations +
                               R"(,"levels":[)" + levels + "]}"));
  }

  void startManager() {
    tutorial.eventDispatcher(bus);
    tutorial.initialize(&states);
    tutorial.start();
  }

  void request(const std::string& stateId) {
    state::StateEvent event(state::StateEvent::REQUEST_STATE, stateId, std::make_shared<state::GameStateData>());
    states.proxy->onRequestState(event);
  }

  // Gives 0 both for no current step and for a step without data; the ids in TUTORIALS begin at 1,
  // so 0 cannot be mistaken for an entry.
  int preparedId() const {
    auto* step = tutorial.currentStep();
    return step && step->tutorialData() ? step->tutorialData()->id : 0;
  }

  // Members are destroyed in reverse order, so the tutorial goes first, while the bus and the
  // state manager it was given still exist. Keep it declared last.
  std::shared_ptr<foundation::events::EventDispatcher> bus = std::make_shared<foundation::events::EventDispatcher>();
  RoutingStateManager states;
  tutorial::TutorialConstructor tutorial;
};

struct RequestCase {
  const char* name;
  const char* selected;
  const char* requested;
  int lives, attempts;
  int playing;  // the level state being left; 0: none (the map)
  const char* reached;
  int step;  // id of the entry whose step was started; 0: none
};

// Covers two ways in. A level_state request is replaced if the selected level has an enabled level
// entry. A map_state request is replaced if the player leaves level 7 and level 8 starts
// immediately, which also needs lives left and no earlier attempt on level 8. The last four cases
// each break one of these conditions and expect the map.
TEST_F(ConstructorFixture, StateRequestsOfLevelsWithATutorialBecomeTheTutorialLevel) {
  const RequestCase cases[] = {
      {"a level with a level step", "lvl12", "level_state", 5, 0, 0, "tutorial_level", 1},
      {"the map passes", "lvl12", "map_state", 5, 0, 0, "map_state", 0},
      {"a level without a step", "lvl3", "level_state", 5, 0, 0, "level_state", 0},
      {"a disabled entry makes no step", "lvl9", "level_state", 5, 0, 0, "level_state", 0},
      {"leaving the level before an immediate one", "lvl7", "map_state", 5, 0, 7, "tutorial_level", 2},
      {"not with no lives", "lvl7", "map_state", 0, 0, 7, "map_state", 0},
      {"not after an attempt", "lvl7", "map_state", 5, 1, 7, "map_state", 0},
      {"not from the map", "lvl7", "map_state", 5, 0, 0, "map_state", 0},
      {"not from another level", "lvl5", "map_state", 5, 0, 5, "map_state", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player(c.lives, c.attempts);
    states.reached.clear();
    // A new manager for each case, so that no step or started flag carries over from the case
    // before; the fixture's own one is not started in this test.
    tutorial::TutorialConstructor manager;
    manager.eventDispatcher(bus);
    manager.initialize(&states);
    manager.start();
    states.currentState(c.playing ? std::make_shared<state::LevelState>(c.playing, nullptr) : nullptr);
    repository()->selectedLevel(c.selected);
    state::StateEvent event(state::StateEvent::REQUEST_STATE, c.requested, std::make_shared<state::GameStateData>());
    states.proxy->onRequestState(event);
    EXPECT_EQ(states.reached, std::vector<std::string>{c.reached});
    auto* step = manager.currentStep();
    EXPECT_EQ(step && step->tutorialData() ? step->tutorialData()->id : 0, c.step);
    if (c.step) {
      // The manager moves the selection as well: the case that leaves level 7 begins with lvl7
      // selected and ends with lvl8, the level of entry 2.
      EXPECT_EQ(repository()->selectedLevel(), "lvl" + std::to_string(step->level()));
      ASSERT_TRUE(repository()->location());
      // Location 1 is expected for level 12 too, although that level lies in the range 11 to 20 of
      // location 2: player() gives a record for location 1 only.
      EXPECT_EQ(repository()->location()->location, 1);
      EXPECT_TRUE(manager.tutorialStarted);
    } else {
      EXPECT_FALSE(manager.tutorialStarted);
    }
    states.currentState(nullptr);
  }
}

TEST_F(ConstructorFixture, StepsOfTheEnabledEntriesOnlyAndTheFirstForALevelRuns) {
  // Must exist before startManager(), since the missing factory is logged while the manager
  // starts.
  tutorialtest::LogLines log;
  player(5, 0);
  startManager();
  ASSERT_EQ(tutorial.steps().size(), 3u);  // 12, 8 and the second 12; no 9, no cook book
  EXPECT_TRUE(log.has("Tutorial factory not found: cookbook"));
  EXPECT_FALSE(tutorial.findStep(9));
  ASSERT_TRUE(tutorial.findStep(12));
  // Entries 1 and 4 both name level 12; the lookup returns the earlier one in configuration order.
  EXPECT_EQ(tutorial.findStep(12)->tutorialData()->id, 1);

  repository()->selectedLevel("lvl12");
  request("level_state");
  EXPECT_EQ(preparedId(), 1);
  EXPECT_TRUE(tutorial.tutorialStarted);
  EXPECT_TRUE(log.has("TutorialConstructor.startTutorial() : 1/lvl12"));
  // The step's end clears the flag; the step waits for its level again.
  tutorial.currentStep()->clean();
  EXPECT_FALSE(tutorial.tutorialStarted);
  request("level_state");
  EXPECT_EQ(states.reached, (std::vector<std::string>{"tutorial_level", "tutorial_level"}));
}

TEST_F(ConstructorFixture, ACompletedStepIsCleaned) {
  player(5, 0);
  startManager();
  repository()->selectedLevel("lvl12");
  request("level_state");
  ASSERT_TRUE(tutorial.tutorialStarted);
  auto step = tutorial.findStep(12);
  tutorial::TutorialEvent complete(tutorial::TutorialEvent::COMPLETE_STEP);
  // The event goes to the step and not to the manager, whose flag must be down by the time
  // dispatchEvent() returns.
  step->dispatchEvent(complete);
  EXPECT_FALSE(tutorial.tutorialStarted);
}

TEST_F(ConstructorFixture, WithoutTheLocationRecordTheTutorialDoesNotStart) {
  tutorialtest::LogLines log;
  // The player's only location record is location 2: nothing stands at position 1.
  player(5, 0, R"([{"location":2,"opened":true}])");
  startManager();
  repository()->selectedLevel("lvl12");
  request("level_state");
  // The request is passed on rather than swallowed, so the ordinary level is still asked for.
  EXPECT_EQ(states.reached, std::vector<std::string>{"level_state"});
  EXPECT_FALSE(tutorial.tutorialStarted);
  EXPECT_EQ(preparedId(), 0);
  EXPECT_TRUE(log.has("no location record at position 1"));
}


// The demo game configuration: level 2 plays under its tutorial, the
// disabled entry of level 3 makes no step (levels 4 and 5 have lessons too).
TEST_F(ConstructorFixture, TheDemoTutorialTakesTheRequestOfItsLevel) {
  std::ifstream in(std::filesystem::path(M3_SOURCE_DIR) / "content" / "commands" / "config.game.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const Value config = json(text.str())["response"];
  ASSERT_TRUE(config["tutorialConfig"].isArray());
  repository()->setGameConfig(config);
  repository()->setUser(json(R"({"id":1,"lives":{"lives":5},"locations":[{"location":1,"opened":true}],"levels":[{"level":1,"completed":1},{"level":2}]})"));
  startManager();
  // One step per enabled entry of the demo's list, however many lessons it holds.
  std::size_t enabled = 0;
  // Counts by the rule the manager is expected to follow, a numeric enable above 0. An enabled
  // entry whose type has no factory would be counted here but make no step, so the comparison
  // would fail.
  for (const Value& entry : config["tutorialConfig"].asArray())
    if (entry["enable"].isNumber() && entry["enable"].asNumber() > 0) ++enabled;
  ASSERT_EQ(tutorial.steps().size(), enabled);
  EXPECT_FALSE(tutorial.findStep(3));
  auto step = tutorial.findStep(2);
  ASSERT_TRUE(step);
  const auto& actions = step->tutorialData()->stepData->actions;
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0]->actionType, std::optional<std::string>("actionCombination"));
  ASSERT_TRUE(actions[0]->dialogData);
  EXPECT_TRUE(actions[0]->dialogData->show);
  ASSERT_TRUE(actions[0]->handPoint());
  EXPECT_EQ(actions[0]->handPoint()->x, 3);  // the hand swipes (3, 4) right onto (4, 4)

  // Both requests ask for the same state; the selected level alone decides that the first passes
  // and the second is replaced.
  repository()->selectedLevel("lvl3");
  request("level_state");
  repository()->selectedLevel("lvl2");
  request("level_state");
  EXPECT_EQ(states.reached, (std::vector<std::string>{"level_state", "tutorial_level"}));
  EXPECT_EQ(step->actionIndex(), 0);  // prepared: its one action is next
  EXPECT_TRUE(tutorial.tutorialStarted);
}

}  // namespace
