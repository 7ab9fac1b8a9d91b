// The title's map: taps on its bonus, story and mailbox areas through the
// display list, the ways off the map after a completed location, the
// delayed firework and the menu behind dialogs.
#include <gtest/gtest.h>

#include "pollek/location/PollekLocationMailBox.h"
#include "pollek/location/PollekLocationUI.h"
#include "pollek/location/factory/PollekLocationFactory.h"
#include "pollek/map/MapVisitFixture.h"
#include "support/RecordingAnalytics.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/StorylineItem.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"
#include "vantrel/state/StateEvent.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"

namespace {

using foundation::Value;
using maptest::json;
using maptest::sprite;
using vantrel::location::LocationManager;

Value image(const std::string& name, float x, float y, float w, float h) {
  return Value::map({{"type", Value("image")}, {"instanceName", Value(name)}, {"textureName", Value("back")},
                     {"x", Value(x)}, {"y", Value(y)}, {"width", Value(w)}, {"height", Value(h)}});
}

// The 80 by 80 face gives the area its size, as an empty sprite has no bounds to tap. An area at
// 100, 300 has its centre at 140, 340 on the location's screen.
Value area(const std::string& name, float x, float y) {
  auto g = sprite(name, x, y);
  g.set("layers", Value::array({image("face", 0, 0, 80, 80)}));
  return g;
}

// State changes are recorded in two places: stateEvents holds the REQUEST_STATE events sent by the
// map, and states->requests holds what the state manager was asked for directly.
struct TitleMap : maptest::MapVisit {
  std::vector<std::string> stateEvents;

  void SetUp() override {
    MapVisit::SetUp();
    // The title's groups: locations 1 and 2 on one screen.
    factory = std::make_shared<pollek::location::factory::PollekLocationFactory>();
    // The mailbox asks the application's dialog manager.
    repository->dialogManager(dialogs);
    // Both fields are static and outlive a test. They are reset here and again in TearDown, so
    // that neither an earlier test nor this one leaves its state to the next.
    pollek::location::PollekLocationMailBox::noTutorInThisSession = false;
    pollek::location::PollekLocationMailBox::_postponedEndedLevel.reset();
    // Location 1 needs 6 stars for its mailbox and its bonus location needs 10. Location 3 has no
    // record, so the group is 1 and 2, and this gives the bundle its name.
    LocationManager::parseLocations(Value::array({
        Value::map({{"location", Value(1)}, {"levelBegin", Value(1)}, {"levelEnd", Value(8)}, {"exist", Value(true)},
                    {"bonusLocation", Value(1001)}, {"mailBox", Value("{\"needStars\":6}")}}),
        Value::map({{"location", Value(2)}, {"levelBegin", Value(9)}, {"levelEnd", Value(12)}, {"exist", Value(true)},
                    {"transition", Value("granny")}}),
        Value::map({{"location", Value(1001)}, {"levelBegin", Value(100001)}, {"levelEnd", Value(100003)},
                    {"exist", Value(true)}, {"isBonus", Value(true)}, {"needStars", Value(10)}}),
    }));
    // The group of locations 1 to 3 (3 is missing): one screen with the
    // bonus area and the mailbox of location 1.
    ui = json(Value::map({{"layers", Value::array({
        image("back", 0, 0, 640, 960),
        sprite("lvl1", 300, 800),
        area("bonusClick1", 100, 300),
        area("storyClick1", 300, 300),
        area("animation_locationAnimMailbox__1", 500, 300),
    })}}));
  }
  // This must equal the path the factory builds for the group, or the visit would look for a
  // bundle under another name.
  static constexpr const char* GROUP = "lumenLocations/location1_2/location1_2.zip";
  // The layout is kept as a member because open() may have to build the bundle from it again for
  // each visit.
  std::string ui;
  void TearDown() override {
    pollek::location::PollekLocationMailBox::noTutorInThisSession = false;
    pollek::location::PollekLocationMailBox::_postponedEndedLevel.reset();
    MapVisit::TearDown();
    repository->dialogManager(nullptr);
  }
  // Levels 1 to "levels" are finished with perLevel stars each, and the next one is added
  // unfinished as the player's current level. So stars(3, 4) gives 12 stars and current level 5,
  // and stars(1, 0) gives no stars and current level 1. By default the player owns location 1.
  void stars(int perLevel, int levels, Value locations = Value::array({Value::map({{"location", Value(1)}})})) {
    Value played = Value::array({});
    for (int n = 1; n <= levels; ++n) played.push(level(n, perLevel));
    played.push(level(levels + 1, 0, false));
    livingPlayer(played, 5, Value::map({{"locations", locations}}));
  }
  maptest::VisitedMap& open() {
    // The last visit's end released the bundle.
    if (!vantrel::loader::AssetManager::getByName(GROUP)) load(GROUP, maptest::bundleBytes(&ui, 4, 4));
    auto& m = visit(1);
    // The listener is added after the visit has begun, so requests sent while the map was opening
    // are not recorded. It sits on the map itself and ends with it.
    m.addEventListener(vantrel::state::StateEvent::REQUEST_STATE,
                       foundation::events::EventListener::lambda([this](foundation::events::Event& e) {
                         stateEvents.push_back(static_cast<vantrel::state::StateEvent&>(e).stateId());
                       }));
    return m;
  }
  // The map gives back its assets and stops before the state manager lets go of it, and the
  // fixture's own reference is dropped last. The returned reference of open() is no longer valid
  // after this.
  void leave() {
    map->unlockStateAssets();
    map->stop();
    states->currentState(nullptr);
    map.reset();
  }
  // The bounds are taken in stage coordinates, so the scale and scroll of the map are already in
  // them and the point can be tapped as it is. A missing object is reported with EXPECT, because
  // ASSERT cannot be used in a function that returns a value.
  foundation::geom::Point centreOf(const std::string& name) {
    auto* ui = map->locationView()->locationMc();
    auto* object = ui ? ui->child(name) : nullptr;
    EXPECT_TRUE(object) << name;
    if (!object) return {};
    const auto b = object->getBounds(&scene.stage());
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
};

TEST_F(TitleMap, TheBonusAreaOpensTheBonusMapWithEnoughStarsOrWhenOwned) {
  struct Case {
    const char* what;
    int perLevel, levels;
    bool owned;
    const char* state;
    const char* dialog;
  };
  // 3 * 4 = 12 stars reach the 10 that are needed. One star does not, and then owning location
  // 1001 decides between the bonus map and the dialog. A null state or dialog means that none may
  // be asked for.
  const Case cases[] = {
      {"enough stars", 3, 4, false, "map_state", nullptr},
      {"too few but owned", 1, 1, true, "map_state", nullptr},
      {"too few", 1, 1, false, nullptr, "NoStarsTemplate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Value locations = Value::array({Value::map({{"location", Value(1)}})});
    if (c.owned) locations.push(Value::map({{"location", Value(1001)}}));
    stars(c.perLevel, c.levels, locations);
    open();
    // Opening the map may ask for windows and states of its own; they are cleared so that what
    // remains comes from the tap.
    dialogs->requests.clear();
    states->requests.clear();
    tap(centreOf("bonusClick1"));
    EXPECT_EQ(states->requests, c.state ? std::vector<std::string>{c.state} : std::vector<std::string>{});
    if (c.dialog) {
      ASSERT_EQ(dialogs->requests.size(), 1u);
      EXPECT_EQ(dialogs->requests[0].name, c.dialog);
      EXPECT_TRUE(dialogs->requests[0].top) << "in front of the queue";
    } else {
      EXPECT_TRUE(requested().empty());
    }
    leave();
  }
}

TEST_F(TitleMap, AMailboxTapAsksForStarsGivesTheRewardOrDoesNothing) {
  // 3 levels with one star give 3 of the 6 stars needed.
  stars(1, 3);
  open();
  auto* ui = map->locationView()->locationMc();
  ASSERT_TRUE(ui->getMailBox(1));
  dialogs->requests.clear();
  tap(centreOf("animation_locationAnimMailbox__1"));
  EXPECT_EQ(requested(), std::vector<std::string>{"PollekMailBoxNoStarsDialog"});

  dialogs->requests.clear();
  // 2 * 3 = 6 stars is exactly the number needed, so reaching it is enough. The player is replaced
  // while the map stays open, which shows that the mailbox looks at the stars when it is tapped.
  stars(2, 3);
  tap(centreOf("animation_locationAnimMailbox__1"));
  EXPECT_TRUE(ui->getMailBox(1)->isEmpty()) << "emptied while the letter flies";
  // The reward dialog comes after the letter's flight, so the clock has to run before it can be
  // seen.
  run(1);
  EXPECT_EQ(requested(), std::vector<std::string>{"PollekMailBoxDialog"});

  // The reward taken: nothing more.
  dialogs->requests.clear();
  stars(2, 3, Value::array({Value::map({{"location", Value(1)}, {"mailboxRewarded", Value(true)}})}));
  tap(centreOf("animation_locationAnimMailbox__1"));
  // The stars still suffice, so it is the reward mark that stops the tap. The clock runs once more
  // to rule out a dialog that comes late.
  run(1);
  EXPECT_TRUE(requested().empty());
}

TEST_F(TitleMap, NamesThatDoNotReadAsTheirAreasAreIgnored) {
  stars(1, 1);
  open();
  dialogs->requests.clear();
  // The names have a letter in place of the number, no number, a letter after the number, a wrong
  // beginning, and again a letter for the number. None of them may be read as a location, not even
  // "1b" as 1.
  for (const char* name : {"bonusClickX", "bonusClick", "storyClick1b", "xlocationAnimMailbox", "locationAnimMailbox__x"}) {
    auto object = std::make_shared<lumen::display::Sprite>();
    object->name(name);
    // These sprites are not on the map's display list, so the click handler is called directly and
    // not through a tap.
    map->processLocationClick(object.get());
  }
  EXPECT_TRUE(requested().empty());
  EXPECT_TRUE(states->requests.empty());
  // A number that reads, on a location without a bonus location, alerts.
  auto two = std::make_shared<lumen::display::Sprite>();
  two->name("bonusClick2");
  map->processLocationClick(two.get());
  EXPECT_EQ(requested(), std::vector<std::string>{"AlertDialog"});
}

TEST_F(TitleMap, ACompletedLocationLeadsToTheGrannyRoomTheNextMapOrLevelOne) {
  struct Case {
    const char* what;
    Value locations;
    int levels;
    std::vector<std::string> events, requests;
    std::string selected;
  };
  // With nine finished levels the current level is 10, in location 2, whose record has a
  // transition. With three it is level 4 of location 1, and with none it is level 1. The first way
  // off is an event of the map, the other two go straight to the state manager.
  const Case cases[] = {
      {"the next location's transition shows the granny room",
       Value::array({Value::map({{"location", Value(1)}}), Value::map({{"location", Value(2)}})}), 9,
       {"granny_state"}, {}, ""},
      {"no transition: the next map", Value::array({Value::map({{"location", Value(1)}})}), 3, {}, {"map_state"}, ""},
      {"the last level is 1: level 1", Value::array({Value::map({{"location", Value(1)}})}), 0, {}, {"level_state"}, "lvl1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stars(3, c.levels, c.locations);
    open();
    stateEvents.clear();
    states->requests.clear();
    // The selection is emptied so that a level chosen in the case before cannot pass for one
    // chosen here; just the last case may set it.
    repository->selectedLevel("");
    map->locationCompleteDialogCloseCallback();
    EXPECT_EQ(stateEvents, c.events);
    EXPECT_EQ(states->requests, c.requests);
    EXPECT_EQ(repository->selectedLevel(), c.selected);
    leave();
  }
}

TEST_F(TitleMap, TheFireworkWaitsASecondAndLeavingCancelsIt) {
  stars(1, 1);
  auto& m = open();
  int done = 0;
  // The callback counts its calls in a local variable, which lives until the end of the test.
  m.fireworkPlay([&] { ++done; }, false);
  EXPECT_TRUE(m.fireworkPending());
  run(0.5f);
  EXPECT_TRUE(m.fireworkPending());
  m.unlockStateAssets();
  m.stop();
  // A second reference keeps the map alive after the fixture lets go of it, so that its pending
  // mark can still be read.
  auto kept = map;
  states->currentState(nullptr);
  map.reset();
  // Two seconds are well past the delay, so a firework that was not cancelled would have called
  // back by now.
  run(2);
  EXPECT_FALSE(kept->fireworkPending());
  EXPECT_EQ(done, 0);
}

TEST_F(TitleMap, TheMenuHidesBehindDialogs) {
  stars(1, 1);
  auto& m = open();
  ASSERT_TRUE(m.mapMenu());
  auto send = [&](const char* type) {
    foundation::events::Event event(type);
    appEvents->dispatchEvent(event);
  };
  // The flag is set before the event is sent, as the map may ask the dialog manager whether a
  // window is open while it handles the event. The same order holds for closing.
  dialogs->windowOpen = true;
  send(vantrel::windows::dialogManager::DialogEvent::OPEN_DIALOG);
  EXPECT_FALSE(m.mapMenu()->visible());
  dialogs->windowOpen = false;
  send(vantrel::windows::dialogManager::DialogEvent::CLOSE_DIALOG);
  EXPECT_TRUE(m.mapMenu()->visible());
}

// A tap on a story area tells that location's story: location 1 only its
// opening item, any other location every item, counted as the location's
// button. Location 5 stands alone in its group (4 and 6 are missing).
TEST_F(TitleMap, AStoryTapTellsTheOpeningOfLocationOneAndAllOfLocationFive) {
  auto story = [](const char* trigger, int level, const char* text) {
    return Value::map({{"trigger", Value(trigger)}, {"level", Value(level)}, {"translationId", Value(text)}});
  };
  // The list holds the records themselves, so it still has them after setGameConfig has emptied
  // the manager. Location 5 is added to it before it is set again.
  LocationManager::LocationList all;
  for (const auto& [id, record] : LocationManager::getAllLocationData()) all.push_back(record);
  // A configuration without location records empties them: the fixture's go back after it.
  repository->setGameConfig(Value::map({{"storyTexts", Value::array({
                                             story("level_start", 1, "s1"),
                                             story("level_complete", 3, "c3"),
                                             story("level_start", 13, "s13"),
                                             story("level_complete", 14, "c14"),
                                             story("level_start", 16, "s16"),
                                         })}}));
  all.push_back(vantrel::domain::LocationData::fromMap(Value::map(
      {{"location", Value(5)}, {"levelBegin", Value(13)}, {"levelEnd", Value(16)}, {"exist", Value(true)}})));
  LocationManager::setLocations(all);
  const std::string five = json(Value::map({{"layers", Value::array({
      image("back", 0, 0, 640, 960),
      sprite("lvl13", 300, 800),
      area("storyClick5", 300, 300),
  })}}));
  struct Case {
    int location;
    std::vector<std::string> told;
    int level;  // the player's last level there
    const char* button;
  };
  // Location 1 covers levels 1 to 8, so "c3" is also its own, yet just "s1" is told. Location 5
  // covers 13 to 16 and tells all three of its items in order. The player's current level is 2;
  // location 5 is not yet played, so its first level, 13, is reported.
  const Case cases[] = {
      {1, {"s1"}, 2, "Interface:Map:Cat:Location_001"},
      {5, {"s13", "c14", "s16"}, 13, "Interface:Map:Cat:Location_005"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    stars(1, 1);
    if (c.location == 1) {
      open();
    } else {
      // Location 5 has its own bundle and layout, which open() does not know, so it is loaded and
      // visited here.
      load("lumenLocations/location5/location5.zip", maptest::bundleBytes(&five, 4, 4));
      visit(5);
    }
    dialogs->requests.clear();
    // The recorder is made after the map has opened and before the tap, so the single event
    // expected below is the tap's. It ends with each round of the loop.
    testsupport::RecordingAnalytics analytics;
    tap(centreOf("storyClick" + std::to_string(c.location)));
    ASSERT_EQ(requested(), std::vector<std::string>{"StorylineDialog"});
    using Storyline = vantrel::windows::dialogManager::dialogWindowParams::StorylineWindowParams;
    const auto record = std::dynamic_pointer_cast<Storyline>(dialogs->requests[0].params);
    ASSERT_TRUE(record);
    std::vector<std::string> told;
    // The items are held as general values; each is read back as a storyline item, and what counts
    // is the order of their texts.
    for (const auto& item : record->items)
      if (auto line = item.as<vantrel::domain::StorylineItem>()) told.push_back(line->text);
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(record->level, c.level);
    EXPECT_EQ(analytics.events(), std::vector<std::string>{c.button});
    leave();
  }
  // The stories are taken out of the shared repository again, so that later tests do not meet
  // them.
  repository->setGameConfig(Value::map({}));
}

}  // namespace
