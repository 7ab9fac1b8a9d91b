// Taps on the demo map through the display list, the road the window's
// input takes: which start dialog a level point opens, and the start
// dialog's delay on the tween clock.
#include <gtest/gtest.h>

#include <functional>

#include "display/events/Touch.h"
#include "display/events/TouchPhase.h"
#include "pollek/map/MapVisitFixture.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/analytics/CategoryInterface.h"
#include "vantrel/analytics/M3Analytics.h"
#include "vantrel/state/StateEvent.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace maptest {
namespace {

using params = vantrel::windows::dialogManager::dialogWindowParams::LevelStartWindowParams;

// Tests make their player before the visit, so the map opens on that record; SetUp prepares only
// the level files.
struct MapClicksTest : MapVisit {
  // Levels 1 and 2 won, 3 open; levels 1..8 have their files.
  void SetUp() override {
    MapVisit::SetUp();
    levels->present = {1, 2, 3, 4, 5, 6, 7, 8};
  }
  // The billing items are kept outside the fixture, so those parsed for the event label would
  // still be there in the next test.
  void TearDown() override {
    vantrel::domain::BillingItemManager::clear();
    MapVisit::TearDown();
  }
  // The extra fields join the player's record. Calling this again after the visit replaces the
  // player under an open map, which is how the case without lives takes them away.
  void played(int lives = 5, Value extra = Value::map({})) {
    livingPlayer(Value::array({level(1, 3), level(2, 1), level(3, 0, false)}), lives, std::move(extra));
  }
};

TEST_F(MapClicksTest, ATapOnALevelPointOpensWhatTheLevelAndThePlayerCallFor) {
  // prepare runs after the visit, just before the tap. What it changes in the level manager or the
  // player must therefore be seen at the moment of the tap, not only when the map opens.
  struct Case {
    const char* what;
    int level;
    std::function<void(MapClicksTest&)> prepare;
    std::vector<std::string> requested;
    std::string selected;  // the repository's selected level afterwards
  };
  const std::vector<Case> cases = {
      {"a plain level", 3, [](MapClicksTest&) {}, {"GameStartTemplate"}, "lvl3"},
      {"a replayed level", 2, [](MapClicksTest&) {}, {"GameStartTemplate"}, "lvl2"},
      {"a hard level", 3, [](MapClicksTest& t) { t.levels->hard = {3}; }, {"GameStartHardTemplate"}, "lvl3"},
      {"a boss fight", 3, [](MapClicksTest& t) { t.levels->goals[3] = {"collect", "boss_fight"}; },
       {"GameStartBossTemplate"}, "lvl3"},
      {"a boss ai goal wins over hard", 3,
       [](MapClicksTest& t) {
         // The level is hard and has a boss goal at once, so the result shows which rule is asked
         // first.
         t.levels->hard = {3};
         t.levels->goals[3] = {"collect", "boss_ai"};
       },
       {"GameStartBossTemplate"}, "lvl3"},
      {"a locked point", 4, [](MapClicksTest&) {}, {}, "none"},
      {"no lives", 3, [](MapClicksTest& t) { t.played(0); }, {"ShopLifeTemplate"}, "none"},
      {"a level missing from its bundle", 3, [](MapClicksTest& t) { t.levels->present = {1, 2}; }, {}, "lvl3"},
      {"an event label", 3,
       [](MapClicksTest& t) {
         vantrel::domain::BillingItemManager::parse(Value::array({Value::map({{"id", Value("chest1")}})}));
         // The event ends 100000 ms, or 100 seconds, after the present server time, so it is still
         // running when the tap comes.
         const double now = t.repository->timeUtil()->serverTimeMs();
         t.played(5, Value::map({{"chests", Value::map({{"actionId", Value(4)},
                                                         {"actionType", Value("RegularChest")},
                                                         {"expires", Value(now + 100000)},
                                                         {"items", Value::array({Value::map({{"itemId", Value("chest1")},
                                                                                             {"level", Value(3)},
                                                                                             {"stage", Value(1)}})})}})}}));
         // The title's event label carries the event name.
         t.map->locationView()->findLabel(3)->name("event_lvl3");
       },
       {"EventTemplate", "GameStartTemplate"}, "lvl3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Earlier cases change the files, the hard levels and the goals. All three go back to the
    // start values, or a case would inherit the rules of the one before.
    levels->present = {1, 2, 3, 4, 5, 6, 7, 8};
    levels->hard.clear();
    levels->goals.clear();
    played();
    // A marker that is no level's name: if it is still there afterwards, the tap selected nothing.
    repository->selectedLevel("none");
    visit();
    // Scrolling moves the level points on the stage, so the frame is run first and the point is
    // read after it. A centre read earlier would make the tap miss.
    map->scrollMapToLevel(c.level);
    scene.frame();
    const auto at = labelCentre(c.level);
    c.prepare(*this);
    // The visit can ask for dialogs of its own. They are dropped here, so the list holds only what
    // the tap brings.
    dialogs->requests.clear();
    testsupport::RecordingAnalytics analytics;
    const auto mark = scene.logMark();
    tap(at);
    EXPECT_EQ(requested(), c.requested);
    EXPECT_EQ(repository->selectedLevel(), c.selected);
    // Locked means no request and no selection. Level 4 fits both; without lives there is a shop
    // request, and for the missing file level 3 is selected, so neither of those may report a
    // locked level.
    EXPECT_EQ(analytics.has("Interface:MapIcons:LevelLocked"), c.requested.empty() && c.selected == "none");
    if (c.selected == "lvl3" && c.requested.empty()) {
      EXPECT_TRUE(scene.logged(mark, "Level #3 was not found in assets. try to check locations_zip"));
    }
    // rfind with position 0 matches only at the beginning, so this covers the plain, the hard and
    // the boss template. The last request is taken because the event dialog comes before the start
    // dialog.
    if (!dialogs->requests.empty() && dialogs->requests.back().name.rfind("GameStart", 0) == 0) {
      auto record = std::dynamic_pointer_cast<params>(dialogs->requests.back().params);
      ASSERT_TRUE(record);
      EXPECT_EQ(record->level, c.level);
      EXPECT_EQ(record->state.get(), map.get());
    }
    // Only the event label brings two requests. Its event dialog comes first and must not be
    // marked as last, since the start dialog follows it.
    if (c.requested.size() == 2) {
      auto event = std::dynamic_pointer_cast<vantrel::windows::dialogManager::dialogWindowParams::EventWindowParams>(
          dialogs->requests.front().params);
      ASSERT_TRUE(event);
      EXPECT_FALSE(event->isLast);
    }
    map->unlockStateAssets();
    map->stop();
    map.reset();
    // The current state is cleared once the map is gone, so the next case does not begin with the
    // old map as its state.
    states->currentState(nullptr);
  }
}

TEST_F(MapClicksTest, NamesRouteTapsToLevelsAndChests) {
  played();
  visit();
  struct Case {
    const char* name;
    std::vector<std::string> requested;
  };
  const std::vector<Case> cases = {
      {"lvl3", {"GameStartTemplate"}},
      {"bonusChest", {"PresentDialogTemplate"}},
      {"chestConteiner", {"Present1000DialogTemplate"}},
      {"bonusCharacterClick3", {"PresentDialogTemplate"}},
      {"bonusChest2", {}},
      // Names without a number name no level.
      {"lvl", {}},
      {"lvlx", {}},
      {"event_lvl", {}},
      {"eventful", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs->requests.clear();
    // The sprite is on no display list and has nothing but a name, so the name alone decides where
    // the click goes.
    auto target = std::make_shared<lumen::display::Sprite>();
    target->name(c.name);
    map->processLocationClick(target.get());
    EXPECT_EQ(requested(), c.requested);
  }
}

TEST_F(MapClicksTest, TheStartDialogComesThreeSecondsAfterThePassOrAfterTheLastPress) {
  played();
  visit();
  // Level 3 is open, so the visit leaves its start dialog waiting. Everything below measures that
  // delay.
  ASSERT_TRUE(helper->startDialogPending());
  dialogs->requests.clear();
  run(2.0f);
  // A press anywhere on the map starts the three seconds again; hovering does not.
  const auto centre = labelCentre(3);
  scene.engine.pointerMove(centre.x + 5, centre.y + 5);
  scene.frame();
  // The press is 200 to the left of the point, so it restarts the delay without being a tap on
  // level 3.
  scene.engine.pointerDown(centre.x - 200, centre.y);
  scene.frame();
  run(2.5f);
  EXPECT_TRUE(requested().empty());
  // The release restarts the delay too. Counted from the press alone the dialog would come half a
  // second from now, but it is still missing after 2.5 seconds and comes only within the next 0.6.
  scene.engine.pointerUp(centre.x - 200, centre.y);
  run(2.5f);
  EXPECT_TRUE(requested().empty());
  run(0.6f);
  EXPECT_EQ(requested(), std::vector<std::string>{"GameStartTemplate"});
  EXPECT_EQ(repository->selectedLevel(), "lvl3");
  EXPECT_FALSE(helper->startDialogPending());
  run(4);
  EXPECT_EQ(requested().size(), 1u);
}

TEST_F(MapClicksTest, HoverAloneLetsTheStartDialogComeOnTime) {
  played();
  visit();
  dialogs->requests.clear();
  run(2.0f);
  lumen::events::Touch hover(0);
  hover.phase(lumen::events::TouchPhase::HOVER);
  // Neither a hovering touch nor a missing one may restart the delay. The dialog is then due one
  // second from here, and 2.0 + 1.1 seconds bring it.
  helper->restartStartDialogDelay(&hover);
  helper->restartStartDialogDelay(nullptr);
  run(1.1f);
  EXPECT_EQ(requested(), std::vector<std::string>{"GameStartTemplate"});
}

TEST_F(MapClicksTest, ADragThatEndsOnAPointOpensNothingButRestartsTheDelay) {
  played();
  visit();
  dialogs->requests.clear();
  run(2.0f);
  const auto centre = labelCentre(3);
  // The press is 120 above the point, and six steps of 20 end exactly on it. The release is on the
  // level, but the way there makes it a drag.
  scene.engine.pointerDown(centre.x, centre.y - 120);
  scene.frame();
  for (int i = 1; i <= 6; ++i) {
    scene.engine.pointerMove(centre.x, centre.y - 120 + 20 * i);
    scene.frame();
  }
  scene.engine.pointerUp(centre.x, centre.y);
  scene.frame();
  // More than four seconds have now passed since the visit, past the first three, so a missing
  // dialog shows that the drag restarted the delay. It comes 3.2 seconds after the release.
  run(2.0f);
  EXPECT_TRUE(requested().empty());
  run(1.2f);
  EXPECT_EQ(requested(), std::vector<std::string>{"GameStartTemplate"});
}

TEST_F(MapClicksTest, ATapDuringTheDelayOpensItsLevelAtOnceAndNothingFollows) {
  played();
  visit();
  dialogs->requests.clear();
  map->scrollMapToLevel(2);
  scene.frame();
  tap(labelCentre(2));
  EXPECT_EQ(requested(), std::vector<std::string>{"GameStartTemplate"});
  // Four seconds cover a whole delay. A single request, and level 2 still selected, show that the
  // waiting dialog for level 3 was dropped and not just put off.
  run(4);
  EXPECT_EQ(requested().size(), 1u);
  EXPECT_EQ(repository->selectedLevel(), "lvl2");
}

TEST_F(MapClicksTest, NoStartDialogWhileATutorialRunsAndNoneAfterTheLastLevelOfTheGame) {
  played();
  visit();
  dialogs->requests.clear();
  tutorial.tutorialStarted = true;
  // The delay runs out while the tutorial is on. The dialog is then given up rather than kept for
  // later: nothing is pending afterwards.
  run(3.2f);
  EXPECT_TRUE(requested().empty());
  EXPECT_FALSE(helper->startDialogPending());
  tutorial.tutorialStarted = false;
  map->unlockStateAssets();
  map->stop();
  map.reset();

  // Every level of the last existing location (2: levels 9..12) won: no
  // delay, and the level result stays for a later pass.
  Value won = Value::array({});
  for (int n = 1; n <= 12; ++n) won.asArray().push_back(level(n, 3));
  livingPlayer(won, 5,
               Value::map({{"locations", Value::array({Value::map({{"location", Value(1)}}),
                                                        Value::map({{"location", Value(2)}})})}}));
  demoBundle(2);
  repository->levelResult().result(std::string(vantrel::domain::LevelResultDO::WIN_RESULT));
  // Level 12 ends the last location, so there is no opened level to name. This is the state in
  // which no start dialog may be scheduled.
  repository->levelResult().endedLevel(repository->user()->findLevel(12));
  visit(2);
  EXPECT_FALSE(helper->startDialogPending());
  EXPECT_TRUE(repository->levelResult().result().has_value());
}

TEST_F(MapClicksTest, LeavingTheMapDropsTheWaitingStartDialog) {
  played();
  visit();
  ASSERT_TRUE(helper->startDialogPending());
  // Stopping the map must also stop the delay. Left on the clock, it would ask for a start dialog
  // after the map had been left.
  map->unlockStateAssets();
  map->stop();
  EXPECT_FALSE(helper->startDialogPending());
  dialogs->requests.clear();
  run(4);
  EXPECT_TRUE(requested().empty());
}

}  // namespace
}  // namespace maptest

namespace maptest {
namespace {

TEST_F(MapClicksTest, StoriesBonusViewsAndADirectStart) {
  played();
  visit();
  dialogs->requests.clear();
  testsupport::RecordingAnalytics analytics;
  // No story line for the location: nothing, no event.
  map->showStroryOnClick(1);
  EXPECT_TRUE(requested().empty());
  EXPECT_TRUE(analytics.designs.empty());
  // A press on a map screen carries the map's prefix; a location's area its id in three digits.
  vantrel::analytics::CategoryInterface::buttonClickState("Cat:" + vantrel::analytics::M3Analytics::areaLocation(7));
  ASSERT_EQ(analytics.designs.size(), 1u);
  EXPECT_EQ(analytics.designs[0].event, "Interface:Map:Cat:Location_007");
  // The prefix is chosen by the state's id, and an id that is not known gets a prefix of its own
  // instead of none.
  EXPECT_EQ(vantrel::analytics::CategoryInterface::statePrefix("level_state"), "Interface:WhilePlaying:");
  EXPECT_EQ(vantrel::analytics::CategoryInterface::statePrefix("menu"), "Interface:UNKNOWN_STATE:");

  // The view is found by its name, "bonusClick" and the number. The empty answer is not
  // remembered: the same call finds the sprite once it is in the location.
  EXPECT_EQ(map->getBonusStateView(1001), nullptr);
  auto click = std::make_shared<lumen::display::Sprite>();
  click->name("bonusClick1001");
  map->locationContainer()->getLocation()->addChild(click);
  EXPECT_EQ(map->getBonusStateView(1001), click.get());

  std::vector<std::string> asked;
  // The map asks for the next state through an event on itself. This listener only notes the id,
  // so the request can be checked without leaving the map.
  map->addEventListener(vantrel::state::StateEvent::REQUEST_STATE,
                        foundation::events::EventListener::lambda([&](foundation::events::Event& e) {
                          asked.push_back(static_cast<vantrel::state::StateEvent&>(e).stateId());
                        }));
  map->startSelectedLevel();
  EXPECT_TRUE(map->clicksLocked());
  EXPECT_EQ(asked, std::vector<std::string>{"level_state"});
}

}  // namespace
}  // namespace maptest
