// The stars of a won level: they pop in one after another at the level's
// point (timed on the tween clock, turned near the left edge), then one
// flies to the bonus location panel, whose count waits for it; when no
// flight is due, when the picture is missing, and when the map goes away
// in the middle.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "display/text/TextField.h"
#include "pollek/map/MapVisitFixture.h"
#include "support/DemoFonts.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/map/StarsFromLevelToBonusLayer.h"
#include "vantrel/ui/map/StarsToLevelLayer.h"
#include "vantrel/ui/map/UIBonusLocationPanels.h"

namespace maptest {
namespace {

using vantrel::ui::map::StarsFromLevelToBonusLayer;
using vantrel::ui::map::StarsToLevelLayer;

// Layers whose star armature is missing from the library.
class NoStarToLevel : public StarsToLevelLayer {
 public:
  using StarsToLevelLayer::StarsToLevelLayer;

 protected:
  // The null star sends playStarsAnimation() down its path for missing art without the need for a
  // damaged library.
  std::shared_ptr<vantrel::loader::RigAnimationClip> createStar() const override { return nullptr; }
};
class NoStarToBonus : public StarsFromLevelToBonusLayer {
 public:
  using StarsFromLevelToBonusLayer::StarsFromLevelToBonusLayer;

 protected:
  std::shared_ptr<vantrel::loader::RigAnimationClip> createStar() const override { return nullptr; }
};

// The layers get the address of the one result, which won() rewrites in place, and the completions
// of all layers in a test add up in one counter. Expected counts are therefore running totals, not
// counts per layer.
struct StarFlightsTest : MapVisit {
  vantrel::domain::LevelResultDO result;
  std::shared_ptr<lumen::display::Sprite> ui = std::make_shared<lumen::display::Sprite>();
  // Made by the first call of view() and then shared by all layers of the test, so they look for
  // level points in the same location.
  std::shared_ptr<pollek::location::PollekLocation> location;
  int completions = 0;
  // Seconds played through frames() only; frames played directly on the scene, such as those in
  // SetUp, are not counted.
  float clock = 0;

  void SetUp() override {
    MapVisit::SetUp();
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<testsupport::DemoFonts>());
    const auto pack = [](const char* name) { return testsupport::packFile(M3_TEST_CONTENT_DIR, name); };
    // The template manager keeps a library for the run.
    if (!vantrel::ui::UITemplateManager::getInstance()->hasLib("lumenLibs/gameFieldUI.zip")) {
      vantrel::loader::resourceDecoders::UITemplateDecoder templates;
      templates.decode(Value(pack("lumenLibs/gameFieldUI.zip")), "lumenLibs/gameFieldUI.zip");
    }
    vantrel::loader::resourceDecoders::FontsDecoder fonts;
    fonts.decode(Value(pack("lumenLibs/fonts.zip")), "lumenLibs/fonts.zip");
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(Value(pack("lumenLibs/uiAtlas.zip")), "UI_ATLAS");
    for (int i = 0; i < 20; ++i) {
      auto atlas = vantrel::loader::AssetManager::getByName("UI_ATLAS");
      if (atlas && atlas->isReady()) break;
      scene.frame();
    }
    // Location 1 (levels 1..8) with a bonus location that needs 6 stars.
    vantrel::location::LocationManager::parseLocations(Value::array({
        Value::map({{"location", Value(1)}, {"levelBegin", Value(1)}, {"levelEnd", Value(8)}, {"exist", Value(true)},
                    {"bonusLocation", Value(1001)}}),
        Value::map({{"location", Value(1001)}, {"levelBegin", Value(100001)}, {"levelEnd", Value(100003)},
                    {"exist", Value(true)}, {"isBonus", Value(true)}, {"needStars", Value(6)}}),
    }));
    scene.root->addChild(ui);
  }
  void TearDown() override {
    // Only tests that called view() have a location. It goes before the base TearDown takes the
    // scene down.
    if (location) location->destroy();
    location.reset();
    ui->removeFromParent();
    ui->dispose();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
    MapVisit::TearDown();
  }
  // The player has these stars on levels 1..; the last level played was won
  // with `stars` after `before`.
  void won(std::vector<int> stars, int before, bool bonusOwned = false, bool openedNow = false) {
    // Position i stands for level i + 1, and the last entry is the level just won. won({3, 2}, 0)
    // means level 1 with 3 stars and level 2 raised from 0 to 2: 5 stars now, 3 before the win.
    Value levels = Value::array({});
    for (std::size_t i = 0; i < stars.size(); ++i) levels.asArray().push_back(level(static_cast<int>(i) + 1, stars[i]));
    Value opened = Value::array({Value::map({{"location", Value(1)}})});
    if (bonusOwned) opened.asArray().push_back(Value::map({{"location", Value(1001)}}));
    livingPlayer(levels, 5, Value::map({{"locations", opened}}));
    // One result serves several cases, so what the last case left is cleared before the new values
    // go in.
    result.clean();
    result.result(std::string(vantrel::domain::LevelResultDO::WIN_RESULT));
    // Looked up after livingPlayer() has parsed the levels, since the record comes from that
    // player; the number of entries is also the number of the last level.
    result.endedLevel(repository->user()->findLevel(static_cast<int>(stars.size())));
    result.previousStar(before);
    result.bonusLocationOpened = openedNow;
  }
  pollek::location::PollekLocation& view() {
    if (!location)
      location = MapScene::view(vantrel::loader::AssetManager::getByName("lumenLocations/location1/location1.zip"));
    return *location;
  }
  // Frames of 1/60 s on the tween clock.
  void frames(float seconds) {
    // The small allowance keeps rounding from adding a frame: frames(1.f / 60) plays exactly one,
    // as the second pass would start at about 0.0167, above the limit of 0.0166.
    for (float t = 0; t < seconds - 1e-4f; t += 1.f / 60) {
      scene.frame(1.0 / 60);
      clock += 1.f / 60;
    }
  }
  std::function<void()> counting() {
    return [this] { ++completions; };
  }
};

TEST_F(StarFlightsTest, TwoNewStarsPopInHalfASecondApartAndEndAfterTwoSeconds) {
  won({3, 2}, 0);
  auto layer = StarsToLevelLayer::create(&result, ui.get(), &view());
  ASSERT_TRUE(layer->isNeedShowStars());
  EXPECT_EQ(layer->parent(), ui.get());
  EXPECT_FLOAT_EQ(layer->scaleX(), 0.5f);
  layer->playStarsAnimation(counting());
  std::vector<float> starsAt;
  float doneAt = -1;
  int stars = 0;
  // Plays single frames to find the moment of each change. The limit of 3 s ends the loop if the
  // completion never comes; doneAt then stays at -1 and fails the check below.
  while (clock < 3 && doneAt < 0) {
    frames(1.f / 60);
    // Only a growing number of children is noted, so removing the stars at the end adds no time.
    // The clock is read after the frame, so a star present from the start is noted at about 0.017,
    // within the tolerance of 0.02.
    if (layer->numChildren() > stars) starsAt.push_back(clock);
    stars = layer->numChildren();
    if (completions && doneAt < 0) doneAt = clock;
  }
  ASSERT_EQ(starsAt.size(), 2u);
  EXPECT_NEAR(starsAt[0], 0, 0.02);
  EXPECT_NEAR(starsAt[1], 0.5, 0.02);
  EXPECT_NEAR(doneAt, 2.0, 0.02);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(layer->numChildren(), 0) << "the stars are gone at the end";
  layer->dispose();
}

TEST_F(StarFlightsTest, StarsLeftOfX250AreTurnedAndFollowTheLevelOnResize) {
  won({3}, 0);
  auto layer = StarsToLevelLayer::create(&result, ui.get(), &view());
  layer->playStarsAnimation(counting());
  const float x = layer->x();
  // The two places stand on either side of the limit: 249 is turned, 250 is not.
  for (auto [placed, rotation] : {std::pair{249.f, -75.f}, {250.f, 0.f}}) {
    SCOPED_TRACE(placed);
    // Moving the parent moves the level's point within it. With the layer at 400 and a wanted
    // place of 249, the parent goes to 151 and the point is at 400 - 151 = 249.
    ui->x(x - placed);
    foundation::events::Event resized(vantrel::app::GameResizer::GAME_RESIZE_EVENT);
    // The layer takes up its new place when this event arrives; moving the parent alone does not
    // tell it.
    vantrel::app::Repository::getInstance()->resizer()->dispatchEvent(resized);
    EXPECT_NEAR(layer->x(), placed, 0.01);
    // The rotation is kept in radians, so it is converted first: -75 degrees is about -1.309.
    EXPECT_NEAR(layer->rotation() * 180 / std::numbers::pi, rotation, 0.01);
  }
  layer->dispose();
}

TEST_F(StarFlightsTest, WhenTheStarFliesToTheBonusPanel) {
  struct Case {
    const char* what;
    std::vector<int> stars;
    int before;
    bool owned, openedNow;
    bool flies, opened;
  };
  // The bonus location needs 6 stars. In the first case the player goes from 3 to 5, so the star
  // still matters. In the third, levels 1 and 2 alone already hold 6. In the last, the win raises
  // 5 to 6; the location is owned by then, but only through this win, so the star flies all the
  // same.
  const std::vector<Case> cases = {
      {"2 new stars, 3 before of 6", {3, 2}, 0, false, false, true, false},
      {"no more stars than before", {3, 2}, 2, false, false, false, false},
      {"6 stars before the win: enough already", {3, 3, 2}, 1, false, false, false, false},
      {"the bonus location owned before", {3, 2}, 0, true, false, false, false},
      {"the win that opens it", {3, 2, 1}, 0, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    won(c.stars, c.before, c.owned, c.openedNow);
    auto layer = StarsFromLevelToBonusLayer::create(&result, &view());
    EXPECT_EQ(layer->isNeedShowStars(), c.flies);
    EXPECT_EQ(layer->bonusLocationOpened(), c.opened);
    layer->removeFromParent();
    layer->dispose();
  }
  // A lost level shows no stars at all.
  won({3, 2}, 0);
  // Set after won(), which writes a win each time; the 2 new stars stay in the result, so the
  // outcome alone decides.
  result.result(std::string(vantrel::domain::LevelResultDO::LOSE_RESULT));
  auto toLevel = StarsToLevelLayer::create(&result, ui.get(), &view());
  EXPECT_FALSE(toLevel->isNeedShowStars());
  toLevel->dispose();
}

TEST_F(StarFlightsTest, OnTheMapTheStarsPopInThenOneFliesAndThePanelCountsItOnArrival) {
  livingPlayer(Value::array({level(1, 3), level(2, 2), level(3, 0, false)}));
  // The map reads the repository's result, not the fixture's, so this test fills that one, and
  // does so before visit(), which already starts the playback.
  auto& r = repository->levelResult();
  r.clean();
  r.result(std::string(vantrel::domain::LevelResultDO::WIN_RESULT));
  r.endedLevel(repository->user()->findLevel(2));
  r.openedLevel(repository->user()->findLevel(3));
  r.previousStar(0);
  visit(1);
  const auto& panels = map->bonusPanels();
  ASSERT_EQ(panels.count(1), 1u) << "the demo location's place for its bonus panel";
  auto* stars = panels.at(1)->starsPanel();
  ASSERT_TRUE(stars);
  // The player has 3 + 2 = 5 stars, and the panel holds back the 2 that are still to arrive.
  EXPECT_EQ(stars->_starsCount->text(), "3/6") << "the count before the win";
  ASSERT_TRUE(map->starsToLevel()->playing());

  // Two stars take 2.0 s at the level's point; the extra 0.05 s lets the flight begin while its
  // clip is still close to the start.
  frames(2.05f);
  auto* flight = map->starsToBonus();
  ASSERT_TRUE(flight->clip()) << "the stars at the point are done: the flight started";
  // The dialogs' pass clears the shared result while the stars still fly
  // (when it comes depends on the playback before it): the layers fly on
  // their own copy.
  r.clean();
  const auto start = foundation::geom::Point(flight->clip()->x(), flight->clip()->y());
  const auto end = *flight->getStarsEndPoint(2);
  // The star points along its path. An end 300 to the right and 300 up, with y growing downwards,
  // gives atan2(-300, 300), about -0.785.
  EXPECT_NEAR(flight->clip()->rotation(), std::atan2(end.y - start.y, end.x - start.x), 1e-3);
  const float flightTime = flight->clip()->totalTime();
  frames(flightTime * 0.5f);
  EXPECT_EQ(stars->_starsCount->text(), "3/6") << "still on its way";
  frames(flightTime * 0.5f + 0.05f);
  // The clip may already have been removed on landing; then the end point stands in for it and the
  // check passes.
  EXPECT_NEAR(flight->clip() ? flight->clip()->x() : end.x, end.x, 1) << "it lands on the panel";
  frames(1.5f);
  EXPECT_EQ(stars->_starsCount->text(), "5/6") << "the count grew on arrival";
  EXPECT_FALSE(flight->clip()) << "the flight is over";
  EXPECT_EQ(flight->numChildren(), 0);
}

TEST_F(StarFlightsTest, AMissingStarArmatureOrPlaceCompletesAtOnce) {
  won({3, 2}, 0);
  // Lives on the stack, so it is disposed by hand at the end of the test and not through a shared
  // pointer.
  NoStarToLevel toLevel(&result, ui.get(), &view());
  toLevel.playStarsAnimation(counting());
  EXPECT_EQ(completions, 1);
  // Time for a full animation passes, to show that no second completion was left waiting.
  frames(3);
  EXPECT_EQ(completions, 1);

  // The flight without its star still lets the panel show the new stars.
  auto panel = std::make_shared<vantrel::ui::map::UIBonusLocationMapPanel>(
      vantrel::location::LocationManager::getLocationById(1));
  auto toBonus = std::make_shared<NoStarToBonus>(&result, &view());
  // Puts the panel of location 1 back to the count before the win, 5 - 2 = 3, which is what the
  // arrival later makes up for.
  toBonus->prepareBonusLocationUI({{1, panel}});
  EXPECT_EQ(panel->starsPanel()->_starsCount->text(), "3/6");
  toBonus->playStarsAnimation(counting());
  // The second completion in total; the first came from the other layer.
  EXPECT_EQ(completions, 2);
  frames(1.1f);
  EXPECT_EQ(panel->starsPanel()->_starsCount->text(), "5/6");

  // A level without its point: nothing to fly from.
  result.endedLevel(std::make_shared<vantrel::domain::UserLevel>(Value::map({{"level", Value(99)}, {"star", Value(3)}})));
  // Location 1 has levels 1 to 8, so level 99 has no point on it and the layer completes at once.
  auto lost = StarsFromLevelToBonusLayer::create(&result, &view());
  lost->playStarsAnimation(counting());
  EXPECT_EQ(completions, 3);
  lost->dispose();
  toBonus->dispose();
  panel->dispose();
  toLevel.dispose();
}

TEST_F(StarFlightsTest, TheMapGoingAwayMidAnimationCancelsWhatWasPending) {
  won({3, 3}, 0);
  auto toLevel = StarsToLevelLayer::create(&result, ui.get(), &view());
  toLevel->playStarsAnimation(counting());
  // Three stars are due half a second apart. At 0.6 s two are up and the third is still pending,
  // which is the state the teardown has to cancel.
  frames(0.6f);
  EXPECT_EQ(toLevel->numChildren(), 2);
  toLevel->removeFromParent();
  toLevel->dispose();
  frames(3);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(toLevel->numChildren(), 0) << "no star came after";

  won({3, 2}, 0);
  auto toBonus = StarsFromLevelToBonusLayer::create(&result, &view());
  // Location 1's panel place is the demo bundle's "Container_Stars_1".
  toBonus->playStarsAnimation(counting());
  ASSERT_TRUE(toBonus->clip());
  // A weak pointer, so the test does not keep the clip alive itself: the clip may be gone after
  // dispose() or still be held elsewhere.
  std::weak_ptr<lumen::display::DisplayObject> clip = toBonus->clip()->sharedFromThis<lumen::display::DisplayObject>();
  frames(0.2f);
  // Read in mid-flight, so a tween that went on would show as a changed x in the 3 s that follow.
  const float x = toBonus->clip()->x();
  toBonus->removeFromParent();
  toBonus->dispose();
  frames(3);
  EXPECT_EQ(completions, 0);
  if (auto still = clip.lock()) { EXPECT_FLOAT_EQ(still->x(), x) << "the flight tween is stopped"; }
}

}  // namespace
}  // namespace maptest
