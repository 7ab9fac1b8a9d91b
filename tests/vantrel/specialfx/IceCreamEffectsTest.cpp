// The ice cream's balls: the big roll away from the swap partner, the small
// roll along one line, the wave band by band, the lollipop on an ice cream,
// and the child delays the model schedules by.
#include <cmath>
#include <string>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/state/StateDescription.h"

#include "vantrel/game/Direction.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/graphics/effects/IceCreamEffects.h"
#include "vantrel/graphics/hero/CharacterController.h"
#include "vantrel/specialfx/SpecialFxFixture.h"

namespace specialfxtest {
namespace {

namespace fx = vantrel::graphics::effects;
using vantrel::game::Direction;
using vantrel::game::Explosion;
using vantrel::game::ExplosionEffect;
using vantrel::game::GameStone;
using vantrel::game::StartEffect;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;
using vantrel::game::selector::Area;

// Cells are 64 pixels wide with centres at n * 64 + 32, and a ball takes 0.18 s per cell. The
// expected places and times below are built from these numbers.
class IceCreamEffects : public SpecialFxTest {
 protected:
  // A 9 x 9 board of red stones.
  void nineByNine() {
    board({"RRRRRRRRR", "RRRRRRRRR", "RRRRRRRRR", "RRRRRRRRR", "RRRRRRRRR", "RRRRRRRRR", "RRRRRRRRR", "RRRRRRRRR",
           "RRRRRRRRR"});
  }
  // Builds the explosion with its children and then sets the merge stone, whose cell relative to
  // (x, y) gives the ball its direction.
  std::shared_ptr<Explosion> roll(int x, int y, int mergeX, int mergeY, const ExplosionEffect* effect,
                                  std::initializer_list<std::pair<int, int>> children = {}) {
    auto explosion = tree(x, y, effect, children);
    explosion->mergeStone(field->getStone(mergeX, mergeY));
    return explosion;
  }
};

TEST_F(IceCreamEffects, TheBigBallRollsAwayFromItsPartnerToBeyondTheEdgeAndFadesAtItsEnd) {
  nineByNine();
  fx::EffectIceCreamRoll effect;
  wire(effect);
  // From (2, 4) to the merge stone at (3, 4) is one step to the right, so the ball rolls RIGHT.
  effect.start(roll(2, 4, 3, 4, ExplosionEffect::ICE_CREAM_ROLL), 0);
  EXPECT_EQ(sounds->heard, std::vector<std::string>{"IceCreamUsed"});
  ASSERT_EQ(effect.balls().size(), 1u);
  const auto ball = effect.balls().front();
  EXPECT_EQ(effect.direction(), Direction::RIGHT);
  EXPECT_EQ(ball->clip()->id(), "iceCreamStoneRollScale_RIGHT");
  EXPECT_EQ(overStoneEffects->getChildIndex(ball->clip().get()), 0) << "under everything else";
  // Column 12 is three past the board's width of 9. From column 2 that is 10 cells, and 10 * 0.18
  // = 1.8 s of travel.
  EXPECT_FLOAT_EQ(ball->to().x, 12 * 64 + 32);
  EXPECT_FLOAT_EQ(ball->to().y, 4 * 64 + 32);
  EXPECT_NEAR(ball->travel(), 1.8, 1e-5);
  // The ball moves evenly and is still opaque at 1.45 s; by 1.65 s it must be well into its fade.
  run(1.45f);
  EXPECT_FLOAT_EQ(ball->clip()->alpha(), 1);
  EXPECT_NEAR(ball->clip()->x(), 2 * 64 + 32 + 10 * 64 * 1.45 / 1.8, 2);
  run(0.2f);
  EXPECT_LT(ball->clip()->alpha(), 0.6f);
  // Read just before the end, so the later rise by one can only be this ball's clip being
  // returned.
  const std::size_t idleBefore = idle("iceCreamStoneRollScale_RIGHT");
  run(0.2f);
  EXPECT_TRUE(effect.balls().empty());
  EXPECT_EQ(overStoneEffects->numChildren(), 0);
  EXPECT_EQ(idle("iceCreamStoneRollScale_RIGHT"), idleBefore + 1) << "back in its pool";
}

TEST_F(IceCreamEffects, BallEndsAndDirectionsFollowThePartnerAndTheActiveArea) {
  nineByNine();
  const struct {
    int x, y, mx, my;
    const Direction* direction;
    // The end lies three cells outside the board whatever the start: -3 to the left or top, 12 to
    // the right or bottom. The last case starts in column 0 and still ends at 12.
    int endX, endY;
  } cases[] = {{4, 4, 3, 4, Direction::LEFT, -3, 4},
               {4, 4, 4, 3, Direction::TOP, 4, -3},
               {4, 4, 4, 5, Direction::BOTTOM, 4, 12},
               {0, 7, 1, 7, Direction::RIGHT, 12, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction->name());
    fx::EffectIceCreamRoll effect;
    wire(effect);
    effect.start(roll(c.x, c.y, c.mx, c.my, ExplosionEffect::ICE_CREAM_ROLL), 0);
    ASSERT_EQ(effect.balls().size(), 1u);
    EXPECT_EQ(effect.direction(), c.direction);
    EXPECT_FLOAT_EQ(effect.balls().front()->to().x, c.endX * 64 + 32);
    EXPECT_FLOAT_EQ(effect.balls().front()->to().y, c.endY * 64 + 32);
  }
}

TEST_F(IceCreamEffects, ChildDelaysOfTheRolls) {
  nineByNine();
  (*table->getStone(5, 4)).effect(StoneEffect::HORIZONTAL);
  fx::EffectIceCreamRoll big;
  fx::EffectIceCreamRollBonus small;
  wire(big);
  wire(small);
  // The big roll times a child by its straight distance from the start, plus half a cell's time of
  // 0.09 s. (4, 5) is two across and one down, hence the root of 5.
  auto bigRoll = roll(2, 4, 3, 4, ExplosionEffect::ICE_CREAM_ROLL, {{4, 4}, {4, 5}});
  // A bonus at (3, 4) swapped with the ice cream at (2, 4).
  auto smallRoll = roll(3, 4, 2, 4, ExplosionEffect::ICE_CREAM_ROLL_BONUS, {{5, 4}, {6, 4}, {0, 4}});
  (*field->getStone(2, 4)).effect(StoneEffect::ICE_CREAM);
  // Taken after the stone at (2, 4) is marked as the ice cream, since that mark decides which of
  // the two cells the ball leaves from.
  const float smallTime = small.calcDuration(*smallRoll);
  const struct {
    const char* what;
    float delay;
    double expected;
  } cases[] = {
      {"big roll, two cells on", big.getChildExplodeDelay(*bigRoll, *bigRoll->explosions()[0]), 2 * 0.18 + 0.09},
      {"big roll, across", big.getChildExplodeDelay(*bigRoll, *bigRoll->explosions()[1]),
       std::sqrt(5.0) * 0.18 + 0.09},
      {"small roll, a bonus on the way", small.getChildExplodeDelay(*smallRoll, *smallRoll->explosions()[0]), smallTime},
      {"small roll, a plain stone three cells on", small.getChildExplodeDelay(*smallRoll, *smallRoll->explosions()[1]),
       3 * 0.18 + 0.09},
      {"small roll, a plain stone behind", small.getChildExplodeDelay(*smallRoll, *smallRoll->explosions()[2]),
       3 * 0.18 + 0.09},
  };
  // Plain stones are timed from the explosion's cell (3, 4), not from the ball's start, and the
  // side does not matter: columns 6 and 0 are both three away, 0.63 s. The bonus at (5, 4) waits
  // for the whole roll instead.
  for (const auto& c : cases) EXPECT_NEAR(c.delay, c.expected, 1e-5) << c.what;
  // The ice cream is the second stone: the ball leaves its cell (2, 4)
  // past the bonus and ends one cell beyond the right edge.
  EXPECT_EQ(small.direction(), Direction::RIGHT);
  // Column 10 is one past the width of 9, so the roll covers 8 cells in 1.44 s.
  EXPECT_NEAR(smallTime, (10 - 2) * 0.18, 1e-5);
}

TEST_F(IceCreamEffects, TheSmallBallTakesTheStartStonesLastMoveWhenBothShareACell) {
  nineByNine();
  auto explosion = tree(4, 4, ExplosionEffect::ICE_CREAM_ROLL_BONUS);
  field->getStone(4, 4)->lastMove = Direction::TOP;
  // A second stone with the same coordinates that is not on the board. The two cells give no
  // direction between them, so the start stone's last move has to.
  auto twin = std::make_shared<GameStone>(StoneType::RED, 4, 4, StoneEffect::ICE_CREAM);
  explosion->mergeStone(twin);
  fx::EffectIceCreamRollBonus small;
  wire(small);
  small.start(explosion, 0);
  EXPECT_EQ(small.direction(), Direction::TOP);
  ASSERT_EQ(small.balls().size(), 1u);
  EXPECT_EQ(small.balls().front()->clip()->id(), "iceCreamStoneRollSmall_TOP");
  // From row 4 to row -1, one cell outside, is five cells, or 0.9 s.
  EXPECT_FLOAT_EQ(small.endPoint().y, -1 * 64 + 32);
  EXPECT_NEAR(small.calcDuration(*explosion), 5 * 0.18, 1e-5);
}

TEST_F(IceCreamEffects, TheWaveCutsTheAreaIntoBandsOfThreeCentredOnASpareLine) {
  const struct {
    int width;
    // Shift of the first band: its centre is column 1 - dx, and the next ones follow every three
    // columns. A width of 7 gives 0, 3, 6, and a width of 8 keeps 1, 4, 7 with the last band
    // reaching past the edge.
    int dx;
    std::vector<int> columns;
  } cases[] = {{9, 0, {1, 4, 7}}, {7, 1, {0, 3, 6}}, {10, 1, {0, 3, 6, 9}}, {8, 0, {1, 4, 7}}, {3, 0, {1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    // The points are static, so this call has to replace those of the case before. The area starts
    // at (2, 1), not at zero, to show that the offsets are added; the checks take them off again.
    fx::EffectIceCreamSuper::initPoints(Area(2, 1, 2 + c.width, 1 + c.width));
    EXPECT_EQ(fx::EffectIceCreamSuper::pointsDX(), c.dx);
    EXPECT_EQ(fx::EffectIceCreamSuper::pointsDY(), c.dx);
    std::vector<int> columns, rows;
    for (const auto& p : fx::EffectIceCreamSuper::horizontalPoints()) {
      columns.push_back(static_cast<int>(p.x) - 2);
      EXPECT_EQ(static_cast<int>(p.y), 1 + c.width + 3) << "below the area";
    }
    for (const auto& p : fx::EffectIceCreamSuper::verticalPoints()) rows.push_back(static_cast<int>(p.y) - 1);
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(rows, c.columns);
  }
}

TEST_F(IceCreamEffects, WaveDelaysGoUpBandByBandThenLeftAndASecondHitOnACellBelongsToTheLeftwardBall) {
  nineByNine();
  fx::EffectIceCreamSuper wave;
  wire(wave);
  auto explosion = roll(4, 4, 4, 5, ExplosionEffect::ICE_CREAM_SUPER, {{7, 8}, {1, 0}, {1, 0}, {8, 2}});
  const auto& c = explosion->explosions();
  // The wave's wait before its first ball, part of each delay below.
  const double S = 1.5;
  // Upward balls start at row 12 on columns 1, 4, 7; leftward at column 12 on rows 1, 4, 7.
  EXPECT_NEAR(wave.getChildExplodeDelay(*explosion, *c[0]), S + 4 * 0.18 + 0.09 + 0 * 0.54, 1e-5)
      << "the rightmost band leaves first";
  // Column 1 is the third band from the right and starts 2 * 0.54 s late: 1.5 + 2.16 + 0.09 + 1.08
  // = 4.83 s.
  EXPECT_NEAR(wave.getChildExplodeDelay(*explosion, *c[1]), S + 12 * 0.18 + 0.09 + 2 * 0.54, 1e-5);
  // This ball starts at column 12 on row 1, so it is 11 across and 1 up from (1, 0). The leftward
  // balls begin 0.95 s after the upward ones.
  EXPECT_NEAR(wave.getChildExplodeDelay(*explosion, *c[2]), S + std::hypot(11.0, 1.0) * 0.18 + 0.09 + 2 * 0.54 + 0.95,
              1e-5)
      << "second on its cell: the leftward ball";
  // Column 8 belongs to the band centred on 7, so the distance is slanted: one across and ten up
  // from (7, 12).
  EXPECT_NEAR(wave.getChildExplodeDelay(*explosion, *c[3]), S + std::hypot(1.0, 10.0) * 0.18 + 0.09 + 0 * 0.54, 1e-5);
}

TEST_F(IceCreamEffects, TheWaveRollsItsBallsInTurnAndTheirPointsFollowAChangedArea) {
  nineByNine();
  auto shared = std::make_shared<fx::EffectIceCreamSuper>();
  fx::EffectIceCreamSuper& wave = *shared;
  wire(wave);
  auto explosion = roll(4, 4, 4, 5, ExplosionEffect::ICE_CREAM_SUPER);
  wave.start(explosion, 0);
  EXPECT_EQ(sounds->heard, std::vector<std::string>{"ice_cream_match"});
  // Three columns and three rows. The balls exist from the start, but their clips join the layer
  // one by one.
  ASSERT_EQ(wave.balls().size(), 6u);
  EXPECT_EQ(overStoneEffects->numChildren(), 0) << "no ball before its start";
  // Just past the 1.5 s wait, so one ball is rolling.
  run(1.52f);
  // The double clip (shown at once: no hero leaves here) and the rightmost band's ball.
  ASSERT_NE(wave.catClip(), nullptr);
  auto clips = clipsOf(*overStoneEffects);
  ASSERT_EQ(clips.count("iceCreamStoneRoll_TOP"), 1u);
  EXPECT_NEAR(clips.find("iceCreamStoneRoll_TOP")->second->x(), 7 * 64 + 32, 1e-3);
  EXPECT_EQ(overStoneEffects->getChildAt(overStoneEffects->numChildren() - 1), wave.catClip().get())
      << "balls go under the double clip";
  EXPECT_EQ(sounds->heard.back(), "ice_cream_super");
  // At 2.52 s the first leftward ball is out: 1.5 + 0.95 = 2.45 s.
  run(1.0f);
  EXPECT_EQ(clipsOf(*overStoneEffects).count("iceCreamStoneRoll_LEFT"), 1u) << "the bottom band's ball at 2.45 s";
  run(8.0f);
  EXPECT_TRUE(wave.balls().empty());
  EXPECT_EQ(wave.catClip(), nullptr) << "the double clip is gone when it ends";
  EXPECT_EQ(overStoneEffects->numChildren(), 0);

  // A smaller area: the next query makes the points again.
  table->activeArea()->setTo(0, 0, 6, 6);
  auto next = roll(1, 1, 1, 2, ExplosionEffect::ICE_CREAM_SUPER, {{4, 5}});
  EXPECT_NEAR(wave.getChildExplodeDelay(*next, *next->explosions()[0]), 1.5 + std::hypot(0.0, 4.0) * 0.18 + 0.09, 1e-5);
}

// The hero leaves before the double clip, which waits for it, and comes
// back when the clip ends; on a boss level nobody leaves and the clip shows
// at once. The model's child delays are the same either way.
TEST_F(IceCreamEffects, TheDoubleClipWaitsForTheHeroToLeaveExceptOnBossLevels) {
  struct Case {
    const char* name;
    bool boss;
    float clipAt;  // when the double clip shows after the wave's start
    std::vector<std::string> sentBeforeClip;
  };
  const Case cases[] = {{"no boss", false, 1.1f, {"characterOut"}}, {"boss", true, 0.f, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nineByNine();
    foundation::events::EventDispatcher ed;
    std::vector<std::string> sent;
    // The cast holds because the listener is registered for the hero's PLAY event alone.
    auto listener = foundation::events::EventListener::lambda([&](foundation::events::Event& e) {
      sent.push_back(static_cast<vantrel::game::events::HeroEvent&>(e).stateDescription()->animationToPlay);
    });
    ed.addEventListener(vantrel::game::events::HeroEvent::PLAY, listener);
    vantrel::FieldBuilderDO level;
    level.gameModeBossFight = c.boss;
    vantrel::graphics::hero::CharacterController hero;
    hero._builderDO = &level;
    hero._ed = &ed;
    // Called once the level and dispatcher are in place; the level is what tells the controller
    // whether this is a boss fight.
    hero.postConstruct();
    auto shared = std::make_shared<fx::EffectIceCreamSuper>();
    fx::EffectIceCreamSuper& wave = *shared;
    wire(wave);
    wave._characterController = &hero;
    auto explosion = roll(4, 4, 4, 5, ExplosionEffect::ICE_CREAM_SUPER, {{1, 1}});
    // Taken with the hero wired and before the start, to be compared with the same query without a
    // hero at the end.
    const float childDelay = wave.getChildExplodeDelay(*explosion, *explosion->explosions()[0]);
    wave.start(explosion, 0);
    if (c.clipAt > 0) {
      // Without a boss the checks stand at 1.05 and 1.15 s, around the expected 1.1 s. On a boss
      // level this part is skipped and the clip must be there after the first 0.1 s.
      run(c.clipAt - 0.05f);
      EXPECT_EQ(wave.catClip(), nullptr) << "not before the hero has gone";
    }
    run(0.1f);
    ASSERT_NE(wave.catClip(), nullptr);
    EXPECT_EQ(sent, c.sentBeforeClip);
    run(10.0f);
    EXPECT_EQ(wave.catClip(), nullptr);
    std::vector<std::string> all = c.sentBeforeClip;
    // The hero returns only where it had left, so a boss level must have sent nothing at all.
    if (!c.boss) all.push_back("characterIn");
    EXPECT_EQ(sent, all) << "back once the clip ends";
    // The controller is a local of this pass and the wave holds a plain pointer to it, so the
    // pointer is cleared before the last query.
    wave._characterController = nullptr;
    EXPECT_FLOAT_EQ(wave.getChildExplodeDelay(*explosion, *explosion->explosions()[0]), childDelay)
        << "the model's wait knows no hero";
    ed.removeEventListener(vantrel::game::events::HeroEvent::PLAY, listener);
  }
}

TEST_F(IceCreamEffects, TheLollipopOnAnIceCreamWaitsItsTwoSecondsAndFlashesBlueWhateverTheColour) {
  nineByNine();
  auto shared = std::make_shared<fx::EffectLollipopIceCream>();
  fx::EffectLollipopIceCream& lollipop = *shared;
  fx::EffectLollipopDelays delays;
  wire(lollipop);
  wire(delays);
  auto explosion = roll(4, 4, 4, 5, ExplosionEffect::LOLLIPOP, {{7, 8}});
  EXPECT_FLOAT_EQ(lollipop.getEffectDuration(*explosion), 2.2f);
  // Before the start effect is set, children of a lollipop do not wait at all; setting it on the
  // same explosion switches both objects to the wave's timing.
  EXPECT_FLOAT_EQ(delays.getChildExplodeDelay(*explosion, *explosion->explosions()[0]), 0) << "a plain lollipop";
  explosion->startEffect = StartEffect::LOLLIPOP_ICE_CREAM;
  // (7, 8) lies four cells above row 12 in the first band, so 0.72 + 0.09 = 0.81 s, without the
  // wave's own 1.5 s.
  EXPECT_NEAR(delays.getChildExplodeDelay(*explosion, *explosion->explosions()[0]), 4 * 0.18 + 0.09, 1e-5);
  EXPECT_NEAR(lollipop.getChildExplodeDelay(*explosion, *explosion->explosions()[0]), 4 * 0.18 + 0.09, 1e-5)
      << "no start delay of its own";
  lollipop.start(explosion, 0);
  EXPECT_TRUE(sounds->heard.empty());
  run(1.62f);
  const auto shown = placed();
  // The board is all red, so the blue clips show that the colour does not come from the stone.
  EXPECT_EQ(shown.count("boosterLollipop_blue"), 1u);
  EXPECT_EQ(shown.count("stoneSuperFlash_blue"), 1u);
  EXPECT_EQ(clipsOf(*overStoneEffects).size(), 0u) << "the balls wait the lollipop's 2.2 s";
  // At 2.22 s the lollipop's 2.2 s are over and the first upward ball leaves at once.
  run(0.6f);
  EXPECT_EQ(clipsOf(*overStoneEffects).count("iceCreamStoneRoll_TOP"), 1u);
}

}  // namespace
}  // namespace specialfxtest
