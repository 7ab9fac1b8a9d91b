// The location view's chests, fireworks and reward elements on the demo
// bundle of location 1 and the demo pack's "COMMON" clips.
#include <gtest/gtest.h>

#include <algorithm>

#include "display/tween/Tween.h"
#include "pollek/map/MapFixture.h"
#include "vantrel/app/BasePreloader.h"
#include "vantrel/lumen/location/LocationBonusWrapper.h"

namespace maptest {
namespace {

using vantrel::lumen::location::Location;

// Runs a location view's chests, fireworks and reward elements through their states by stepping
// frames and reading the last animation, the visibility and the callbacks. A view takes its first
// chest states from the player record and the last level result, so both are set before it is
// built. The fireworks counter is static and shared by all views, so tests that use it put it back
// to zero. Tweens are static too and are cleared around each test.
struct LocationChestsTest : MapScene {
  void SetUp() override {
    MapScene::SetUp();
    tween::Tween::destroy();
  }
  void TearDown() override {
    tween::Tween::destroy();
    repository->user()->parse(Value::map({}));
    MapScene::TearDown();
  }
  void run(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) scene.frame(0.05);
  }
};

TEST_F(LocationChestsTest, ChestsStartIdleOrEmptyByWhatThePlayerHasDone) {
  struct Case {
    const char* what;
    int wonUpTo;       // levels 1.. won
    int endedFirstWin;  // the last result's ended level, won for the first time (0: none)
    const char* chest;
    const char* bonusChest;
  };
  // Winning level 8 earlier empties the bonus chest, and winning level 1000 earlier empties both.
  // If the level was won just now, the chests stay idle so that their opening can still be played.
  const std::vector<Case> cases = {
      {"a new player", 0, 0, "bonusChestIdle", "bonusChestIdle"},
      {"the location's last level won earlier", 8, 0, "bonusChestIdle", "bonusChestEmpty"},
      {"right after a first win the bonus chest still waits", 8, 8, "bonusChestIdle", "bonusChestIdle"},
      {"level 1000 won earlier", 1000, 0, "bonusChestEmpty", "bonusChestEmpty"},
      {"right after level 1000's first win", 1000, 1000, "bonusChestIdle", "bonusChestIdle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Value levels = Value::array({});
    // Levels 1 to 8 are enough for the location, so the row for 1000 adds that single level
    // instead of a thousand records.
    for (int n = 1; n <= std::min(c.wonUpTo, 8); ++n) levels.asArray().push_back(level(n, 3));
    if (c.wonUpTo == 1000) levels.asArray().push_back(level(1000, 3));
    player(levels);
    // The level result lives in the repository, so without this a win set by one row would still
    // be there for the next.
    repository->levelResult().clean();
    if (c.endedFirstWin) {
      repository->levelResult().result(std::string(vantrel::domain::LevelResultDO::WIN_RESULT));
      // findLevel() searches the record parsed by player() above, so the order of the two matters.
      repository->levelResult().endedLevel(repository->user()->findLevel(c.endedFirstWin));
    }
    auto v = view(demoBundle(1));
    ASSERT_TRUE(v->chest());
    ASSERT_TRUE(v->bonusChest());
    EXPECT_EQ(v->chest()->lastAnimationPlayed(), c.chest);
    EXPECT_EQ(v->bonusChest()->lastAnimationPlayed(), c.bonusChest);
    // The chest accepts touches exactly when it is idle, not when it is empty.
    EXPECT_EQ(v->chest()->touchable, std::string(c.chest) == "bonusChestIdle");
    v->destroy();
  }
}

TEST_F(LocationChestsTest, TheChestOpensOnceAndThenCallsBack) {
  auto v = view(demoBundle(1));
  int ended = 0;
  v->playChestOpenAnimation([&] { ++ended; });
  EXPECT_FALSE(v->chest()->touchable);
  EXPECT_EQ(v->chest()->lastAnimationPlayed(), "bonusChestOpen");
  // The callback must wait for the animation, so it has not run before the first frame.
  EXPECT_EQ(ended, 0);
  run(1.0f);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(v->chest()->lastAnimationPlayed(), "bonusChestEmpty");
  v->destroy();
}

TEST_F(LocationChestsTest, SevenFireworksStandAcrossTheAreaAndTheCallbackRunsOnceTheyAreOver) {
  vantrel::app::BasePreloader::SWF_WIDTH = 850;
  vantrel::app::BasePreloader::SWF_HEIGHT = 640;
  auto v = view(demoBundle(1));
  // Started before any ends: the n-th stands at n sevenths of the area.
  Location::_countFireworks = 0;
  for (int i = 0; i < Location::FIREWORKS_AMOUNT; ++i) v->startOneFirework();
  auto* layer = v->fireworksLayer();
  ASSERT_EQ(layer->numChildren(), 7);
  // A margin of 160 leaves 530 across, so the steps are 530 / 7, about 75.7: the first stands near
  // 235.7 and the seventh at 690, the right edge.
  const float left = 160, right = 850 - 160;
  for (int i = 0; i < 7; ++i) {
    auto* firework = layer->getChildAt(i);
    EXPECT_FLOAT_EQ(firework->x(), left + static_cast<float>(i + 1) * (right - left) / 7);
    EXPECT_GE(firework->y(), 160);
    EXPECT_LE(firework->y(), 640 - 160);
    EXPECT_GE(firework->scaleX(), 0.3f);
    EXPECT_LE(firework->scaleX(), 1.0f);
  }
  run(1.5f);
  EXPECT_EQ(Location::_countFireworks, 0);

  // The finish of a main location: seven more, and the callback once.
  int done = 0;
  v->playFinishLocationAnimation([&] { ++done; }, false);
  run(4.0f);
  EXPECT_EQ(done, 1);
  // Finished fireworks stay in the layer, so the first seven are counted with the new ones.
  EXPECT_EQ(layer->numChildren(), 14);
  EXPECT_EQ(Location::_countFireworks, 0);
  v->endFireworks();  // a stray end runs nothing
  EXPECT_EQ(done, 1);
  // The stray end may have moved the counter, and the next show needs it at zero.
  Location::_countFireworks = 0;

  // A bonus location opens its chest first.
  v->playFinishLocationAnimation([&] { ++done; }, true);
  EXPECT_EQ(v->bonusChest()->lastAnimationPlayed(), "bonusChestOpen");
  EXPECT_FALSE(v->bonusChest()->touchable);
  // One second longer than the main location's run, because the chest opening comes before the
  // fireworks.
  run(5.0f);
  EXPECT_EQ(v->bonusChest()->lastAnimationPlayed(), "bonusChestEmpty");
  EXPECT_EQ(done, 2);
  v->destroy();
}

TEST_F(LocationChestsTest, LeavingTheViewCancelsTheFireworksStillWaiting) {
  auto v = view(demoBundle(1));
  int done = 0;
  v->playFireworks([&] { ++done; });
  v->destroy();
  // Four seconds were enough for a whole show in the test above, so a callback that was still
  // pending would have run by now.
  run(4.0f);
  EXPECT_EQ(done, 0);
  Location::_countFireworks = 0;
}

TEST_F(LocationChestsTest, RewardElementsShowHideAndFade) {
  auto v = view(demoBundle(1));
  auto* ui = v->locationMc();
  auto add = [&](const std::string& name) {
    auto element = std::make_shared<lumen::display::Sprite>();
    element->name(name);
    ui->addChild(element);
    return element;
  };
  auto fifth = add("reward_5");
  add("reward_5_old");
  add("reward_6_old");
  // The part after "reward_" up to "_old" is the key, so three elements give two entries: "5" with
  // both items and "6" with just the old one.
  const auto rewards = v->getRewards();
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards.at("5").newItem, "5");
  EXPECT_EQ(rewards.at("5").oldItem, "5_old");
  EXPECT_FALSE(rewards.at("6").newItem);
  EXPECT_EQ(rewards.at("6").oldItem, "6_old");

  v->showReward("5", false, true);
  run(0.4f);
  EXPECT_TRUE(fifth->visible());
  EXPECT_GT(fifth->alpha(), 0);
  EXPECT_LT(fifth->alpha(), 1);
  run(0.5f);
  EXPECT_FALSE(fifth->visible());
  // Once hidden, the element gets its full alpha back, so showing it later without a fade would
  // not leave it transparent.
  EXPECT_EQ(fifth->alpha(), 1);

  v->showReward("5", true, true);
  // A fade-in makes the element visible at once but starts from alpha 0.
  EXPECT_TRUE(fifth->visible());
  EXPECT_EQ(fifth->alpha(), 0);
  run(1.6f);
  EXPECT_EQ(fifth->alpha(), 1);
  v->showReward("5", false, false);
  EXPECT_FALSE(fifth->visible());
  v->showReward("9", true, true);  // no such element: nothing
  v->destroy();
}

TEST_F(LocationChestsTest, ARewardItemPlaysOnlyWithAName) {
  vantrel::lumen::location::LocationRewardItem item;
  EXPECT_THROW(item.play(), std::exception);
}

}  // namespace
}  // namespace maptest
