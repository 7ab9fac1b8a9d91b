// The map state's visit on the headless engine: what it locks and releases,
// the listeners it leaves behind (none), and its answers to the back key,
// the lives notice, the chest timer and the current level.
#include <gtest/gtest.h>

#include "pollek/location/factory/PollekLocationFactory.h"
#include "pollek/map/MapFixture.h"
#include "support/RecordingDialogManager.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/Ticker.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/UserRewardEvent.h"
#include "vantrel/location/LevelsManager.h"
#include "vantrel/lumen/location/LocationContainer.h"
#include "vantrel/lumen/location/LocationRoadPoint.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialEvent.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/MapState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/tutorial/ITutorialManager.h"

namespace maptest {
namespace {

using vantrel::loader::AssetManager;
using vantrel::state::MapState;

// Keeps the requested names and does not call the base, so a request leaves the visited map in
// place and its data is dropped.
class RecordingStateManager : public vantrel::state::StateManager {
 public:
  void manualStateRequest(const std::string& name, std::shared_ptr<vantrel::state::GameStateData> = nullptr) override {
    requests.push_back(name);
  }
  std::vector<std::string> requests;
};

// A network whose events the map listens to.
class EventfulSocialApi : public vantrel::social::OfflineSocialApi {
 public:
  // The dispatcher is a member, so the pointer is good for as long as the api object lives. The
  // test holds that object past the visit to see that the listeners are gone.
  foundation::events::EventDispatcher* socialEvents() override { return &events; }
  foundation::events::EventDispatcher events;
};

// Writes the inherited dialog manager, so what the map asks for lands in the recorder.
class TestMapState : public MapState {
 public:
  void dialogs(std::shared_ptr<vantrel::windows::dialogManager::DialogManager> d) { _dialogManager = std::move(d); }
};

struct MapStateTest : MapScene {
  std::shared_ptr<pollek::location::factory::PollekLocationFactory> factory = std::make_shared<OneLocationFactory>();
  std::shared_ptr<vantrel::location::LevelsManager> levels = std::make_shared<vantrel::location::LevelsManager>();
  std::shared_ptr<testsupport::RecordingDialogManager> dialogs = std::make_shared<testsupport::RecordingDialogManager>();
  std::shared_ptr<RecordingStateManager> states = std::make_shared<RecordingStateManager>();
  // The dialogs get its address in SetUp, so a test that sets tutorialStarted here changes what
  // they see.
  vantrel::tutorial::ITutorialManager tutorial;
  const std::string bundle = "lumenLocations/location1/location1.zip";

  void SetUp() override {
    MapScene::SetUp();
    vantrel::app::M3ApplicationLayers::getShared();
    scene.root->addChild(vantrel::app::M3ApplicationLayers::getShared());
    dialogs->tutorialManager(&tutorial);
    repository->stateManager(states);
    // Location 1's bundle is loaded before each test. Leaving a visit disposes it, so a test that
    // visits again has to call this again first.
    demoBundle(1);
  }
  void TearDown() override {
    repository->stateManager(nullptr);
    scene.root->removeChildren();
    if (auto* layers = vantrel::app::ApplicationLayers::getInstance()) layers->destroy();
    // The run type and the billing items are static state that some tests change. They are put
    // back here so the next test starts from the same ground.
    vantrel::PlatformInfo::setGameRunType("canvas");
    vantrel::domain::BillingItemManager::clear();
    repository->user()->parse(Value::map({}));
    MapScene::TearDown();
  }

  // Builds a state and begins its load, but takes no locks and shows nothing. The factory, the
  // managers and the location data are set before initilizeLoad(). That is enough for
  // getCurrentLevel(), which one test asks without a visit.
  std::shared_ptr<TestMapState> make(int locationId = 1) {
    auto state = std::make_shared<TestMapState>();
    state->dialogs(dialogs);
    state->_locationFactory = factory;
    state->_levelsManager = levels;
    auto data = std::make_shared<vantrel::state::GameStateData>();
    data->location = vantrel::location::LocationManager::getLocationById(locationId);
    state->setData(data);
    state->initilizeLoad();
    return state;
  }
  // The manager's order: load, lock, switch (initialize), show, start.
  std::shared_ptr<TestMapState> visit(int locationId = 1) {
    auto state = make(locationId);
    state->lockStateAssets();
    state->initialize();
    state->show();
    state->start();
    return state;
  }
  // Ends a visit made by visit(). The unlock comes before the stop, while the state still counts
  // as started: an unlock on a state that was not started releases nothing, as the cancelled load
  // shows.
  void leave(MapState& state) {
    state.unlockStateAssets();
    state.stop();
  }
};

TEST_F(MapStateTest, AVisitShowsTheLocationAndReleasesEverythingItTook) {
  auto social = std::make_shared<EventfulSocialApi>();
  vantrel::social::SocialApi::setInstance(social);
  // The dispatcher and the social api are set before the visit, since the map adds its listeners
  // to them while it starts.
  auto appEvents = std::make_shared<foundation::events::EventDispatcher>();
  repository->eventDispatcher(appEvents);
  int stops = 0;
  appEvents->addEventListener(MapState::MAP_STATE_STOP,
                              foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++stops; }));
  player(Value::array({level(1, 3), level(2, 2), level(3, 0, false)}));
  auto* ticker = vantrel::Ticker::getInstance();
  // Other code may listen to the one-second tick too, so the count after leaving is compared with
  // this one and not with 0.
  const auto tickers = ticker->listenerSec1Count();
  auto state = visit();
  ASSERT_TRUE(state->locationView());
  EXPECT_EQ(state->locationView()->locationMc()->parent(), state->locationContainer()->scrollContainer());
  EXPECT_EQ(state->locationContainer()->parent(), vantrel::app::M3ApplicationLayers::getInstance()->mapLayer.get());
  EXPECT_FALSE(state->clicksLocked());
  EXPECT_FALSE(dialogs->waitScreenVisible);
  EXPECT_EQ(AssetManager::lockCount("map_core_sounds.zip"), 1);
  EXPECT_EQ(factory->lockCount("1"), 1);
  EXPECT_TRUE(repository->hasEventListener(vantrel::domain::UserEvent::UNLIMITED_LIVES_EXPIRED));
  // Levels 1 and 2 are done and 3 is not, so 3 is the level to play.
  EXPECT_EQ(state->getCurrentLevel(), 3);
  EXPECT_TRUE(social->events.hasEventListener(vantrel::social::SocialEvent::UPDATE_AVATARS));
  EXPECT_TRUE(appEvents->hasEventListener("freezeScrollControllers"));

  leave(*state);
  EXPECT_FALSE(social->events.hasEventListener(vantrel::social::SocialEvent::UPDATE_AVATARS));
  EXPECT_FALSE(appEvents->hasEventListener("freezeScrollControllers"));
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(state->locationView(), nullptr);
  EXPECT_EQ(factory->lockCount("1"), 0);
  EXPECT_EQ(AssetManager::getByName(bundle), nullptr);  // the last unlock disposed it
  EXPECT_FALSE(repository->hasEventListener(vantrel::domain::UserEvent::UNLIMITED_LIVES_EXPIRED));
  EXPECT_EQ(ticker->listenerSec1Count(), tickers);
  EXPECT_EQ(state->locationContainer()->parent(), nullptr);
  // Not a mobile build: the map sounds stay locked (and loaded).
  EXPECT_EQ(AssetManager::lockCount("map_core_sounds.zip"), 1);
  // The state goes first and a frame runs while the api and the dispatcher are still set. Only
  // then are these shared pointers cleared for the next test.
  state.reset();
  scene.frame();
  vantrel::social::SocialApi::setInstance(nullptr);
  repository->eventDispatcher(nullptr);
}

TEST_F(MapStateTest, AMobileBuildReleasesTheMapSoundsToo) {
  // Set before the visit. With the "canvas" type the same leave() keeps one lock on the sounds, as
  // the test above expects.
  vantrel::PlatformInfo::setGameRunType("mobile");
  auto state = visit();
  leave(*state);
  EXPECT_FALSE(AssetManager::hasLocks("map_core_sounds.zip"));
}

TEST_F(MapStateTest, ALoadCancelledBeforeStartReleasesNothing) {
  auto state = make();
  state->lockStateAssets();
  // The state was locked but not started, so this unlock leaves both counts at 1 and the bundle in
  // memory.
  state->unlockStateAssets();
  EXPECT_EQ(factory->lockCount("1"), 1);
  EXPECT_EQ(AssetManager::lockCount("map_core_sounds.zip"), 1);
  EXPECT_TRUE(AssetManager::getByName(bundle));
}

// A location bundle that arrives truncated: the map still opens, on an empty
// location without labels, and the player can leave it; nothing of the
// player's progress changes. Leaving disposes the broken library, so the next
// visit asks for the bundle again and shows the labels once a good copy came.
TEST_F(MapStateTest, ATruncatedBundleOpensAnEmptyMapAndTheNextVisitLoadsItAgain) {
  player(Value::array({level(1, 3), level(2, 2), level(3, 0, false)}));
  // SetUp has already loaded a good copy. It has to go, or the truncated one would not be the
  // library under that path.
  AssetManager::removeAssetLibrary(bundle);
  std::string bytes = readFile(fs::path(M3_TEST_CONTENT_DIR) / bundle);
  // A zip archive keeps its directory at the end, so the first half cannot be opened, even where
  // its leading entries are whole.
  bytes.resize(bytes.size() / 2);
  // Taken before the load, so one mark covers both the load's message here and the visit's message
  // about ui.json further down.
  const auto mark = scene.logMark();
  load(bundle, bytes);
  EXPECT_TRUE(scene.logged(mark, "Bundle is not a zip archive"));

  auto state = visit();
  EXPECT_FALSE(state->needLoad()) << "a library of that path stands, broken or not";
  auto* view = dynamic_cast<pollek::location::PollekLocation*>(state->locationView());
  ASSERT_TRUE(view) << "an empty location, not none";
  EXPECT_TRUE(view->levelPoints().empty());
  EXPECT_TRUE(scene.logged(mark, "The location bundle has no ui.json"));
  EXPECT_FALSE(state->clicksLocked()) << "the player can still leave the map";
  // The answer comes from the player's levels, so it holds even though the location has no points.
  EXPECT_EQ(state->getCurrentLevel(), 3);
  // A few frames show that the empty location can also be updated, not only opened.
  for (int i = 0; i < 5; ++i) scene.frame();
  leave(*state);
  EXPECT_EQ(AssetManager::getByName(bundle), nullptr) << "the broken library went with the visit";
  EXPECT_EQ(repository->user()->findLevel(1)->star(), 3);
  EXPECT_EQ(repository->user()->findLevel(2)->star(), 2);

  // The retry: the next visit asks for the bundle, and a good copy shows.
  auto next = make();
  EXPECT_TRUE(next->needLoad());
  demoBundle(1);
  auto again = visit();
  // The pointer is set anew because the first location was released by leave().
  view = dynamic_cast<pollek::location::PollekLocation*>(again->locationView());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->levelPoints().size(), 8u);
  leave(*again);
}

// One row of the table: the conditions of the visit, then what may be requested in answer. An
// empty list means that no request at all is allowed.
struct Answer {
  const char* name;
  bool mobile;
  bool online;
  bool tutorialRuns;
  bool locked;
  std::vector<std::string> stateRequests;
  std::vector<std::string> dialogRequests;
};

TEST_F(MapStateTest, BackKeyAndLivesNotice) {
  const Answer cases[] = {
      {"back on mobile", true, false, false, false, {"main_menu_state"}, {}},
      {"back not on mobile", false, false, false, false, {}, {}},
      {"back during a tutorial", true, false, true, false, {}, {}},
      {"back while clicks are locked", true, false, false, true, {}, {}},
      {"lives notice online", false, true, false, false, {}, {"UnlimitedLifeExpiredDialog"}},
      {"lives notice offline", false, false, false, false, {}, {}},
      {"lives notice during a tutorial", false, true, true, false, {}, {}},
  };
  auto connector = vantrel::net::ApiConnector::getSharedInstance();
  for (const Answer& c : cases) {
    SCOPED_TRACE(c.name);
    vantrel::PlatformInfo::setGameRunType(c.mobile ? "mobile" : "canvas");
    connector->updateMode(c.online ? vantrel::net::ApiConnector::ONLINE : vantrel::net::ApiConnector::OFFLINE);
    tutorial.tutorialStarted = c.tutorialRuns;
    // Cleared before the visit and not after it, so a request made by the visit itself would also
    // fail the case.
    states->requests.clear();
    dialogs->requests.clear();
    auto state = visit();
    if (c.locked) state->lockClicks();
    // The case's name picks the action: a name that starts with "back" presses the key, and the
    // others send the lives event. Keep that prefix when renaming a case.
    if (std::string(c.name).rfind("back", 0) == 0) {
      // The key counts as handled even where no state is requested, as during a tutorial or with
      // clicks locked.
      EXPECT_TRUE(state->onEscapeButtonClicked());
    } else {
      vantrel::domain::UserEvent event(vantrel::domain::UserEvent::UNLIMITED_LIVES_EXPIRED);
      // Sent through the repository, where the visit added its listener, so this also covers that
      // connection.
      repository->dispatchEvent(event);
    }
    EXPECT_EQ(states->requests, c.stateRequests);
    std::vector<std::string> asked;
    for (const auto& r : dialogs->requests) asked.push_back(r.name);
    EXPECT_EQ(asked, c.dialogRequests);
    leave(*state);
    // leave() disposed the bundle, and the next case's visit needs it again.
    demoBundle(1);
  }
  tutorial.tutorialStarted = false;
  // The connector is a shared instance and outlives this test, so it goes back to offline.
  connector->updateMode(vantrel::net::ApiConnector::OFFLINE);
}

TEST_F(MapStateTest, CurrentLevelInMainAndBonusGroups) {
  struct Case {
    const char* name;
    int location;
    Value levels;
    Value locations;
    int expected;
  };
  // Builds the player's list of opened locations: {1, 2} becomes two maps, each with its location
  // id.
  auto opened = [](std::initializer_list<int> ids) {
    Value list = Value::array();
    for (int id : ids) list.push(Value::map({{"location", Value(id)}}));
    return list;
  };
  // In the second case levels 1 to 9 are done, yet location 1 answers 8 and not 10. In the bonus
  // case level 100001 is done, so the answer is 100002, and the main group's level 1 has no part
  // in it.
  const Case cases[] = {
      {"main: the next level to win", 1, Value::array({level(1, 3), level(2, 1)}), opened({1}), 3},
      {"main: beyond the group, its last location's next level", 1,
       Value::array({level(1, 1), level(2, 1), level(3, 1), level(4, 1), level(5, 1), level(6, 1), level(7, 1),
                     level(8, 1), level(9, 1)}),
       opened({1, 2}), 8},
      {"bonus: counted on the group's own location", 1001, Value::array({level(1, 3), level(100001, 2)}),
       opened({1, 1001}), 100002},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player(c.levels, c.locations);
    auto state = make(c.location);
    EXPECT_EQ(state->getCurrentLevel(), c.expected);
    // Bonus locations have ids above 1000: 1001 is one, 1 is not.
    EXPECT_EQ(state->isBonus(), c.location > 1000);
  }
}

TEST_F(MapStateTest, TheChestTimerEndsWithTheEventAndTakesItsLabelsAway) {
  // The chest item below names this billing item by its id, so it is parsed before the chests.
  vantrel::domain::BillingItemManager::parse(Value::array({Value::map({{"id", Value("chest1")}})}));
  const double now = repository->timeUtil()->serverTimeMs();
  player(Value::array({level(1, 3)}));
  // Parses the player again, now with a chest event that ends 1500 ms after the server time just
  // read. The levels and locations are given once more along with it.
  repository->user()->parse(Value::map(
      {{"levels", Value::array({level(1, 3)})},
       {"locations", Value::array({Value::map({{"location", Value(1)}})})},
       {"chests", Value::map({{"actionId", Value(4)},
                              {"actionType", Value("RegularChest")},
                              {"expires", Value(now + 1500)},
                              {"items", Value::array({Value::map({{"itemId", Value("chest1")},
                                                                  {"level", Value(3)},
                                                                  {"stage", Value(1)}})})}})}}));
  // Checked before the visit: without an available event no timer would start, and the rest would
  // prove nothing.
  ASSERT_TRUE(repository->user()->chests()->available());
  auto state = visit();
  ASSERT_TRUE(state->timerRunning());
  // No armature of this event: the regular chest's label stands for it.
  ASSERT_TRUE(state->locationView()->findLabelOrEvent(3));
  auto* ticker = vantrel::Ticker::getInstance();
  // The first tick comes 1 second in, short of the 1500 ms, so the timer has to survive it.
  ticker->advanceTime(1.0f);
  EXPECT_TRUE(state->timerRunning());
  // The event ends: the event's labels go, plain ones take their place.
  // (Its items stay: the labels to take away are read from them.)
  repository->user()->chests()->parse(Value::map(
      {{"actionId", Value(4)},
       {"actionType", Value("RegularChest")},
       {"expires", Value(now - 1000)},
       {"items", Value::array({Value::map({{"itemId", Value("chest1")}, {"level", Value(3)}, {"stage", Value(1)}})})}}));
  // The expiry now lies 1000 ms before the time read at the start, so this tick finds the event
  // over and stops the timer.
  ticker->advanceTime(1.0f);
  EXPECT_FALSE(state->timerRunning());
  // Before the end either kind of label was accepted on level 3. Now it has to be a plain one.
  EXPECT_TRUE(state->locationView()->findLabel(3));
  leave(*state);
}

TEST_F(MapStateTest, NoTimerWhenTheEventIsOverAtStart) {
  // This player has no chest event at all, so the start finds nothing to count down.
  player(Value::array({level(1, 3)}));
  auto state = visit();
  EXPECT_FALSE(state->timerRunning());
  leave(*state);
}

}  // namespace
}  // namespace maptest
