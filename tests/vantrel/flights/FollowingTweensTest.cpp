// Flights that end on a target that may still be moving, on the fake clock.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "display/core/Lumen.h"
#include "display/display/Stage.h"

#include "foundation/misc/GlobalRandom.h"
#include "vantrel/flights/FlightFixture.h"
#include "vantrel/graphics/tweens/TweenEnergy.h"
#include "vantrel/graphics/tweens/TweenSquare.h"
#include "vantrel/graphics/tweens/TweenSquareBase.h"
#include "vantrel/graphics/tweens/TweenSquareBonus.h"
#include "vantrel/graphics/tweens/TweenSquareNone.h"

namespace {

using foundation::geom::Point;
using namespace vantrel::graphics::tweens;

class FollowingTweens : public flighttest::FlightTest {
 protected:
  void SetUp() override {
    FlightTest::SetUp();
    stone = std::make_shared<lumen::display::Sprite>();
    stone->x(300);
    stone->y(100);
    layer->addChild(stone);
  }
  // The stone falls this fast from now on, a frame at a time.
  float runFalling(float seconds, float speed) {
    float t = 0;
    for (; t < seconds - FRAME / 2; t += FRAME) {
      stone->y(stone->y() + speed * FRAME);
      step(FRAME);
    }
    return t;
  }
  float fallUntil(const std::function<bool()>& done, float speed) {
    float t = 0;
    while (t < 6) {
      stone->y(stone->y() + speed * FRAME);
      step(FRAME);
      t += FRAME;
      if (done()) return t;
    }
    return -1;
  }
  std::shared_ptr<lumen::display::Sprite> stone;
};

TEST_F(FollowingTweens, TheFlightWaitsThenEndsOnTheFallingStone) {
  auto spark = clip("spark");
  auto tween = std::make_shared<TweenSquare>(stone);
  tween->start(spark, {0, 0}, {999, 999});
  // Following: the end point is the stone's, not the one given.
  EXPECT_EQ(tween->pointTo().x, 300);
  EXPECT_EQ(tween->pointTo().y, 100);
  EXPECT_NEAR(tween->duration(), 1.7f, 1e-6);
  runFalling(0.25f, 100);
  EXPECT_FALSE(tween->isStarted());
  EXPECT_EQ(spark->x(), 0);
  const std::size_t idleBefore = idle("spark");
  EXPECT_NEAR(0.25f + fallUntil([&] { return idle("spark") > idleBefore; }, 100), 1.7f, 3 * FRAME);
  // The last frame put it on the stone, which went on falling all along.
  EXPECT_GT(stone->y(), 260);
  EXPECT_NEAR(spark->x(), stone->x(), 1e-3);
  EXPECT_NEAR(spark->y(), stone->y(), 2);
  EXPECT_NEAR(spark->scaleX(), 0.8f, 1e-3);
}

TEST_F(FollowingTweens, WithoutATargetTheFlightEndsOnItsPoint) {
  auto spark = clip("spark");
  auto tween = std::make_shared<TweenSquareBase>(0.5f, 1.3f);
  tween->start(spark, {0, 0}, {200, 50});
  Point last;
  const std::size_t idleBefore = idle("spark");
  const float ended = runUntil([&] {
    if (spark->parent()) last.setTo(spark->x(), spark->y());
    return idle("spark") > idleBefore;
  });
  EXPECT_NEAR(ended, 1.3f, 2 * FRAME);
  EXPECT_NEAR(last.x, 200, 6);
  EXPECT_NEAR(last.y, 50, 6);
}

TEST_F(FollowingTweens, TheCurveBulgesRightAndUpwards) {
  // Straight down 200: the curve's middle knot lies 70-100 right of the
  // start and 60-90 above it, so the clip swings out right and rises first,
  // whatever the jitter draws.
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    vantrel::misc::GlobalRandom::instance().seed(seed);
    auto spark = clip("spark");
    auto tween = std::make_shared<TweenSquareBase>();
    tween->start(spark, {0, 0}, {0, 200});
    float maxX = 0, minY = 0;
    const std::size_t idleBefore = idle("spark");
    runUntil([&] {
      maxX = std::max(maxX, spark->x());
      minY = std::min(minY, spark->y());
      return idle("spark") > idleBefore;
    });
    EXPECT_GT(maxX, 65) << seed;
    EXPECT_LT(maxX, 110) << seed;
    EXPECT_LT(minY, -55) << seed;
    EXPECT_GT(minY, -100) << seed;
    EXPECT_NEAR(spark->y(), 200, 1e-3);
  }
}

TEST_F(FollowingTweens, EnergyFliesToTheStonePlusItsOffset) {
  auto spark = clip("spark");
  auto tween = std::make_shared<TweenEnergy>(stone);
  tween->start(spark, {0, 400}, {10, -20});
  const std::size_t idleBefore = idle("spark");
  EXPECT_NEAR(fallUntil([&] { return idle("spark") > idleBefore; }, 60), 1.7f, 3 * FRAME);
  EXPECT_NEAR(spark->x(), stone->x() + 10, 1e-3);
  EXPECT_NEAR(spark->y(), stone->y() - 20, 2);
}

TEST_F(FollowingTweens, AStoneThatGoesMidFlightLeavesTheEndWhereItWasSeen) {
  auto spark = clip("spark");
  auto tween = std::make_shared<TweenSquare>(stone);
  tween->start(spark, {0, 0}, {0, 0});
  runFalling(0.8f, 100);
  const float lastY = stone->y();
  stone->removeFromParent();
  stone.reset();
  Point last;
  const std::size_t idleBefore = idle("spark");
  EXPECT_GT(runUntil([&] {
              if (spark->parent()) last.setTo(spark->x(), spark->y());
              return idle("spark") > idleBefore;
            }),
            0);
  EXPECT_NEAR(last.x, 300, 8);
  EXPECT_NEAR(last.y, lastY, 8);
}

TEST_F(FollowingTweens, DestroyedDuringTheWaitTheClipNeverMoves) {
  for (const bool following : {true, false}) {
    auto spark = clip("spark");
    std::shared_ptr<TweenFollowingBase> tween = following ? std::static_pointer_cast<TweenFollowingBase>(
                                                                std::make_shared<TweenSquare>(stone))
                                                          : std::make_shared<TweenSquareBase>();
    tween->start(spark, {5, 5}, {300, 300});
    run(0.1f);
    tween->destroy();
    EXPECT_FALSE(spark->parent());
    auto again = clip("spark");
    again->x(-1);
    run(2);
    EXPECT_EQ(again->x(), -1);
    again->clean();
  }
}

TEST_F(FollowingTweens, TheSquareBonusCarriesItsClipDropsItOnTheStoneAndLeaves) {
  auto square = clip("square");
  const std::size_t bonusIdle = idle("bonus");
  auto tween = std::make_shared<TweenSquareBonus>("bonus", stone);
  // The carried clip is taken when the flight starts drawn.
  EXPECT_FALSE(tween->targetEffect());
  tween->start(square, {500, 400}, {0, 0});
  auto carried = tween->targetEffect();
  ASSERT_TRUE(carried);
  EXPECT_EQ(idle("bonus"), bonusIdle - 1);
  EXPECT_EQ(tween->pointTo().x, 300 - 15);
  EXPECT_EQ(tween->pointTo().y, 100 - 80);
  // In the square's bone while they fly.
  EXPECT_NE(carried->parent(), layer.get());
  EXPECT_TRUE(carried->parent());
  // The follower starts on the frame after its wait, its mover a frame later.
  run(1.5f + 2 * FRAME);
  EXPECT_EQ(carried->parent(), layer.get());
  run(0.46f);
  EXPECT_EQ(idle("bonus"), bonusIdle);
  EXPECT_FALSE(carried->parent());
  // The square is off to the left (it came from the right), then gone.
  ASSERT_TRUE(square->parent());
  const float x = square->x();
  run(0.2f);
  EXPECT_LT(square->x(), x);
  run(0.3f);
  EXPECT_FALSE(square->parent());
  EXPECT_NEAR(TweenSquareBonus::getDuration(), 2.25f, 1e-6);
}

TEST_F(FollowingTweens, TheSquareBonusDestroyedInFlightGivesBothClipsBack) {
  auto square = clip("square");
  // Both ids have no clip class of their own: they share one idle list.
  const std::size_t idleBefore = idle("square");
  auto tween = std::make_shared<TweenSquareBonus>("bonus", nullptr);
  tween->start(square, {0, 0}, {200, 200});
  EXPECT_EQ(tween->pointTo().x, 185);
  EXPECT_EQ(tween->pointTo().y, 120);
  run(0.8f);
  tween->destroy();
  EXPECT_EQ(idle("bonus"), idleBefore + 1) << "the square's clip and the bonus's are back";
}

TEST_F(FollowingTweens, TheSquareLeavesRightUnlessItClearlyCameFromTheRight) {
  const struct {
    Point from, to;
    bool leavesLeft;
  } cases[] = {{{400, 300}, {100, 100}, true}, {{130, 300}, {100, 100}, false}, {{0, 300}, {100, 100}, false}};
  // The stage is 800 wide; the layer stands at its origin.
  auto root = std::make_shared<lumen::display::Sprite>();
  auto lumen = std::make_shared<lumen::core::Lumen>(root);
  lumen->stage()->stageWidth = 800;
  lumen::animation::Juggler::setCurrent(&juggler);
  root->addChild(layer);
  for (const auto& c : cases) {
    auto spark = clip("spark");
    auto tween = std::make_shared<TweenSquareNone>(nullptr);
    tween->start(spark, c.from, c.to);
    EXPECT_EQ(tween->pointTo().y, c.to.y - 30);
    run(1.72f);
    ASSERT_TRUE(spark->parent());
    const float x = spark->x(), y = spark->y();
    run(0.1f);
    EXPECT_EQ(spark->x() < x, c.leavesLeft);
    EXPECT_LT(spark->y(), y + 1);
    run(3);
    EXPECT_FALSE(spark->parent());
  }
  root->removeChildren();
  lumen->dispose();
  lumen::animation::Juggler::setCurrent(&juggler);
  EXPECT_NEAR(TweenSquareNone::getDuration(), 2.2f, 1e-6);
  EXPECT_NEAR(TweenSquareNone::getAnimationDuration(), 2.f, 1e-6);
}

}  // namespace
