// A visit of the demo map with its dialog order: the title's map state on
// the demo bundle of location 1, a dialog manager that records what it is
// asked for, the run's dialog helper and a level list the test writes.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "display/tween/Tween.h"
#include "foundation/events/EventDispatcher.h"
#include "pollek/location/factory/PollekLocationFactory.h"
#include "pollek/map/MapFixture.h"
#include "pollek/states/PollekMapState.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingDialogManager.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/location/LevelsManager.h"
#include "vantrel/lumen/location/LocationContainer.h"
#include "vantrel/lumen/location/LocationRoadPoint.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/MapStateDialogsHelper.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/tutorial/ITutorialManager.h"

namespace maptest {

// Levels whose files are in their bundle, with their goal types.
class ListedLevels : public vantrel::location::LevelsManager {
 public:
  // A level missing from this set counts as having no file; the set starts empty, so a test has to
  // insert each level it wants to be playable.
  std::set<int> present;
  std::map<int, std::vector<std::string>> goals;
  std::set<int> hard;

  bool hasLevel(std::int32_t level) override { return present.count(level) > 0; }
  RequirementList getLevelRequirements(std::int32_t level) override {
    RequirementList list;
    // Indexing the map adds an empty entry for a level the test never listed, so such a level
    // answers with an empty list instead of failing. Each type becomes a requirement with a count
    // of 1.
    for (const auto& type : goals[level])
      list.push_back(std::make_shared<vantrel::game::requirements::LevelRequirement>(
          Value::map({{"type", Value(type)}, {"count", Value(1)}})));
    return list;
  }
  std::shared_ptr<vantrel::dataSourcesObjs::StartBoosterDataSource> getLevelStartBoosters(std::int32_t) override {
    return nullptr;
  }
  bool getIsHardLevel(std::int32_t level) override { return hard.count(level) > 0; }
  bool isBossLevel(std::int32_t) override { return false; }
  bool isBossAILevel(std::int32_t) override { return false; }
};

// Records the state names asked for instead of switching to them; the state data passed along is
// dropped. The current state changes only where the fixture sets it itself.
class CurrentStateManager : public vantrel::state::StateManager {
 public:
  void manualStateRequest(const std::string& name, std::shared_ptr<vantrel::state::GameStateData> = nullptr) override {
    requests.push_back(name);
  }
  std::vector<std::string> requests;
};

// The platform answers of the dialog order, set by the test.
class TestDialogsHelper : public vantrel::state::MapStateDialogsHelper {
 public:
  bool mobile = false;
  bool rateAllowed = false;
  bool billing = false;
  bool connected = true;
  bool mobileVersion = false;
  // A fixed day, so what the helper takes for today does not depend on the machine's clock; a test
  // that needs another day writes it here before the visit.
  std::string date = "2026-12-31";
  int leaderboardRewards = 0;

  int checkLeaderboardReward() override { return leaderboardRewards; }

 protected:
  bool isMobileBuild() const override { return mobile; }
  // Derived from the same flag as isMobileBuild(), so the two answers cannot contradict each
  // other.
  std::string appType() const override { return mobile ? "mobile" : "canvas"; }
  std::string networkName() const override { return ""; }
  bool billingReady() const override { return billing; }
  bool isAllowedAppRate() const override { return rateAllowed; }
  bool online() const override { return connected; }
  bool hasMobileVersion() const override { return mobileVersion; }
  std::string today() const override { return date; }
};

// Gives the fixture a way to set two inherited members directly. visit() sets the dialog manager
// only, so a test that wants a sound manager prepares its own state and passes it to visit().
class VisitedMap : public pollek::states::PollekMapState {
 public:
  void dialogs(std::shared_ptr<vantrel::windows::dialogManager::DialogManager> d) { _dialogManager = std::move(d); }
  void sounds(std::shared_ptr<vantrel::sound::SoundManager> s) { _soundManager = std::move(s); }
};

// Keeps one set of services for the whole test, while visit() puts a new map state on top of them.
// Settings on the levels, the helper or the player belong before visit(), because it runs the
// state through to start().
struct MapVisit : MapScene {
  std::shared_ptr<pollek::location::factory::PollekLocationFactory> factory = std::make_shared<OneLocationFactory>();
  std::shared_ptr<ListedLevels> levels = std::make_shared<ListedLevels>();
  std::shared_ptr<testsupport::RecordingDialogManager> dialogs = std::make_shared<testsupport::RecordingDialogManager>();
  std::shared_ptr<CurrentStateManager> states = std::make_shared<CurrentStateManager>();
  std::shared_ptr<TestDialogsHelper> helper = std::make_shared<TestDialogsHelper>();
  std::shared_ptr<foundation::events::EventDispatcher> appEvents = std::make_shared<foundation::events::EventDispatcher>();
  vantrel::tutorial::ITutorialManager tutorial;
  std::shared_ptr<VisitedMap> map;

  void SetUp() override {
    MapScene::SetUp();
    // Delayed calls and tweens join the clock current when the first starts.
    tween::Tween::destroy();
    vantrel::app::M3ApplicationLayers::getShared();
    scene.root->addChild(vantrel::app::M3ApplicationLayers::getShared());
    dialogs->tutorialManager(&tutorial);
    repository->stateManager(states);
    repository->eventDispatcher(appEvents);
    // The helper gets the same manager and level list that visit() hands to the map, so requests
    // from either side land in the one list that requested() reads.
    helper->_dialogManager = dialogs;
    helper->_levelsManager = levels;
    demoBundle(1);
  }
  void TearDown() override {
    // A start dialog's record holds the map state, which holds the manager.
    dialogs->requests.clear();
    // There is no map when the test made no visit, or ended its visit itself and reset the
    // pointer.
    if (map) {
      map->unlockStateAssets();
      map->stop();
      // The state manager got this state in visit(), so it has to let go as well before the
      // fixture resets its own pointer.
      states->currentState(nullptr);
      map.reset();
    }
    // These came from the fixture in SetUp and are taken back while they still exist, so the
    // repository does not keep this test's objects.
    repository->stateManager(nullptr);
    repository->eventDispatcher(nullptr);
    scene.root->removeChildren();
    if (auto* layers = vantrel::app::ApplicationLayers::getInstance()) layers->destroy();
    repository->user()->parse(Value::map({}));
    tween::Tween::destroy();
    MapScene::TearDown();
  }

  // The manager's order: load, lock, switch (initialize), show, start.
  VisitedMap& visit(int locationId = 1, std::shared_ptr<VisitedMap> state = nullptr) {
    // The last visit's end released the bundle.
    const std::string bundle =
        "lumenLocations/location" + std::to_string(locationId) + "/location" + std::to_string(locationId) + ".zip";
    // The name is built from the id: location 2 gives "lumenLocations/location2/location2.zip". A
    // bundle that is still loaded is used as it is.
    if (!vantrel::loader::AssetManager::getByName(bundle)) demoBundle(locationId);
    // Replacing the pointer does not stop an earlier map. A test that visits twice first unlocks
    // and stops the old one, as the loop over reward cases does.
    map = state ? std::move(state) : std::make_shared<VisitedMap>();
    // The state is made directly here, so its services are put in by hand, before the first call
    // of its life cycle.
    map->dialogs(dialogs);
    map->_locationFactory = factory;
    map->_levelsManager = levels;
    map->_mapStateDialogsHelper = helper;
    auto data = std::make_shared<vantrel::state::GameStateData>();
    data->location = vantrel::location::LocationManager::getLocationById(locationId);
    map->setData(data);
    map->initilizeLoad();
    states->currentState(map);
    map->lockStateAssets();
    map->initialize();
    map->show();
    map->start();
    return *map;
  }

  // A player with lives on the levels given (stars; 0 stars: open, not won).
  void livingPlayer(const Value& levelsPlayed, int lives = 5, Value extra = Value::map({})) {
    auto data = Value::map({{"levels", levelsPlayed},
                            {"locations", Value::array({Value::map({{"location", Value(1)}})})},
                            {"lives", Value::map({{"lives", Value(lives)}, {"maxLives", Value(5)}})},
                            {"showStoryline", Value(false)},
                            {"hasLinkedAccount", Value(false)}});
    // An extra key replaces the whole default value and is not merged into it: passing "lives"
    // with only a count would drop maxLives as well, and passing "locations" replaces the list
    // that holds location 1.
    for (const auto& [key, value] : extra.asMap()) data.asMap()[key] = value;
    repository->user()->parse(data);
  }

  std::vector<std::string> requested() const {
    std::vector<std::string> names;
    for (const auto& r : dialogs->requests) names.push_back(r.name);
    return names;
  }

  // The global centre of a level's label.
  foundation::geom::Point labelCentre(int level) {
    // The bounds are taken in stage space, so the point can go straight to tap(). A label at x 100
    // with width 40 gives 120. Without a label the test is marked as failed and the point is 0,0,
    // since the expectation alone does not leave the method.
    auto* label = map->locationView()->findLabelOrEvent(level);
    EXPECT_TRUE(label) << "no label for level " << level;
    if (!label) return {};
    const auto bounds = label->getBounds(&scene.stage());
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  }
  void tap(foundation::geom::Point at) {
    // Press and release each get a frame of their own, so the press has been handled before the
    // release comes.
    scene.engine.pointerDown(at.x, at.y);
    scene.frame();
    scene.engine.pointerUp(at.x, at.y);
    scene.frame();
  }
  // Frames over the seconds given.
  void run(float seconds) {
    // Whole steps of 0.1 s, rounded up: run(0.25) plays three frames, 0.3 s.
    for (float t = 0; t < seconds; t += 0.1f) scene.frame(0.1);
  }
};

}  // namespace maptest
