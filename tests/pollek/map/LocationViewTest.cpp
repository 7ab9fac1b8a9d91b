// The location view, its UI and its road points on the demo pack's
// location bundles and on bundles written here.
#include <gtest/gtest.h>

#include "display/text/TextField.h"
#include "pollek/map/MapFixture.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/lumen/location/EventRoadPoint.h"
#include "vantrel/lumen/location/LocationMailBox.h"
#include "vantrel/lumen/location/LocationRoadPoint.h"

namespace maptest {
namespace {

using vantrel::lumen::location::EventRoadPoint;
using vantrel::lumen::location::Location;
using vantrel::lumen::location::LocationRoadPoint;

// Builds the view over the demo bundle for location 1 and reads back what each label last played,
// which shows how a level's record turns into a label state: 3 stars give the resting gold
// animation and 1 star the resting bronze one.
TEST_F(MapScene, DemoLocationLabelsFollowTheProgress) {
  player(Value::array({level(1, 3), level(2, 1), level(3, 0, false)}));
  // Level 3 has a record but is reported as just opened, so its label still starts out locked.
  // Level 4 also ends up on "locked", but because it has no record at all.
  repository->levelResult().openedLevel(repository->user()->findLevel(3));
  auto v = view(demoBundle(1));
  ASSERT_TRUE(v->locationMc());
  EXPECT_EQ(v->levelPoints().size(), 8u);
  EXPECT_EQ(v->findLabel(1)->lastAnimationPlayed(), "goldStarEnd");
  EXPECT_EQ(v->findLabel(2)->lastAnimationPlayed(), "bronzeStarEnd");
  EXPECT_EQ(v->findLabel(3)->lastAnimationPlayed(), "locked");
  EXPECT_TRUE(v->findLabel(3)->isLocked());
  // No record: the label keeps the state it was made in, without a number.
  EXPECT_EQ(v->findLabel(4)->lastAnimationPlayed(), "locked");
  EXPECT_EQ(v->findLabel(4)->txtLevelNumber(), nullptr);
  ASSERT_TRUE(v->findLabel(1)->txtLevelNumber());
  EXPECT_EQ(v->findLabel(1)->txtLevelNumber()->text(), "1");
  // The background's size is the location's.
  EXPECT_EQ(v->locationMc()->getWidth(), 640);
  EXPECT_EQ(v->locationMc()->getHeight(), 1600);
  EXPECT_NE(v->center().y, 0);
  // The pivot stays empty while the location clip is outside the display tree. Once the clip is
  // added to the root it has a value, with x = 640 / 2 = 320.
  EXPECT_FALSE(v->pivot());
  scene.root->addChild(v->locationMc()->sharedFromThis<lumen::display::DisplayObject>());
  ASSERT_TRUE(v->pivot());
  EXPECT_EQ(v->pivot()->x, 320);
  // Checkpoint holders are looked up by level number, and a level without one gives a null result
  // instead of a neighbouring holder.
  EXPECT_TRUE(v->findMainCharacterCheckpointHolder(1));
  EXPECT_FALSE(v->findMainCharacterCheckpointHolder(9));
  // The chests get a hand cursor; the title's click shape is the element
  // itself, with a hand cursor (no quad is added beside it).
  EXPECT_TRUE(v->locationMc()->child("chestConteiner")->useHandCursor());
  int clickAreas = 0;
  // The comparison adds 1 for each child of that name, so a second click shape beside the title
  // would make the count 2.
  for (const auto& child : v->locationMc()->children()) clickAreas += child->name() == "bonusCharacterClick1";
  EXPECT_EQ(clickAreas, 1);
  EXPECT_TRUE(v->locationMc()->child("bonusCharacterClick1")->useHandCursor());
}

TEST_F(MapScene, AFirstWinStartsAtZeroStarsForTheMapToAnimate) {
  player(Value::array({level(1, 3), level(2, 2)}));
  // Level 2 has to be both the level just ended and a win. Its record already says 2 stars, yet
  // the label begins at "noneStar", which leaves the stars for the map to play in. Level 1 was not
  // just ended and goes straight to its resting gold state.
  repository->levelResult().endedLevel(repository->user()->findLevel(2));
  repository->levelResult().result(std::string(vantrel::domain::LevelResultDO::WIN_RESULT));
  auto v = view(demoBundle(1));
  EXPECT_EQ(v->findLabel(2)->lastAnimationPlayed(), "noneStar");
  EXPECT_EQ(v->findLabel(1)->lastAnimationPlayed(), "goldStarEnd");
}

TEST_F(MapScene, BonusLocationUsesTheBonusLabel) {
  player(Value::array({level(100001, 2)}));
  // The second argument gives the location ids the view covers, here the bonus location that
  // matches the bundle.
  auto v = view(demoBundle(1001), {1001});
  ASSERT_EQ(v->levelPoints().size(), 3u);
  // The levels manager knows no level here: kind 0, the plain label.
  EXPECT_EQ(v->getLevelType(100001), 0);
  // Kind 1 maps to an armature name and kind 7 to an empty optional, so a caller has to handle a
  // kind that has no label.
  EXPECT_EQ(v->getSkeletonName(1), std::optional<std::string>("levelLabelBonus"));
  EXPECT_EQ(v->getSkeletonName(7), std::nullopt);
  // The printed number is not the level id: level 100001 shows "1".
  EXPECT_EQ(v->findLabel(100001)->txtLevelNumber()->text(), "1");
}

// One broken or sparse template and what the view makes of it. An empty ui leaves ui.json out of
// the bundle, and a backW and backH of 0 mean that it carries no background picture. The remaining
// fields are the expected label count, whether the centre falls back to the origin, and the
// expected width of the location clip.
struct TemplateCase {
  const char* name;
  std::optional<std::string> ui;
  int backW, backH;
  std::size_t labels;
  bool centreAtZero;
  float width;
};

TEST_F(MapScene, BadTemplatesGiveViewsWithoutWhatTheyLack) {
  const std::string back = json(Value::map({{"type", Value("image")}, {"instanceName", Value("back")},
                                            {"textureName", Value("back")}}));
  auto layers = [](std::initializer_list<Value> l) { return json(Value::map({{"layers", Value::array(l)}})); };
  const Value backLayer =
      Value::map({{"type", Value("image")}, {"instanceName", Value("back")}, {"textureName", Value("back")}});
  // The holder lvl7 sits one level down inside a group. It must not become a label, because only
  // direct children of the UI count as holders.
  Value nested = sprite("group", 0, 0);
  nested.set("layers", Value::array({sprite("lvl7", 10, 10)}));
  const TemplateCase cases[] = {
      {"no holders", layers({backLayer}), 300, 500, 0, true, 300},
      // A "back" element whose bundle has no picture: the placeholder.
      {"back without its picture", layers({backLayer}), 0, 0, 0, true, 32},
      {"holders only by a direct sprite named lvl...",
       layers({backLayer, sprite("xlvl5", 0, 0),
               Value::map({{"type", Value("image")}, {"instanceName", Value("lvl6")}, {"textureName", Value("back")}}),
               nested}),
       300, 500, 0, true, 300},
      // From the origin (the fireworks layer sits there) to the second
      // label's right edge, its last star 1 px past the badge.
      {"no back: measured from the whole UI", layers({sprite("lvl1", 100, 200), sprite("lvl2", 300, 700)}), 0, 0, 2,
       false, 361},
      {"no ui.json", std::nullopt, 300, 500, 0, true, 0},
      {"not JSON", std::string("{\"layers\": ["), 300, 500, 0, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A null pointer stands for a missing ui.json. The pointer refers into the cases array, which
    // outlives the loop body.
    const std::string* ui = c.ui ? &*c.ui : nullptr;
    // The case name is part of the library name, so a bundle from an earlier case is not picked up
    // again.
    auto library = load(std::string("case/") + c.name, bundleBytes(ui, c.backW, c.backH));
    ASSERT_TRUE(library);
    auto v = view(library);
    ASSERT_TRUE(v->locationMc());
    EXPECT_EQ(v->levelPoints().size(), c.labels);
    // The centre counts as zero only if both coordinates are 0. Cases without a usable holder
    // expect that, even when a background was found.
    EXPECT_EQ(v->center().x == 0 && v->center().y == 0, c.centreAtZero);
    // In the case without a background, the second label starts at x = 300, its badge is 60 wide
    // and a star reaches 1 further, giving 361. Without a readable ui.json the width is 0 although
    // the picture is 300 wide, since nothing places it.
    EXPECT_FLOAT_EQ(v->locationMc()->getWidth(), c.width);
    // These views are not added to the stage, so the pivot stays empty whatever the template
    // holds.
    EXPECT_FALSE(v->pivot());
    v->destroy();
  }
}

TEST_F(MapScene, ATruncatedBundleGivesAnEmptyViewAndNoCrash) {
  const std::string ui = json(Value::map({{"layers", Value::array({sprite("lvl1", 0, 0)})}}));
  std::string bytes = bundleBytes(&ui, 64, 64);
  // A zip keeps its directory of entries at the end, so cutting the second half off removes the
  // index and not just some picture data.
  bytes.resize(bytes.size() / 2);
  auto library = vantrel::loader::AssetManager::addAssetsFromAsset(
      "truncated", std::make_shared<vantrel::loader::ZipAssetWrapper>(bytes));
  // Gives the loader a few frames to work on the broken archive before the view is built on it.
  for (int i = 0; i < 5; ++i) scene.frame();
  auto v = view(library);
  EXPECT_TRUE(v->levelPoints().empty());
}

TEST_F(MapScene, AHolderWhoseLabelCannotBeMadeIsSkipped) {
  // The label armatures come from COMMON, so it has to go before the view is built. The location
  // bundle itself stays intact.
  vantrel::loader::AssetManager::removeAssetLibrary("COMMON");
  player(Value::array({level(1, 3)}));
  // The mark limits the later search to messages logged from here on.
  const auto mark = scene.logMark();
  auto v = view(demoBundle(1));
  EXPECT_TRUE(v->levelPoints().empty());
  EXPECT_TRUE(scene.logged(mark, "No label armature levelLabelMc for lvl1"));
  // The holders still count for the centre.
  EXPECT_NE(v->center().y, 0);
}

TEST_F(MapScene, ANullLocationRecordIsSkipped) {
  const auto mark = scene.logMark();
  // Constructed by hand because the list needs a null entry in front of a real location.
  auto v = std::make_shared<pollek::location::PollekLocation>(
      demoBundle(1), nullptr,
      vantrel::lumen::location::ILocation::LocationList{nullptr, vantrel::location::LocationManager::getLocationById(1)},
      nullptr);
  v->init();
  // The null entry is dropped when the list is taken over, so location() returns the real record
  // and not the empty first slot.
  ASSERT_EQ(v->locations().size(), 1u);
  EXPECT_EQ(v->location()->location, 1);
  EXPECT_TRUE(scene.logged(mark, "not a location"));
}

TEST_F(MapScene, CentredLocationIsTheNearestFirstOrLastLabel) {
  // Locations 1 and 2 share location 1's bundle, which has labels for levels 1 to 8 only. Holders
  // 1 and 8 are therefore the ends of location 1.
  auto v = view(demoBundle(1), {1, 2});
  auto* first = v->findHolder(1);
  auto* last = v->findHolder(8);
  EXPECT_EQ(v->getCenteredLocation(first->x(), first->y())->location, 1);
  // A point one pixel off the holder still finds location 1, so the search goes by distance and
  // not by an exact hit.
  EXPECT_EQ(v->getCenteredLocation(last->x() + 1, last->y() - 1)->location, 1);
  // Location 2 has no labels in this bundle: nothing else can win.
  auto alone = view(demoBundle(1), {2});
  EXPECT_EQ(alone->getCenteredLocation(0, 0)->location, 2);
}

// A star count, whether to animate it, and the animation that should have been played.
struct StarCase {
  int stars;
  bool animate;
  const char* played;
};

TEST_F(MapScene, RoadPointStates) {
  auto v = view(demoBundle(1));
  LocationRoadPoint* label = v->findLabel(5);
  ASSERT_TRUE(label);
  // With animate set the moving animation is played, without it the resting one ending in "End".
  // Zero stars give "noneStar", and 7, beyond the top of the range, is treated as gold.
  for (const StarCase& c : {StarCase{3, true, "goldStar"}, StarCase{0, false, "noneStar"},
                            StarCase{2, false, "silverStarEnd"}, StarCase{1, true, "bronzeStar"},
                            StarCase{7, false, "goldStarEnd"}}) {
    label->setStateStar(c.stars, c.animate);
    EXPECT_EQ(label->lastAnimationPlayed(), c.played) << c.stars << " " << c.animate;
    // Setting a star state also unlocks the label, even with 0 stars.
    EXPECT_FALSE(label->isLocked());
  }
  // The label must be in the display tree for the frames below to advance its animation.
  scene.root->addChild(v->locationMc()->sharedFromThis<lumen::display::DisplayObject>());
  label->setStateUnlockedAnimation();
  EXPECT_EQ(label->lastAnimationPlayed(), "unlockedAnimation");
  // Sixty frames let the unlocking animation run out, after which the label settles by itself on
  // "noneStar".
  for (int i = 0; i < 60; ++i) scene.frame();
  EXPECT_EQ(label->lastAnimationPlayed(), "noneStar");
}

// The badge is 60 x 60 from the label's origin; its "text" bone sits at
// the centre, and so must the number (the title's sits 1 px left of it),
// before and after the label's pose ends.
TEST_F(MapScene, TheLevelNumberSitsOnTheBadgesCentre) {
  // One won level and one without stars, so the number is checked under two different label
  // states.
  player(Value::array({level(1, 3), level(2, 0, false)}));
  auto v = view(demoBundle(1));
  auto expectCentred = [&](int n, const char* when) {
    LocationRoadPoint* label = v->findLabel(n);
    ASSERT_TRUE(label && label->txtLevelNumber()) << n;
    // Bounds are taken in the label's own coordinates, which keeps the label's place on the map
    // out of the result.
    const auto b = label->txtLevelNumber()->getBounds(label);
    // The expected x is 29 and not 60 / 2 = 30, because of the number's 1 px offset to the left.
    EXPECT_NEAR(b.x + b.width / 2, 29, 0.5) << when << ", level " << n;
    EXPECT_NEAR(b.y + b.height / 2, 30, 0.5) << when << ", level " << n;
  };
  for (int n : {1, 2}) expectCentred(n, "made");
  scene.root->addChild(v->locationMc()->sharedFromThis<lumen::display::DisplayObject>());
  for (int i = 0; i < 60; ++i) scene.frame();
  for (int n : {1, 2}) expectCentred(n, "rested");
  // A state set after the pose ended moves nothing either.
  v->findLabel(2)->setStateStar(2, false);
  for (int i = 0; i < 3; ++i) scene.frame();
  expectCentred(2, "restarted");
}

TEST_F(MapScene, ALabelArmatureWithoutTextSlotShowsNoNumber) {
  auto common = vantrel::loader::AssetManager::getByName("COMMON");
  // The callback makes the library build its clip as a LocationRoadPoint, so the cast back
  // succeeds. The winStar armature has no place for a number.
  auto clip = std::dynamic_pointer_cast<LocationRoadPoint>(
      common->createRigAnimationClip("winStar", [] { return std::make_shared<LocationRoadPoint>(); }));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->getTextContainer(), nullptr);
  // Setting a text without a container must do nothing: no text field is created.
  clip->setText("12");
  EXPECT_EQ(clip->txtLevelNumber(), nullptr);
}

TEST_F(MapScene, EventRoadPointUnlocksWithoutStarsAndItsCountdownStopsAtZero) {
  player(Value::array({}));
  // Parses a new chest record into the player, replacing the expiry time that the countdown reads.
  auto chests = [&](double expires) {
    repository->user()->parse(Value::map({{"chests", Value::map({{"actionId", Value(3)},
                                                                   {"actionType", Value("RegularChest")},
                                                                   {"expires", Value(expires)}})}}));
  };
  const double now = repository->timeUtil()->serverTimeMs();
  // 2500 ms ahead is expected to read as 2 seconds. The half second to spare absorbs the time the
  // test itself takes.
  chests(now + 2500);
  auto common = vantrel::loader::AssetManager::getByName("COMMON");
  auto point = std::dynamic_pointer_cast<EventRoadPoint>(
      common->createRigAnimationClip("levelLabelMc", [] { return std::make_shared<EventRoadPoint>(); }));
  ASSERT_TRUE(point);
  EXPECT_TRUE(point->isLocked());
  // Zero stars are enough to unlock the point.
  point->setStateStar(0, false);
  EXPECT_FALSE(point->isLocked());
  EXPECT_TRUE(point->getTimerTextContainer());
  EXPECT_EQ(point->getTextContainer(), nullptr);  // no "levelText" bone
  EXPECT_EQ(EventRoadPoint::secondsLeft(), 2);
  chests(now - 10000);
  // Ten seconds past the expiry reads as 0, not as -10.
  EXPECT_EQ(EventRoadPoint::secondsLeft(), 0);
  // Updating the timer text must also work once the countdown has run out.
  point->setTime();
  point->destroy();
}

TEST_F(MapScene, MailBoxStarsNeverExceedTheTotal) {
  vantrel::lumen::location::LocationMailBox box;
  // 25 stars out of 20 are stored as 20, while 3 out of 20 further down stay 3.
  box.setStars(25, 20);
  EXPECT_EQ(box.curStars(), 20);
  EXPECT_EQ(box.totalStars(), 20);
  box.setStars(3, 20);
  EXPECT_EQ(box.curStars(), 3);
  EXPECT_EQ(box.getTuturialCircleRadius(), 0);
}

}  // namespace
}  // namespace maptest
