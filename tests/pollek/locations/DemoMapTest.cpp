// The demo pack's title map: the locations of the demo game configuration
// in their groups and bundles, the resources each asks for, the elements of
// the drawn group bundles, and what the screen does with bad input.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/misc/JsonCodec.h"
#include "pollek/location/PollekLocationContainer.h"
#include "pollek/location/PollekLocationRoadPoint.h"
#include "pollek/location/PollekLocationUI.h"
#include "pollek/location/factory/PollekLocationFactory.h"
#include "pollek/map/MapFixture.h"
#include "vantrel/domain/SpeakData.h"
#include "vantrel/location/LocationConfiguration.h"
#include "vantrel/ui/components/scroll/UIScrollController.h"

namespace {

namespace fs = std::filesystem;
using foundation::Value;
using pollek::location::PollekLocationUI;
using pollek::location::factory::PollekLocationFactory;
using vantrel::location::LocationManager;

Value demoConfig() {
  return vantrel::misc::JsonCodec::jsonDecode(
      maptest::readFile(fs::path(M3_SOURCE_DIR) / "content" / "commands" / "config.game.json"))["response"];
}

std::string bundlePath(const std::string& key) { return "lumenLocations/location" + key + "/location" + key + ".zip"; }

// The resources of one location without its dishes, in their order.
std::vector<std::string> pictures(int id) {
  const std::string n = std::to_string(id);
  return {"locations/locationPosters/location_icon_" + n + ".png", "locations/avatar/round_avatar_" + n + ".png",
          "locations/locationComplete/location_complete_" + n + ".jpg", "locations_zip/location_" + n + ".zip"};
}

struct DemoMap : maptest::MapScene {
  PollekLocationFactory factory;
  Value config;

  void SetUp() override {
    MapScene::SetUp();
    config = demoConfig();
    LocationManager::parseLocations(config["locations"]);
  }

  std::shared_ptr<pollek::location::PollekLocation> demoView(const std::vector<int>& ids) {
    std::string key;
    for (int id : ids) key += (key.empty() ? "" : "_") + std::to_string(id);
    const std::string path = bundlePath(key);
    auto library = vantrel::loader::AssetManager::getByName(path);
    if (!library) library = load(path, maptest::readFile(fs::path(M3_TEST_CONTENT_DIR) / path));
    return view(library, ids);
  }
  static PollekLocationUI* screen(const std::shared_ptr<pollek::location::PollekLocation>& v) {
    return dynamic_cast<PollekLocationUI*>(v->locationMc());
  }
};

TEST_F(DemoMap, EachLocationHasItsGroupBundleResourcesAndScreenElements) {
  const auto dishes = [](std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* n : names) out.push_back(std::string("locations/dishs/dish_") + n + ".png");
    return out;
  };
  struct Case {
    int location;
    std::vector<int> group;
    std::string path;
    // Per member of the group: the dishes of its speech.
    std::vector<std::vector<std::string>> dishes;
    std::vector<int> mailboxes;  // the members whose mailbox needs stars
    std::vector<int> bonusAreas;
  };
  const Case cases[] = {
      {1, {1, 2, 3}, "lumenLocations/location1_2_3/location1_2_3.zip", {dishes({"1", "2"}), dishes({"3"}), {}},
       {2, 3}, {1}},
      {5, {4, 5, 6}, "lumenLocations/location4_5_6/location4_5_6.zip", {{}, {}, {}}, {4, 5, 6}, {}},
      {1001, {1001}, "lumenLocations/location1001/location1001.zip", {{}}, {}, {}},
  };
  const auto speak = std::make_shared<vantrel::domain::SpeakConfig>(config["actorSpeech"]);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    const auto group = factory.getLocationGroupForLocationId(c.location);
    std::vector<int> ids;
    for (const auto& r : group) ids.push_back(r ? r->location : -1);
    ASSERT_EQ(ids, c.group);
    // The bundle path, and the pictures, level pack and dishes in that order.
    auto conf = std::make_shared<vantrel::location::LocationConfiguration>();
    conf->lumenPath = factory.getLocationsConfig(group)->lumenPath;
    EXPECT_EQ(conf->lumenPath, c.path);
    factory.addLocationResources(group, conf, Value(speak));
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < c.group.size(); ++i) {
      for (const auto& p : pictures(c.group[i])) expected.push_back(p);
      expected.insert(expected.end(), c.dishes[i].begin(), c.dishes[i].end());
    }
    EXPECT_EQ(conf->locationResources, expected);
    ASSERT_TRUE(fs::exists(fs::path(M3_TEST_CONTENT_DIR) / c.path)) << "the pack draws the bundle";

    // The drawn bundle: a level holder for every level of the group.
    auto v = demoView(c.group);
    auto* s = screen(v);
    ASSERT_TRUE(s);
    for (const auto& record : group)
      for (int level = record->levelBegin; level <= record->levelEnd; ++level)
        EXPECT_TRUE(s->child("lvl" + std::to_string(level))) << level;
    if (c.location > 1000) continue;  // the bonus location's screen is the engine's
    EXPECT_EQ(s->parallaxes().size(), c.group.size()) << "a row of hills per location";
    EXPECT_TRUE(s->onClock());
    for (int id : c.group) {
      const std::string n = std::to_string(id);
      EXPECT_TRUE(s->getContainerForBonusUI(id)) << id;
      auto* story = dynamic_cast<lumen::display::DisplayObjectContainer*>(s->child("storyClick" + n));
      ASSERT_TRUE(story) << id;
      EXPECT_TRUE(story->touchGroup) << id;
      const bool mailbox = std::count(c.mailboxes.begin(), c.mailboxes.end(), id) > 0;
      EXPECT_EQ(s->getMailBox(id) != nullptr, mailbox) << id;
      EXPECT_EQ(s->child("animation_locationAnimMailbox__" + n)->visible(), mailbox) << id;
      const bool bonus = std::count(c.bonusAreas.begin(), c.bonusAreas.end(), id) > 0;
      auto* area = dynamic_cast<lumen::display::DisplayObjectContainer*>(s->child("bonusClick" + n));
      EXPECT_EQ(area != nullptr && area->touchGroup, bonus) << id;
    }
    // The first mailbox of the group is the tutorial's.
    EXPECT_EQ(s->getFirstMailBox(), s->getMailBox(c.mailboxes.front()));
    for (const char* back : {"back", "Container_back1", "Container_back2", "Container_back3"})
      EXPECT_TRUE(s->child(back)) << back;
    s->dispose();
  }
}

// The demo group on a phone: it covers the portrait screen by its width,
// so the map does not scroll sideways and the hills stay put; at the ends
// of a sideways scroll they slide by what they are wider than the ground.
TEST_F(DemoMap, TheGroupsHillsFollowTheSidewaysScrollToBothEnds) {
  if (!repository->eventDispatcher())
    repository->eventDispatcher(std::make_shared<foundation::events::EventDispatcher>());
  auto v = demoView({1, 2, 3});
  auto* s = screen(v);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->parallaxes().size(), 3u);
  struct AtEnd : vantrel::ui::components::scroll::UIScrollController {
    foundation::geom::Point at;
    const foundation::geom::Point& percentPosition() override { return at; }
  };
  auto scroll = std::make_shared<AtEnd>();
  s->setScrollController(scroll.get());
  for (float p : {0.f, 1.f}) {
    scroll->at = {p, 0};
    s->advanceTime(0);
    for (std::size_t i = 0; i < s->parallaxes().size(); ++i) {
      EXPECT_FLOAT_EQ(s->parallaxesWidths()[i], 760) << i;
      EXPECT_FLOAT_EQ(s->parallaxes()[i]->x(), -120 * p) << p;
    }
  }
  s->setScrollController(nullptr);

  repository->stageWidth(720);
  repository->stageHeight(1280);
  repository->isPortrait(true);
  auto container = std::make_shared<pollek::location::PollekLocationContainer>();
  container->setLocation(std::static_pointer_cast<vantrel::lumen::location::LocationUI>(
      v->locationMc()->sharedFromThis<lumen::display::DisplayObject>()));
  // 1600 + 1280 + 1600 high and 168 of room: the width decides.
  EXPECT_FLOAT_EQ(s->getHeight(), 4480);
  EXPECT_NEAR(container->scaleX(), 720.f / 640, 1e-5);
  s->advanceTime(0);
  for (auto* layer : s->parallaxes()) EXPECT_FLOAT_EQ(layer->x(), 0);

  container->dispose();
}

// A picture the bundle lacks shows the placeholder and says so; the screen
// is built all the same.
TEST_F(DemoMap, AMissingPictureFallsBackToThePlaceholder) {
  const auto image = [](const std::string& name, const std::string& texture) {
    return Value::map({{"type", Value("image")}, {"instanceName", Value(name)}, {"textureName", Value(texture)},
                       {"width", Value(40)}, {"height", Value(40)}});
  };
  const std::string ui = maptest::json(Value::map({{"layers", Value::array({
      image("back", "back"), image("tree", "nothing"), image("Container_back3", "back3"), maptest::sprite("lvl1", 10, 10),
  })}}));
  const auto mark = scene.logMark();
  auto v = view(load("case/missing", maptest::bundleBytes(&ui, 4, 4)), {1, 2, 3});
  auto* s = screen(v);
  ASSERT_TRUE(s);
  EXPECT_TRUE(scene.logged(mark, "No texture nothing in gui atlas"));
  // The ground strips come from the bundle too: this one has none.
  EXPECT_TRUE(scene.logged(mark, "No texture back3 in gui atlas"));
  EXPECT_FALSE(scene.logged(mark, "No texture back in gui atlas"));
  EXPECT_TRUE(s->child("tree"));
  EXPECT_TRUE(s->child("lvl1"));
  v->locationMc()->dispose();
}

// An event whose label the pack lacks shows the regular chest at its stage.
TEST_F(DemoMap, AnEventWithoutItsOwnLabelShowsTheRegularChest) {
  auto v = demoView({1, 2, 3});
  auto holder = std::static_pointer_cast<lumen::display::Sprite>(
      v->locationMc()->child("lvl12")->sharedFromThis<lumen::display::DisplayObject>());
  v->initLevelEventHolder(*holder, 2, "Unknown");
  std::shared_ptr<vantrel::lumen::location::LocationRoadPoint> label;
  for (const auto& point : v->levelPoints())
    if (point->name() == "event_lvl12") label = point;
  ASSERT_TRUE(label);
  EXPECT_TRUE(std::dynamic_pointer_cast<pollek::location::PollekEventRoadPoint>(label));
  // Only the regular chest has the stages.
  EXPECT_EQ(label->lastAnimationPlayed(), "EventChestStage_2");
  v->locationMc()->dispose();
}

}  // namespace
