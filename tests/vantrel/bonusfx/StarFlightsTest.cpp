// The effects layer's flights to and from the panels: the duration rule and
// the control point, placement, completion, combo balls, the boss's spawn
// flight, and every clip back in the accrual pool.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "display/display/BaseLayer.h"
#include "display/tween/RepeatTween.h"
#include "tests/vantrel/bonusfx/BonusFxFixture.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/graphics/FlyToPanelData.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/ui/accrualsEffect/AccrualsEffect.h"
#include "display/display/Sprite.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"

namespace bonusfxtest {
namespace {

using vantrel::graphics::layers::EffectsLayer;
using foundation::geom::Point;

// Adds to the bonus fixture an effects layer of its own and a borrowed pointer to the accrual
// layer. The tests read flights from two places: currentAnimations() for those the layer runs, and
// the accrual layer's children for the clips on show.
class StarFlightsTest : public BonusFxTest {
 protected:
  void SetUp() override {
    // The base set-up fills the effect pools, which the flights draw their clips from, so it has
    // to come before a test starts one.
    BonusFxTest::SetUp();
    accruals = vantrel::app::M3ApplicationLayers::getInstance()->accrualEffectsLayer.get();
  }
  void TearDown() override {
    // The layer hands back the clips of flights still running, so this goes before the base
    // tear-down empties the display layers and takes the library away. Two tests call preDestroy
    // themselves, so it must also stand a second call.
    layer->preDestroy();
    layer.reset();
    BonusFxTest::TearDown();
  }
  std::shared_ptr<EffectsLayer> layer = std::make_shared<EffectsLayer>();
  lumen::display::BaseLayer* accruals = nullptr;
};

// The distance over 250 is held within 1 to 1.6 first and divided by the speed afterwards, so a
// fast flight can take less than a second. 300 units give 1.2 s, or 0.6 s at speed 2; 500 units
// would give 2 and are cut to 1.6; a distance of 0 still takes 1 s over the speed.
TEST_F(StarFlightsTest, TheFlightTakesItsDistanceOver250WithinOneToOnePointSixSecondsOverTheSpeed) {
  struct Case {
    double distance, speed, seconds;
  } cases[] = {{100, 1, 1}, {300, 1, 1.2}, {500, 1, 1.6}, {300, 2, 0.6}, {0, 1.5, 1 / 1.5}, {1000, 1.5, 1.6 / 1.5}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(layer->getDuration(c.distance, c.speed), c.seconds) << c.distance;
}

TEST_F(StarFlightsTest, TheControlPointLiesAQuarterTurnOffTheLineAt17To30PercentOut) {
  const Point start(100, 100), target(400, 500);  // 500 apart
  // Passing x before y to atan2, then using cos for x and minus sin for y, gives a direction
  // square to the flight line; the added M_PI / 4 turns it to 45 degrees from the line towards the
  // target. Here that direction is about (-0.14, 0.99), so a k of 100 would put the point near
  // (86, 199).
  const double angle = std::atan2(start.x - target.x, start.y - target.y) + M_PI / 4;
  double least = 1e9, most = 0;
  // The distance k differs from call to call, so one sample proves little. Over 400 calls the
  // extremes must stay within 87.5 to 150 and lie more than 50 apart, out of a possible 62.5.
  for (int i = 0; i < 400; ++i) {
    const Point c = layer->getCeterPoint(nullptr, start, target);
    const double k = std::hypot(c.x - start.x, c.y - start.y);
    least = std::min(least, k);
    most = std::max(most, k);
    EXPECT_NEAR(c.x, start.x + k * std::cos(angle), 1e-3);
    EXPECT_NEAR(c.y, start.y - k * std::sin(angle), 1e-3);
  }
  // The lower bound can be reached, so it gets a small allowance for rounding; the upper one is
  // strict.
  EXPECT_GE(least, 500 * 0.175 - 1e-3);
  EXPECT_LT(most, 500 * 0.3);
  EXPECT_GT(most - least, 500 * 0.1) << "the bulge varies";
  // The offset scales with the distance, so with start and target equal it shrinks to nothing and
  // the control point is the start itself.
  const Point same = layer->getCeterPoint(nullptr, start, start);
  EXPECT_FLOAT_EQ(same.x, start.x);
  EXPECT_FLOAT_EQ(same.y, start.y);
}

TEST_F(StarFlightsTest, AStarFliesToItsTargetAndGoesBackToThePoolWhenItLands) {
  // Read before the flight takes a clip, so that the same count at the end shows the clip came
  // back.
  const std::size_t idleBefore = idle("star");
  int landed = 0;
  foundation::Value got;
  // Far enough for the longest flight, 1.6 s.
  layer->createStarTween({10, 20}, {1010, 20}, 1, [&](const foundation::Value& v) { ++landed; got = v; },
                         foundation::Value(7), nullptr);
  ASSERT_EQ(accruals->numChildren(), 1) << "placed at once";
  auto* star = accruals->getChildAt(0);
  EXPECT_FLOAT_EQ(star->x(), 10);
  EXPECT_EQ(layer->currentAnimations().size(), 1u);
  // 1000 / 250 is 4, cut to 1.6 s. Stopping one frame short and then running two brackets the
  // landing without relying on the exact frame, which rounding of the summed steps could shift.
  run(1.6f - FRAME);
  EXPECT_EQ(landed, 0) << "1000 units take 1.6 s";
  run(2 * FRAME);
  EXPECT_EQ(landed, 1);
  // The value given with the callback comes back to it unchanged on landing.
  EXPECT_EQ(got.toNumber(), 7);
  EXPECT_EQ(accruals->numChildren(), 0);
  EXPECT_TRUE(layer->currentAnimations().empty());
  EXPECT_EQ(idle("star"), idleBefore);
}

TEST_F(StarFlightsTest, ScaleAlphaDurationAndLatePlacementAsGiven) {
  // clipIds() pools "netLvl" but no "netLvl1", so this also needs getEffect to find a clip for a
  // name the config doesn't list.
  auto clip = vantrel::ui::accrualsEffect::AccrualsEffect::getEffect("netLvl1");
  ASSERT_TRUE(clip);
  int landed = 0;
  // A duration of 0 counts as none; 100 units then take the least, 1 s.
  layer->createStarTween({0, 0}, {100, 0}, 1, [&](const foundation::Value&) { ++landed; }, {}, nullptr, clip, false,
                         0.5, 0.5, false, 0.0);
  // The false before the duration asks for late placement: the clip joins the accrual layer when
  // the tween first runs, not in the call.
  EXPECT_EQ(accruals->numChildren(), 0) << "not placed before its tween starts";
  run(0.5f);
  EXPECT_EQ(accruals->numChildren(), 1);
  // Halfway through, alpha and scale are both on their way from 1 to the 0.5 asked for, so neither
  // has jumped at the start.
  EXPECT_LT(clip->alpha(), 1);
  EXPECT_LT(clip->scaleX(), 1);
  // Two frames before the end of the 1 s flight the fade is nearly done, hence the tolerance of
  // 0.05; the three frames that follow carry it past the landing.
  run(0.5f - 2 * FRAME);
  EXPECT_EQ(landed, 0);
  EXPECT_NEAR(clip->alpha(), 0.5, 0.05);
  run(3 * FRAME);
  EXPECT_EQ(landed, 1);
  // Alpha 1 or above adds no fade.
  auto star = vantrel::ui::accrualsEffect::AccrualsEffect::getEffect("star");
  layer->createStarTween({0, 0}, {100, 0}, 1, nullptr, {}, nullptr, star, false, 1.0, 1.5);
  run(0.5f);
  EXPECT_FLOAT_EQ(star->alpha(), 1);
  // Lets the flight run past its 1 s end, which also shows that a null callback is accepted on
  // landing.
  run(1);
}

TEST_F(StarFlightsTest, ComboBallsGrowOnTheirWayAndWithoutTheClipCallBackAtOnce) {
  int landed = 0;
  layer->createComboPointTween({0, 0}, {400, 0}, [&](const foundation::Value&) { ++landed; });
  ASSERT_EQ(accruals->numChildren(), 1);
  auto* balls = accruals->getChildAt(0);
  EXPECT_FLOAT_EQ(balls->scaleX(), 0.7f);
  // 400 / 250 is exactly the 1.6 s limit, so one frame more is enough for the landing.
  run(1.6f + FRAME);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(accruals->numChildren(), 0);

  // A pack without the clip.
  vantrel::graphics::pools::EffectsPool::reset();
  // Both pools are emptied, so no clip can be had. The next call must then report back itself with
  // an empty value: the count is checked straight after it, with no frame run, and a caller
  // waiting on the callback is not left hanging.
  vantrel::graphics::pools::ArmaturePool::reset();
  layer->createComboPointTween({0, 0}, {400, 0}, [&](const foundation::Value& v) {
    ++landed;
    EXPECT_TRUE(v.isNone());
  });
  EXPECT_EQ(landed, 2);
  EXPECT_EQ(accruals->numChildren(), 0);
}

TEST_F(StarFlightsTest, TheBossThrowsTheHeldBlockerAndFreshOnesTogether) {
  board({"RRRR", "RRRR"});
  // The field is set through the setter registered under this name, the way the fixture sets the
  // board's table. The setter takes a Value holding an Object, hence the cast of the pointer.
  const auto* setter = inject::reflection::classOf<EffectsLayer>()->findSetter("_field");
  (*setter)(*layer, foundation::Value(std::static_pointer_cast<foundation::Object>(field)));
  std::vector<std::pair<vantrel::game::GameStone*, vantrel::game::GameCell*>> landed;
  auto spawn = [&](vantrel::game::GameStone* s, vantrel::game::GameCell* c) { landed.emplace_back(s, c); };
  const std::vector<std::shared_ptr<vantrel::game::GameStone>> stones{field->getStone(0, 0), field->getStone(3, 1),
                                                                      field->getStone(1, 1)};
  layer->showEffectToStoneFromBoss(stones, spawn);
  EXPECT_TRUE(landed.empty()) << "nothing without a held blocker";
  EXPECT_TRUE(layer->currentAnimations().empty());

  // The kit's clips share one armature, so one count covers them all.
  const std::size_t idleBefore = idle("boss_effect");
  // Taken after idleBefore was read, so this clip is one of the three missing from the pool below;
  // the other two are made by the throw.
  auto held = vantrel::ui::accrualsEffect::AccrualsEffect::getEffect("netLvl1");
  layer->bossBlockerObject(held);
  // Drops the test's own reference, so that the clip's return to the pool depends on the layer and
  // its flight alone.
  held.reset();
  layer->showEffectToStoneFromBoss(stones, spawn);
  EXPECT_EQ(layer->bossBlockerObject(), nullptr) << "the flight takes the held blocker";
  EXPECT_EQ(layer->currentAnimations().size(), 3u);
  EXPECT_EQ(idle("boss_effect"), idleBefore - 3) << "two fresh clips for the other stones";
  // The boss's flights run at speed 1.5, so the longest possible one is 1.6 / 1.5, about 1.07 s.
  run(1.6f / 1.5f + FRAME);
  ASSERT_EQ(landed.size(), 3u) << "all three land within the longest flight";
  // landed is filled as the callbacks come, so matching by index also requires the stones to land
  // in the order they were listed.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(landed[i].second, field->getCell(stones[i]->posX(), stones[i]->posY()));
  }
  EXPECT_EQ(idle("boss_effect"), idleBefore);
}

TEST_F(StarFlightsTest, TheBosssAnnouncementPutsTheBlockerInItsHandUntilItsIdleOrTheThrow) {
  using vantrel::game::hero::HeroState;
  struct Hand : vantrel::ui::field::interfaces::IHeroContainer {
    lumen::display::DisplayObject* stonesContainer() const override { return stones.get(); }
    std::shared_ptr<lumen::display::Sprite> stones = std::make_shared<lumen::display::Sprite>();
  };
  struct Screen : vantrel::ui::field::interfaces::IGameFieldUI {
    vantrel::ui::field::interfaces::IMovesPanel* movesPanel() const override { return nullptr; }
    vantrel::ui::field::interfaces::IHeroContainer* heroContainer() const override { return withHand ? &hand : nullptr; }
    mutable Hand hand;
    bool withHand = true;
  } screen;
  screen.hand.stones->x(300);
  screen.hand.stones->y(40);
  layer->gameFieldUi(&screen);
  // Calls the layer's handler directly, so no event dispatcher is needed and the effect can be
  // checked at once.
  auto play = [&](const vantrel::game::hero::state::StateDescription* state) {
    vantrel::game::events::HeroEvent event(vantrel::game::events::HeroEvent::PLAY, state);
    layer->onHeroAnimation(event);
  };
  // Without the spawner's data the clip is the plain boss effect.
  const std::size_t idleBefore = idle("boss_effect");
  play(HeroState::PREPARE_SPAWN_BLOCKER);
  lumen::display::DisplayObject* first = layer->bossBlockerObject();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(screen.hand.stones->numChildren(), 1);
  EXPECT_EQ(screen.hand.stones->getChildAt(0), first);
  EXPECT_FLOAT_EQ(first->scaleX(), 0.5f);
  EXPECT_EQ(idle("boss_effect"), idleBefore - 1);
  play(HeroState::BLOCKER_IDLE);
  EXPECT_EQ(layer->bossBlockerObject(), first) << "the boss's other states leave it in the hand";
  play(HeroState::PREPARE_SPAWN_BLOCKER);
  EXPECT_EQ(screen.hand.stones->numChildren(), 1) << "a second announcement replaces the first";
  // One clip is out, not two: the replaced one went back to the pool when the second was taken.
  EXPECT_EQ(idle("boss_effect"), idleBefore - 1);
  for (const auto* state : {HeroState::IDLE, HeroState::ABORT_SPAWN_BLOCKER}) {
    // Announced anew on each pass, since the state played next empties the hand.
    play(HeroState::PREPARE_SPAWN_BLOCKER);
    play(state);
    EXPECT_EQ(layer->bossBlockerObject(), nullptr);
    EXPECT_EQ(screen.hand.stones->numChildren(), 0);
    EXPECT_EQ(idle("boss_effect"), idleBefore) << "back in the pool";
  }

  // The throw starts from the hand; a screen without one keeps the clip unparented.
  board({"RRRR", "RRRR"});
  const auto* setter = inject::reflection::classOf<EffectsLayer>()->findSetter("_field");
  (*setter)(*layer, foundation::Value(std::static_pointer_cast<foundation::Object>(field)));
  play(HeroState::PREPARE_SPAWN_BLOCKER);
  lumen::display::DisplayObject* held = layer->bossBlockerObject();
  int landed = 0;
  layer->showEffectToStoneFromBoss({field->getStone(1, 1)}, [&](vantrel::game::GameStone*, vantrel::game::GameCell*) { ++landed; });
  ASSERT_EQ(layer->currentAnimations().size(), 1u);
  // The flight must carry the very object that was in the hand, not a fresh clip, so the addresses
  // are compared.
  EXPECT_EQ(layer->currentAnimations().front()->clip.get(), held);
  // The start is the position given to the hand's container at the top of the test.
  EXPECT_FLOAT_EQ(layer->currentAnimations().front()->start.x, 300);
  EXPECT_FLOAT_EQ(layer->currentAnimations().front()->start.y, 40);
  run(1.6f / 1.5f + FRAME);
  EXPECT_EQ(landed, 1);
  screen.withHand = false;
  play(HeroState::PREPARE_SPAWN_BLOCKER);
  ASSERT_NE(layer->bossBlockerObject(), nullptr);
  EXPECT_EQ(layer->bossBlockerObject()->parent(), nullptr);
  // Called here rather than left to TearDown so the count can be checked: a held clip with no
  // parent must go back to its pool too.
  layer->preDestroy();
  EXPECT_EQ(idle("boss_effect"), idleBefore);
  // The screen is a local and the layer outlives it until TearDown, so the layer's pointer to it
  // is cleared before it dangles.
  layer->gameFieldUi(nullptr);
}

TEST_F(StarFlightsTest, TheLevelsEndStopsTheFlightsAndGivesTheirClipsBack) {
  const std::size_t idleBefore = idle("star");
  int landed = 0;
  // The last argument makes the middle flight a late-placed one, so both kinds are under way when
  // the level ends. At 500 units each would take 1.6 s, and 0.5 s leaves them in mid-flight.
  for (int i = 0; i < 3; ++i)
    layer->createStarTween({0, 0}, {500, 0}, 1, [&](const foundation::Value&) { ++landed; }, {}, nullptr, nullptr,
                           false, std::nullopt, std::nullopt, i != 1);
  run(0.5f);
  layer->preDestroy();
  EXPECT_EQ(idle("star"), idleBefore) << "placed or not, every clip is back";
  EXPECT_TRUE(layer->currentAnimations().empty());
  // Runs well past the 1.6 s the flights had, so a tween that was still alive would land and be
  // counted.
  run(2);
  EXPECT_EQ(landed, 0) << "no callback after the level's end";
}

TEST_F(StarFlightsTest, AGoalItemFliesTheClipOfItsGoalFromItsCell) {
  board({"RRR", "RRR"});
  using vantrel::game::requirements::LevelRequirement;
  // A null sub or stone leaves that field of the requirement at its default, which is how the
  // goals without a subtype are built.
  auto goal = [](const char* type, const char* sub, const char* stone = nullptr) {
    auto g = std::make_shared<LevelRequirement>();
    g->type = type;
    if (sub) g->subType = sub;
    if (stone) g->stone = stone;
    return g;
  };
  struct Case {
    const char* what;
    std::shared_ptr<LevelRequirement> requirement;
    const char* itemType;
    const char* clip;
  } cases[] = {
      {"no goal", nullptr, "", "star"},
      {"sand", goal("blocker", "destroySand"), "", "sandLvl"},
      {"another blocker", goal("blocker", "destroyGlass"), "", "star"},
      {"a line bonus on a plain stone", goal("bonus", "line"), "line", "red_line"},
      {"marks", goal("mark", nullptr), "", "mark"},
      {"an unknown kind", goal("clouds", nullptr), "", "star"},
  };
  for (const Case& c : cases) {
    vantrel::graphics::FlyToPanelData item(field->getStone(1, 1), c.requirement, nullptr, c.itemType);
    auto clip = std::dynamic_pointer_cast<vantrel::graphics::pools::EffectAnimation>(layer->getFlyForRequirements(item));
    ASSERT_TRUE(clip) << c.what;
    EXPECT_EQ(clip->id(), c.clip) << c.what;
    // The test took the clip itself, so it puts it back; "star" comes up in several cases and its
    // pool is small.
    vantrel::ui::accrualsEffect::AccrualsEffect::putEffect(clip);
    EXPECT_DOUBLE_EQ(layer->getScaleForRequirements(c.requirement.get()), 1) << c.what;
  }
  // A motion stone's goal flies at half size from 30 above its cell.
  auto motion = goal("stone", nullptr, "motion");
  vantrel::graphics::FlyToPanelData item(field->getStone(2, 1), motion, nullptr, "stone");
  EXPECT_DOUBLE_EQ(layer->getScaleForRequirements(motion.get()), 0.5);
  const Point at = layer->getPointForRequirements(item);
  // Cells are 64 wide with their middle at 32, so cell (2, 1) has its centre at (160, 96), and the
  // lift of 30 makes the start (160, 66).
  EXPECT_FLOAT_EQ(at.x, 2 * 64 + 32);
  EXPECT_FLOAT_EQ(at.y, 64 + 32 - 30);
}

}  // namespace
}  // namespace bonusfxtest
