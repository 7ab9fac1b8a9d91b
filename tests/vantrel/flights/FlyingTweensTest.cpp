// Flights that go on their own: how long each takes, where the clip is
// while it flies and that it goes back to its pool when the flight ends.
#include <cmath>
#include <functional>
#include <memory>

#include "display/tween/easing/Linear.h"
#include "vantrel/graphics/tweens/TweenChest.h"
#include "vantrel/graphics/tweens/TweenClimb.h"
#include "vantrel/graphics/tweens/TweenExcalibur.h"
#include "vantrel/graphics/tweens/TweenFireball.h"
#include "vantrel/graphics/tweens/TweenFlash.h"
#include "vantrel/graphics/tweens/TweenInk.h"
#include "vantrel/graphics/tweens/TweenLollipop.h"
#include "vantrel/graphics/tweens/TweenSquare.h"
#include "vantrel/graphics/tweens/TweenSquareBase.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/flights/FlightFixture.h"

namespace {

using foundation::geom::Point;
using namespace vantrel::graphics::tweens;
using Tween = std::shared_ptr<ITweenFireball>;

// Flies clips on the fixture's fake clock and checks their timing, their place and who holds them.
// A test takes a clip, passes it to start() with two points, runs the clock and reads the clip. A
// flight lets go of its clip when it completes, on destroy(), or when the layer is cleared; for
// pooled clips a rise in the idle count shows the return. Tables of maker functions give each
// round a new tween, so one flight's state can't leak into the next. The skeletal tests at the end
// use a clip built directly from the factory, so they watch its parent instead of the pool.
class FlyingTweens : public flighttest::FlightTest {};

TEST_F(FlyingTweens, EachFlightLastsItsDurationAndEndsOnItsPoint) {
  struct Case {
    const char* name;
    std::function<Tween()> make;
    Point from, to;
    // Without a given time, the straight flights take 0.003 s per unit: (0, 0) to (300, 400) is
    // 500 units, so 1.5 s, and one cell of 64 units takes 0.192 s. The chest item doesn't follow
    // that rate: its points are about 361 units apart, which would give 1.08 s.
    float duration;
  } cases[] = {
      {"fireball 500 units", [] { return std::make_shared<TweenFireball>(); }, {0, 0}, {300, 400}, 1.5f},
      {"fireball given time", [] { return std::make_shared<TweenFireball>(0.8f); }, {0, 0}, {300, 400}, 0.8f},
      {"fireball one cell", [] { return std::make_shared<TweenFireball>(); }, {32, 32}, {96, 32}, 0.192f},
      {"ink 500 units", [] { return std::make_shared<TweenInk>(); }, {10, 10}, {10, 510}, 1.5f},
      {"climb 500 units", [] { return std::make_shared<TweenClimb>(); }, {510, 0}, {10, 0}, 1.5f},
      {"chest item", [] { return std::make_shared<TweenChest>(); }, {100, 100}, {300, 400}, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto spark = clip("spark");
    // Counted after the clip was taken out, so its return is what raises the number.
    const std::size_t idleBefore = idle("spark");
    Tween tween = c.make();
    tween->start(spark, c.from, c.to);
    EXPECT_NEAR(tween->duration(), c.duration, 1e-4);
    EXPECT_EQ(tween->gfx(), spark);
    // The effect may drop its tween: the flight keeps itself.
    tween.reset();
    // The pool is looked at once a frame, hence the two frames of tolerance. A flight that doesn't
    // end gives -1, which fails here as well.
    EXPECT_NEAR(runUntil([&] { return idle("spark") > idleBefore; }), c.duration, 2 * FRAME);
    EXPECT_FALSE(spark->parent());
    // Its last frame put it on the end point.
    EXPECT_NEAR(spark->x(), c.to.x, 1e-3);
    // The test's own pointer keeps the clip readable after its return, and its last position is
    // still on it.
    EXPECT_NEAR(spark->y(), c.to.y, 1e-3);
  }
}

TEST_F(FlyingTweens, StraightFlightsBetweenEqualPointsEndAtOnce) {
  for (const std::function<Tween()>& make : std::initializer_list<std::function<Tween()>>{
           [] { return std::make_shared<TweenFireball>(); }, [] { return std::make_shared<TweenInk>(); },
           [] { return std::make_shared<TweenClimb>(); }}) {
    auto spark = clip("spark");
    const std::size_t idleBefore = idle("spark");
    Tween tween = make();
    // No distance means no duration, so the flight completes inside start(): the checks below pass
    // without a step of the clock.
    tween->start(spark, {40, 40}, {40, 40});
    EXPECT_EQ(tween->duration(), 0);
    EXPECT_EQ(idle("spark"), idleBefore + 1);
    EXPECT_FALSE(tween->gfx());
  }
}

TEST_F(FlyingTweens, TheFireballTurnsTowardsItsPointAndStretchesOnTheWay) {
  auto spark = clip("spark");
  auto tween = std::make_shared<TweenFireball>();
  tween->start(spark, {0, 0}, {0, 500});
  // The target lies straight down the y axis, a quarter turn from the clip's own direction.
  EXPECT_NEAR(spark->rotation(), M_PI / 2, 1e-5);
  EXPECT_NEAR(spark->scaleX(), 0.2f, 1e-5);
  // Half of the 1.5 s that 500 units take, so y is near 250. A frame covers about 5.6 units, which
  // the tolerance of 10 allows for.
  run(0.75f);
  EXPECT_NEAR(spark->y(), 250, 10);
  EXPECT_NEAR(spark->scaleX(), 0.7f, 0.02f);
  EXPECT_NEAR(spark->scaleY(), 0.6f, 0.02f);
}

TEST_F(FlyingTweens, AFlashIsABeamThatEndsBeforeItsAnimation) {
  // Not looped. The kit's beam has 7 frames at 10 per second, which is the 0.7 s checked next; the
  // flight stops 0.2 s short of it.
  auto beam = clip("beam", false);
  ASSERT_NEAR(beam->totalTime(), 0.7f, 1e-3);
  const std::size_t idleBefore = idle("beam");
  auto tween = std::make_shared<TweenFlash>();
  tween->start(beam, {10, 10}, {10, 150});
  EXPECT_NEAR(tween->duration(), 0.5f, 1e-3);
  EXPECT_NEAR(beam->scaleX(), 0.5f, 1e-5);
  EXPECT_NEAR(beam->rotation(), M_PI / 2, 1e-5);
  EXPECT_TRUE(beam->visible());
  EXPECT_NEAR(runUntil([&] { return idle("beam") > idleBefore; }), 0.5f, 2 * FRAME);
  // It stood still all along.
  EXPECT_EQ(beam->x(), 10);
  EXPECT_EQ(beam->y(), 10);
}

TEST_F(FlyingTweens, AChestItemIsHiddenWhileTheChestOpensThenGrowsOnItsWay) {
  auto spark = clip("spark");
  auto tween = std::make_shared<TweenChest>();
  tween->start(spark, {100, 100}, {400, 300});
  // The runs add up: hidden at 0.55 s, visible and still small at 0.65 s, nearly grown at 1.45 s.
  run(0.55f);
  EXPECT_FALSE(spark->visible());
  run(0.1f);
  EXPECT_TRUE(spark->visible());
  EXPECT_LT(spark->scaleX(), 0.6f);
  run(0.8f);
  EXPECT_GT(spark->scaleX(), 0.85f);
}

TEST_F(FlyingTweens, ChestShiftsCoverEveryItemIndex) {
  const struct {
    // Indexes outside 0 to 2 take the shift of the nearest end: 7 counts as the third item, -1 as
    // the first.
    int index;
    float shift;
  } cases[] = {{0, -10}, {1, 0}, {2, 10}, {3, 10}, {7, 10}, {-1, -10}};
  for (const auto& c : cases) EXPECT_EQ(TweenChest::shiftX(c.index), c.shift) << c.index;
}

TEST_F(FlyingTweens, DestroyedFlightsGiveTheirClipBackAndNeverMoveItAgain) {
  const std::function<Tween()> makers[] = {[] { return std::make_shared<TweenFireball>(); },
                                           [] { return std::make_shared<TweenInk>(); },
                                           [] { return std::make_shared<TweenClimb>(); },
                                           [] { return std::make_shared<TweenFlash>(); },
                                           [] { return std::make_shared<TweenChest>(); }};
  for (const auto& make : makers) {
    auto spark = clip("spark");
    Tween tween = make();
    tween->start(spark, {0, 0}, {400, 300});
    // At 0.7 s the 500-unit fireball, ink and climb flights are about halfway through their 1.5 s,
    // and the chest item is past its hidden phase.
    run(0.7f);
    tween->destroy();
    EXPECT_FALSE(tween->gfx());
    EXPECT_FALSE(spark->parent());
    // The pool hands the same clip to someone else, who places it.
    auto again = clip("spark");
    again->x(-5);
    again->y(-5);
    // Longer than what was left of those flights, so an update or completion that outlived
    // destroy() would show up as a moved clip.
    run(1.5f);
    EXPECT_EQ(again->x(), -5);
    EXPECT_EQ(again->y(), -5);
    again->clean();
  }
}

TEST_F(FlyingTweens, AFlightWhoseLayerGoesForgetsItsClip) {
  // Declared outside the loop because the last maker captures it by reference.
  auto stone = std::make_shared<lumen::display::Sprite>();
  const std::function<Tween()> makers[] = {[] { return std::make_shared<TweenFireball>(); },
                                           [] { return std::make_shared<TweenClimb>(); },
                                           [] { return std::make_shared<TweenFlash>(); },
                                           [] { return std::make_shared<TweenChest>(); },
                                           [] { return std::make_shared<TweenSquareBase>(); },
                                           [&] { return std::make_shared<TweenSquare>(stone); }};
  for (const auto& make : makers) {
    // Watches the flight without keeping it alive. The block below drops the test's own pointers,
    // so whatever lives on is held by the flight itself or by the clock.
    std::weak_ptr<ITweenFireball> flight;
    {
      auto spark = clip("spark");
      Tween tween = make();
      tween->start(spark, {0, 0}, {400, 300});
      flight = tween;
    }
    run(0.7f);
    // The level's layers are taken down: their clips go back to the pool.
    layer->removeChildren(0, -1, true);
    // Two outcomes pass: the tween is already gone, or it is still there but has let go of its
    // clip.
    EXPECT_FALSE(flight.lock() && flight.lock()->gfx());
    auto again = clip("spark");
    again->x(-5);
    run(2.5f);
    EXPECT_EQ(again->x(), -5);
    // A late completion would have taken the clip out of the layer, even if it left x alone.
    EXPECT_EQ(again->parent(), layer.get());
    // Nothing holds the flight any more.
    EXPECT_TRUE(flight.expired());
    again->clean();
  }
}

// A plain sprite and a null clip are both turned down by start(), which leaves gfx() empty. The
// same tween takes both calls in a row, and destroy() has to work on a tween that never flew.
TEST_F(FlyingTweens, StartingWithoutAPooledClipFliesNothing) {
  auto plain = std::make_shared<lumen::display::Sprite>();
  const std::function<Tween()> makers[] = {[] { return std::make_shared<TweenFireball>(); },
                                           [] { return std::make_shared<TweenClimb>(); },
                                           [] { return std::make_shared<TweenFlash>(); },
                                           [] { return std::make_shared<TweenChest>(); },
                                           [] { return std::make_shared<TweenLollipop>(); },
                                           [] { return std::make_shared<TweenExcalibur>(); }};
  for (const auto& make : makers) {
    Tween tween = make();
    tween->start(plain, {0, 0}, {100, 0});
    tween->start(nullptr, {0, 0}, {100, 0});
    EXPECT_FALSE(tween->gfx());
    run(0.2f);
    // The target is at x = 100, so a flight that did start would show here after 0.2 s.
    EXPECT_EQ(plain->x(), 0);
    tween->destroy();
  }
}

class SkeletalFlights : public FlyingTweens {
 protected:
  // The kit's "gem" plays "idle" for 0.5 s.
  std::shared_ptr<vantrel::loader::RigAnimationClip> gem() {
    auto c = std::make_shared<vantrel::loader::RigAnimationClip>();
    EXPECT_TRUE(c->initialize(factory, "gem"));
    c->gotoAndPlay("idle");
    layer->addChild(c);
    return c;
  }
};

TEST_F(SkeletalFlights, TheSwordFliesOverItsAnimationAndStaysWhenAsked) {
  for (const bool clearOnComplete : {true, false}) {
    auto sword = gem();
    auto tween = std::make_shared<TweenExcalibur>();
    tween->clearOnComlete = clearOnComplete;
    // The last argument carries the easing function. With a linear one, half the time is half the
    // way: x is near 100 at 0.25 s, and the tolerance of 8 covers one frame of about 6.7 units.
    tween->start(sword, {0, 0}, {200, 100}, std::any(tween::easing::Linear::easeNone));
    EXPECT_NEAR(tween->duration(), 0.5f, 1e-3);
    run(0.25f);
    EXPECT_NEAR(sword->x(), 100, 8);
    run(0.3f);
    // 0.55 s in, past the end: the sword has left the layer in the round that clears, and stands
    // on its end point in the other.
    EXPECT_EQ(sword->parent() != nullptr, !clearOnComplete);
    EXPECT_EQ(sword->x(), 200);
    EXPECT_EQ(sword->y(), 100);
    // Set back so that destroy() also removes the sword in the round that left it standing.
    tween->clearOnComlete = true;
    tween->destroy();
    EXPECT_FALSE(sword->parent());
  }
}

TEST_F(SkeletalFlights, TheLollipopFadesInWaitsAndGoesBack) {
  auto lollipop = gem();
  auto tween = std::make_shared<TweenLollipop>();
  // Set before start(); it shows as the negative scaleX below.
  tween->flip(true);
  tween->start(lollipop, {0, 300}, {0, 100});
  // The duration covers the way in and the wait, not the 0.3 s of the way back.
  EXPECT_NEAR(tween->duration(), 2.5f, 1e-6);
  EXPECT_EQ(lollipop->scaleX(), -1);
  EXPECT_NEAR(lollipop->alpha(), 0.1f, 1e-6);
  run(0.45f);
  EXPECT_EQ(lollipop->y(), 100);
  EXPECT_EQ(lollipop->alpha(), 1);
  // Back from 2.5 s on, gone at 2.8 s.
  run(2.0f);
  EXPECT_EQ(lollipop->y(), 100);
  // 2.65 s in, about the middle of the way back from 100 to 300, so y is past 150 and the clip is
  // still in the layer.
  run(0.2f);
  EXPECT_GT(lollipop->y(), 150);
  EXPECT_TRUE(lollipop->parent());
  run(0.2f);
  EXPECT_FALSE(lollipop->parent());
  // It ends where it came in, at the first point given to start().
  EXPECT_NEAR(lollipop->y(), 300, 1);
}

}  // namespace
