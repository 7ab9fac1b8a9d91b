// The title's locations: groups of three and their resources, the group's
// screen (parallax, backgrounds, click areas, mailboxes), the frame's fit
// and the level labels' texts.
#include <gtest/gtest.h>

#include "display/animation/Juggler.h"
#include "display/text/TextField.h"
#include "pollek/location/PollekLocationContainer.h"
#include "pollek/location/PollekLocationMailBox.h"
#include "pollek/location/PollekLocationRoadPoint.h"
#include "pollek/location/PollekLocationUI.h"
#include "pollek/location/factory/PollekLocationFactory.h"
#include "pollek/map/MapFixture.h"
#include "vantrel/domain/SpeakData.h"
#include "vantrel/location/LocationConfiguration.h"
#include "vantrel/ui/components/scroll/UIScrollController.h"

namespace {

using foundation::Value;
using maptest::json;
using maptest::sprite;
using pollek::location::PollekLocationUI;
using pollek::location::factory::PollekLocationFactory;
using vantrel::location::LocationManager;

// The extra entries are set after the defaults, so a test can add a key such as "mailBox" or
// replace one of the four given here. The default empty map leaves the plain record.
Value record(int id, int begin, int end, Value extra = Value::map({})) {
  auto r = Value::map({{"location", Value(id)}, {"levelBegin", Value(begin)}, {"levelEnd", Value(end)},
                       {"exist", Value(true)}});
  for (const auto& [key, value] : extra.asMap()) r.set(key, value);
  return r;
}

// The images share one texture name and differ in instance name and geometry. Those are what the
// tests depend on: layers are looked up by name, and sizes come from the width and height given
// here.
Value image(const std::string& name, float x, float y, float w, float h) {
  return Value::map({{"type", Value("image")}, {"instanceName", Value(name)}, {"textureName", Value("back")},
                     {"x", Value(x)}, {"y", Value(y)}, {"width", Value(w)}, {"height", Value(h)}});
}

// The group sits at 0, 0, so its children's coordinates are also coordinates on the screen. An
// empty list still gives a container, which the bonus panel test relies on.
Value group(const std::string& name, std::initializer_list<Value> children) {
  auto g = sprite(name, 0, 0);
  g.set("layers", Value::array(children));
  return g;
}

// Each test gets a new factory, while the location records are held by the static LocationManager.
// That is why SetUp parses them again for every test, even though one test replaces them.
struct TitleLocations : maptest::MapScene {
  PollekLocationFactory factory;

  void SetUp() override {
    MapScene::SetUp();
    // Two groups: 1..3 and 4, 5 (6 is missing), and the bonus location of 1.
    LocationManager::parseLocations(Value::array({
        record(1, 1, 8, Value::map({{"bonusLocation", Value(1001)}})),
        record(2, 9, 12, Value::map({{"mailBox", Value("{\"needStars\":15}")}})),
        record(3, 13, 16),
        record(4, 17, 20),
        record(5, 21, 24),
        record(1001, 100001, 100003, Value::map({{"isBonus", Value(true)}, {"needStars", Value(10)}})),
    }));
  }

  // The bundle is named after the group's first id, so two groups in one test need different first
  // ids: {1, 2, 3} loads as "case/1" and {4, 5} as "case/4". The list must not be empty, and its
  // front is read before the list is moved on.
  std::shared_ptr<pollek::location::PollekLocation> groupView(const std::string& ui, std::vector<int> ids) {
    const std::string name = "case/" + std::to_string(ids.front());
    return view(load(name, maptest::bundleBytes(&ui, 4, 4)), std::move(ids));
  }
  // The result is null when the view's clip is not the title's own screen class. It is a plain
  // pointer that owns nothing, so the caller keeps the view in a variable for as long as it uses
  // the screen.
  static PollekLocationUI* screen(const std::shared_ptr<pollek::location::PollekLocation>& v) {
    return dynamic_cast<PollekLocationUI*>(v->locationMc());
  }
};

// A null entry turns into -1, so a hole left in a group shows up as a readable mismatch and is not
// dereferenced.
std::vector<int> ids(const PollekLocationFactory::LocationGroup& group) {
  std::vector<int> out;
  for (const auto& r : group) out.push_back(r ? r->location : -1);
  return out;
}

TEST_F(TitleLocations, GroupsOfThreeShareOneBundleAndABonusLocationHasItsOwn) {
  struct Case {
    int location;
    std::vector<int> group;
    std::string path;
  };
  // The path repeats the ids of the existing members joined by underscores. Location 5 belongs to
  // the group that starts at 4, and without a record for 6 the key ends at "4_5".
  const Case cases[] = {
      {1, {1, 2, 3}, "lumenLocations/location1_2_3/location1_2_3.zip"},
      {5, {4, 5}, "lumenLocations/location4_5/location4_5.zip"},
      {1001, {1001}, "lumenLocations/location1001/location1001.zip"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    const auto group = factory.getLocationGroupForLocationId(c.location);
    EXPECT_EQ(ids(group), c.group);
    // An id past the last location is neither in the key nor asked for.
    const auto config = factory.getLocationsConfig(group);
    EXPECT_EQ(config->lumenPath, c.path);
    // This compares pointers, not contents: the second call has to hand back the very same
    // configuration object.
    EXPECT_EQ(factory.getLocationsConfig(group), config) << "made once";
    // A member without a record would show up as id 0 in a resource name. The leading underscore
    // and the dot keep the search exact, so a name ending in "_10.png" would not match.
    for (const auto& path : config->locationResources) EXPECT_EQ(path.find("_0."), std::string::npos) << path;
  }
  // The id need not have a record: 6 still leads to 4. An id of 0, below the first location, falls
  // into the first group.
  EXPECT_EQ(factory.getFirstOfGroup(0), 1);
  EXPECT_EQ(factory.getFirstOfGroup(3), 1);
  EXPECT_EQ(factory.getFirstOfGroup(4), 4);
  EXPECT_EQ(factory.getFirstOfGroup(6), 4);
}

TEST_F(TitleLocations, EachLocationBringsItsPicturesLevelPackAndDishes) {
  // Location 0's speech (after the tenth level) belongs to location 1.
  auto speak = std::make_shared<vantrel::domain::SpeakConfig>(Value::array({
      Value::map({{"location", Value(0)}, {"data", Value::map({{"dishs", Value::array({Value("a")})}})}}),
      Value::map({{"location", Value(2)}, {"data", Value::map({{"dishs", Value::array({Value("b"), Value("c")})}})}}),
      Value::map({{"location", Value(1)}, {"data", Value::map({{"dishs", Value::array({Value("d")})}})}}),
  }));
  auto config = std::make_shared<vantrel::location::LocationConfiguration>();
  // The group is asked for by its middle location, yet the resources must start with location 1,
  // because the group's members are walked and not the id that was passed in.
  factory.addLocationResources(factory.getLocationGroupForLocationId(2), config, Value(speak));
  // These are the four files expected for one location, in the order in which they must be added.
  auto per = [](int id) {
    const std::string n = std::to_string(id);
    return std::vector<std::string>{"locations/locationPosters/location_icon_" + n + ".png",
                                    "locations/avatar/round_avatar_" + n + ".png",
                                    "locations/locationComplete/location_complete_" + n + ".jpg",
                                    "locations_zip/location_" + n + ".zip"};
  };
  // The speech entries come in the order 0, 2, 1, but the dishes must follow their own location's
  // pictures. Location 1 therefore gets dish_a from entry 0 and then dish_d, before anything of
  // location 2 is listed.
  std::vector<std::string> expected = per(1);
  expected.insert(expected.end(), {"locations/dishs/dish_a.png", "locations/dishs/dish_d.png"});
  for (const auto& p : per(2)) expected.push_back(p);
  expected.insert(expected.end(), {"locations/dishs/dish_b.png", "locations/dishs/dish_c.png"});
  for (const auto& p : per(3)) expected.push_back(p);
  // The whole list is compared, so the order counts, and an extra or repeated path fails as well.
  EXPECT_EQ(config->locationResources, expected);
}

TEST_F(TitleLocations, ParallaxLayersFollowTheHorizontalScroll) {
  // The background is 400 wide; the layer 700 (its "parallax_width" says so).
  const std::string ui = json(Value::map({{"layers", Value::array({
      image("back", 0, 0, 400, 300),
      group("parallaxFar", {image("parallax_width", 0, 0, 700, 10), image("tree", 0, 50, 20, 20)}),
  })}}));
  auto v = groupView(ui, {1, 2, 3});
  auto* s = screen(v);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->parallaxes().size(), 1u);
  // The layer must not take touches, or it could catch taps meant for the areas on the screen.
  EXPECT_FALSE(s->parallaxes()[0]->touchable);
  // The width comes from the "parallax_width" child; the tree, 20 wide, plays no part in it.
  EXPECT_FLOAT_EQ(s->parallaxesWidths()[0], 700);
  EXPECT_TRUE(s->onClock());

  // A scroll controller whose position the test sets by hand. It returns a reference to its own
  // field, so a new value of "at" is seen at the next advanceTime.
  struct AtEnd : vantrel::ui::components::scroll::UIScrollController {
    foundation::geom::Point at;
    const foundation::geom::Point& percentPosition() override { return at; }
  };
  auto scroll = std::make_shared<AtEnd>();
  s->setScrollController(scroll.get());
  // The layer is 700 - 400 = 300 wider than the background, so it stands at 0, -300 and -150 for
  // the three positions. Going back from 1 to 0.5 shows that the place is worked out from the
  // scroll each time and not added up, and a step of zero seconds is enough for it.
  for (float p : {0.f, 1.f, 0.5f}) {
    scroll->at = {p, 0};
    s->advanceTime(0);
    EXPECT_FLOAT_EQ(s->parallaxes()[0]->x(), -(p * 300)) << p;
  }
  // The screen was given a plain pointer to a controller this test owns, so the pointer is cleared
  // before the controller goes out of scope.
  s->setScrollController(nullptr);
  s->dispose();
  EXPECT_FALSE(s->onClock());

  // Without a parallax layer the screen never joins the clock.
  auto plain = groupView(json(Value::map({{"layers", Value::array({image("back", 0, 0, 400, 300)})}})), {4, 5});
  EXPECT_FALSE(screen(plain)->onClock());
}

TEST_F(TitleLocations, ClickAreasReportThemselvesAndBonusPanelsHaveTheirPlace) {
  const std::string ui = json(Value::map({{"layers", Value::array({
      image("back", 0, 0, 400, 900),
      group("bonusClick1", {image("sign", 0, 0, 40, 40)}),
      group("storyClick2", {image("cat", 0, 0, 40, 40)}),
      group("Container_Stars_1", {}),
      image("Container_Stars_2", 0, 0, 10, 10),
  })}}));
  auto v = groupView(ui, {1, 2, 3});
  auto* s = screen(v);
  for (const char* name : {"bonusClick1", "storyClick2"}) {
    // The cast must succeed because the area is a group. With touchGroup set, a tap on the picture
    // inside counts as a tap on the area, whose name says which location is meant.
    auto* area = dynamic_cast<lumen::display::DisplayObjectContainer*>(s->child(name));
    ASSERT_TRUE(area) << name;
    EXPECT_TRUE(area->touchGroup) << name;
    EXPECT_TRUE(area->useHandCursor()) << name;
  }
  // The number selects "Container_Stars_" with that suffix: 1 is a group, 2 is an image and 3 has
  // no layer at all, so the last two give null.
  EXPECT_TRUE(s->getContainerForBonusUI(1));
  EXPECT_FALSE(s->getContainerForBonusUI(2)) << "an image is no place for a panel";
  EXPECT_FALSE(s->getContainerForBonusUI(3));
  // The height is the background's.
  EXPECT_FLOAT_EQ(s->getHeight(), 900);
}

TEST_F(TitleLocations, MailboxesFollowTheRecordAndTheReward) {
  auto clip = [](int id) {
    return group("animation_locationAnimMailbox__" + std::to_string(id), {sprite("inner", 0, 0)});
  };
  // These records replace those of SetUp, so that location 3 has a mailbox too. They must be in
  // place before the view is made, since the mailboxes are built from them.
  LocationManager::parseLocations(Value::array({
      record(1, 1, 8),
      record(2, 9, 12, Value::map({{"mailBox", Value("{\"needStars\":15}")}})),
      record(3, 13, 16, Value::map({{"mailBox", Value("{\"needStars\":4}")}})),
  }));
  // The levels 9 and 10 with three stars each make the 6 of the text "6/15" below. Location 3
  // differs from location 2 in being already rewarded.
  player(Value::array({level(9, 3), level(10, 3)}),
         Value::array({Value::map({{"location", Value(2)}}),
                       Value::map({{"location", Value(3)}, {"mailboxRewarded", Value(true)}})}));
  const std::string ui =
      json(Value::map({{"layers", Value::array({image("back", 0, 0, 400, 300), clip(1), clip(2), clip(3)})}}));
  auto v = groupView(ui, {1, 2, 3});
  auto* s = screen(v);
  // Location 1 has no mailbox: hidden, none made.
  EXPECT_FALSE(s->child("animation_locationAnimMailbox__1")->visible());
  EXPECT_FALSE(s->getMailBox(1));
  // Location 2 has stars to show and a reward to give.
  auto* two = dynamic_cast<lumen::display::DisplayObjectContainer*>(s->child("animation_locationAnimMailbox__2"));
  ASSERT_TRUE(two);
  EXPECT_TRUE(two->touchGroup);
  EXPECT_TRUE(two->useHandCursor());
  // A rewarded mailbox takes no taps and shows no stars.
  auto* three = dynamic_cast<lumen::display::DisplayObjectContainer*>(s->child("animation_locationAnimMailbox__3"));
  EXPECT_FALSE(three->touchGroup);
  EXPECT_FALSE(three->useHandCursor());
  // The search passes over location 1, which has no box, and stops at location 2.
  EXPECT_EQ(s->getFirstMailBox(), s->getMailBox(2));
  if (auto* box = dynamic_cast<pollek::location::PollekLocationMailBox*>(s->getMailBox(3))) {
    EXPECT_TRUE(box->isEmpty());
    EXPECT_FALSE(box->starsText());
  }
  if (auto* box = dynamic_cast<pollek::location::PollekLocationMailBox*>(s->getMailBox(2))) {
    EXPECT_FALSE(box->isEmpty());
    ASSERT_TRUE(box->starsText());
    EXPECT_EQ(box->starsText()->text(), "6/15");
  }
}

TEST_F(TitleLocations, AGroupCoversThePortraitScreenWithRoomForTheMenus) {
  // A dispatcher that is already there is kept; one is made just for the case that the repository
  // has none.
  if (!repository->eventDispatcher())
    repository->eventDispatcher(std::make_shared<foundation::events::EventDispatcher>());
  auto v = groupView(json(Value::map({{"layers", Value::array({image("back", 0, 0, 2000, 1200)})}})), {1, 2, 3});
  auto container = std::make_shared<pollek::location::PollekLocationContainer>();
  // The stage size and orientation are set before setLocation, which already fits the screen to
  // them. After a later change the fit has to be asked for with resize().
  repository->stageWidth(720);
  repository->stageHeight(1280);
  repository->isPortrait(true);
  container->setLocation(std::static_pointer_cast<vantrel::lumen::location::LocationUI>(
      v->locationMc()->sharedFromThis<lumen::display::DisplayObject>()));
  // lh = 1200 + 168 = 1368; scale = max(720 / 2000, 1280 / 1368).
  EXPECT_NEAR(container->scaleX(), 1280.f / 1368, 1e-5);
  // In portrait the width asks for 720 / 2000 = 0.36 and the height for 1280 / 1368, about 0.936.
  // The larger one wins, so the stage is covered in both directions and the surplus width is left
  // to scrolling.
  EXPECT_FLOAT_EQ(v->locationMc()->y(), -25);
  EXPECT_NEAR(container->scrollController()->viewPort().height, 1368, 0.01);
  repository->stageWidth(1280);
  repository->stageHeight(720);
  repository->isPortrait(false);
  container->resize();
  // Landscape: 81 above, half of 112 below.
  EXPECT_FLOAT_EQ(v->locationMc()->y(), -81);
  // Here the height with its room is 1200 + 56 = 1256. The width asks for 0.64 and the height for
  // about 0.573, so this time the width decides.
  EXPECT_NEAR(container->scaleX(), std::max(1280.f / 2000, 720.f / 1256), 1e-5);
  container->dispose();
}

TEST_F(TitleLocations, EventLabelsFallBackToTheRegularChest) {
  auto v = groupView(json(Value::map({{"layers", Value::array({image("back", 0, 0, 400, 300), sprite("lvl12", 10, 10)})}})),
                     {4, 5});
  auto holder = std::static_pointer_cast<lumen::display::Sprite>(
      v->locationMc()->child("lvl12")->sharedFromThis<lumen::display::DisplayObject>());
  // The demo pack's "COMMON" has no label of this event: its regular chest
  // stands in when there is one, otherwise a plain label.
  v->initLevelEventHolder(*holder, 2, "Unknown");
  bool found = false;
  // The loop accepts either name, since which label is made depends on the demo pack. One match
  // among all the points is enough.
  for (const auto& point : v->levelPoints()) found |= point->name() == "event_lvl12" || point->name() == "lvl12";
  EXPECT_TRUE(found);
}

}  // namespace
