// What the bonus effects show and how long they make the model wait: line,
// bomb and cross bursts, squares and supers flying to their targets, the
// lollipop and the wand->
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>

#include "tests/vantrel/bonusfx/BonusFxFixture.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PrepareEffect.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/graphics/effects/BonusExplosions.h"
#include "vantrel/graphics/effects/EffectLollipop.h"
#include "vantrel/graphics/effects/ParentEffectWand.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace bonusfxtest {
namespace {

namespace fx = vantrel::graphics::effects;
using vantrel::game::ExplosionEffect;

constexpr float PI = 3.14159265358979f;

TEST_F(BonusFxTest, EachBonusShowsItsBurstsAtItsStoneAndPlaysItsSound) {
  // Each string is a row from the top and each character a column, so x picks the character and y
  // the string. The S at (2, 2) is the super stone, whose lines come out blue, and the dot at (1,
  // 4) is the empty stone, which has a sound but no burst.
  board({"RRRRR", "RRRRR", "RRSRR", "RRRRR", "R.RRR"});
  struct Case {
    const char* what;
    // A factory rather than an object, so each case starts with a newly built effect and carries
    // nothing over from the one before.
    std::function<std::shared_ptr<fx::StoneEffectBase>()> make;
    int x, y;
    const char* clip;
    int clips;
    const char* sound;
  } cases[] = {
      {"horizontal in the first column", [] { return std::make_shared<fx::EffectHorizontal>(); }, 0, 1, "lineExplosion_red", 2, "line_gem"},
      {"vertical", [] { return std::make_shared<fx::EffectVertical>(); }, 1, 1, "lineExplosion_red", 2, "line_gem"},
      {"diagonal", [] { return std::make_shared<fx::EffectDiagonal>(); }, 1, 1, "lineExplosion_red", 4, "line_gem"},
      {"cross", [] { return std::make_shared<fx::EffectCross>(); }, 1, 1, "lineExplosion_red", 4, "line_gem"},
      {"cross with diagonals", [] { return std::make_shared<fx::EffectCrossDiagonal>(); }, 1, 1, "lineExplosion_red", 8, "line_gem"},
      {"big cross on the top row", [] { return std::make_shared<fx::EffectBigCross>(); }, 1, 0, "lineExplosion_red", 10, "line_gem"},
      {"bomb", [] { return std::make_shared<fx::EffectBomb>(); }, 3, 3, "bombExplosion_red", 1, "bomb_gem"},
      {"big bomb", [] { return std::make_shared<fx::EffectBigBomb>(); }, 3, 3, "superBombExplosion_red", 1, "bomb_gem"},
      {"big bomb on an empty stone", [] { return std::make_shared<fx::EffectBigBomb>(); }, 1, 4, "", 0, "bomb_gem"},
      {"rune", [] { return std::make_shared<fx::EffectRune>(); }, 3, 3, "", 0, "bomb_gem"},
      {"line on a super stone", [] { return std::make_shared<fx::EffectHorizontal>(); }, 2, 2, "lineExplosion_blue", 2, "line_gem"},
  };
  for (const Case& c : cases) {
    auto effect = c.make();
    wire(*effect);
    sounds->heard.clear();
    effect->start(tree(c.x, c.y, ExplosionEffect::NONE), 0);
    const auto clips = placed();
    EXPECT_EQ(clips.size(), static_cast<std::size_t>(c.clips)) << c.what;
    for (const auto& [id, clip] : clips) {
      EXPECT_EQ(id, c.clip) << c.what;
      // The lines start at the bonus stone's column or row and point outwards.
      const int cx = static_cast<int>(clip->x()) / 64, cy = static_cast<int>(clip->y()) / 64;
      EXPECT_TRUE(cx == c.x || cy == c.y) << c.what << " at " << cx << "," << cy;
    }
    EXPECT_EQ(sounds->heard, std::vector<std::string>{c.sound}) << c.what;
    // Clears the layer between cases; clips still on it would be counted with the next effect's.
    stoneEffects->removeChildren();
  }
}

TEST_F(BonusFxTest, AHorizontalLinePointsBothWaysAlongItsRow) {
  board({"RRR", "RRR"});
  fx::EffectHorizontal effect;
  wire(effect);
  effect.start(tree(0, 1, ExplosionEffect::NONE), 0);
  std::vector<float> turns;
  for (const auto& [id, clip] : placed()) {
    // Both clips sit at the centre of cell (0, 1): 0 × 64 + 32 = 32 across and 1 × 64 + 32 = 96
    // down.
    EXPECT_FLOAT_EQ(clip->x(), 32);
    EXPECT_FLOAT_EQ(clip->y(), 96);
    turns.push_back(clip->rotation());
  }
  ASSERT_EQ(turns.size(), 2u);
  // The turns differ by half a circle, so the two lines point opposite ways. The absolute value
  // makes the order of the clips irrelevant.
  EXPECT_NEAR(std::fabs(turns[0] - turns[1]), PI, 1e-4);
}

TEST_F(BonusFxTest, ChildrenWaitTheCellDelayTimesTheirDistance) {
  board({"RRRRRR", "RRRRRR", "RRRRRR", "RRRRRR", "RRRRRR"});
  struct Case {
    const char* what;
    std::shared_ptr<fx::StoneEffectBase> effect;
    double perCell;
  } cases[] = {
      {"horizontal", std::make_shared<fx::EffectHorizontal>(), 0.055},
      {"vertical", std::make_shared<fx::EffectVertical>(), 0.055},
      {"diagonal", std::make_shared<fx::EffectDiagonal>(), 0.055},
      {"bomb", std::make_shared<fx::EffectBomb>(), 0.3},
      {"big bomb", std::make_shared<fx::EffectBigBomb>(), 0.1},
      {"big cross", std::make_shared<fx::EffectBigCross>(), 0.1},
      {"cross with diagonals", std::make_shared<fx::EffectCrossDiagonal>(), 0.1},
      {"cross", std::make_shared<fx::EffectCross>(), 0},
      {"rune", std::make_shared<fx::EffectRune>(), 0},
      {"swapped pair's hit stones", std::make_shared<fx::EffectCrossChild>(), 0.055},
  };
  auto root = tree(1, 1, ExplosionEffect::NONE, {{2, 1}, {5, 1}, {1, 4}, {2, 2}});
  // Straight-line distances in cells from the root at (1, 1): (5, 1) is 4 away and (2, 2) is the
  // square root of 2. A horizontal line therefore makes the child at (5, 1) wait 4 × 0.055 = 0.22
  // s. A rate of 0 means that the children go off at once, however far away they are.
  const double distances[] = {1, 4, 3, std::sqrt(2.0)};
  for (const Case& c : cases) {
    // The wait applies to children; the explosion at the root gets 0 from every effect in the
    // table.
    EXPECT_EQ(c.effect->getEffectDuration(*root), 0.0f) << c.what << ": the bonus itself does not wait";
    for (std::size_t i = 0; i < root->explosions().size(); ++i)
      EXPECT_NEAR(c.effect->getEffectDuration(*root->explosions()[i]), c.perCell * distances[i], 1e-6)
          << c.what << " child " << i;
  }
}

TEST_F(BonusFxTest, SuperTargetsWaitForTheirLeafAndTwoSupersForTheirDistance) {
  board({"RRRRR", "RRRRR", "RRRRR"});
  fx::EffectSuperChild child;
  wire(child);
  auto root = tree(0, 1, ExplosionEffect::SUPER, {{3, 1}});
  // 192 units × 0.003 + 1.5 + 0.25.
  EXPECT_NEAR(child.getEffectDuration(*root->explosions()[0]), 2.326, 1e-5);
  // From a swapped pair the leaves start midway between the two.
  root->mergeStone(field->getStone(1, 1));
  EXPECT_NEAR(child.getEffectDuration(*root->explosions()[0]), 160 * 0.003 + 1.75, 1e-5);

  fx::EffectSuperSuper both;
  auto pair = tree(0, 0, ExplosionEffect::SUPER_SUPER, {{4, 0}, {3, 2}});
  // Two supers count 2 s plus 0.1 s a cell, measured from the root: 4 cells give 2.4. The target
  // at (3, 2) is the square root of 9 + 4 away, about 3.61 cells, which gives about 2.36.
  EXPECT_NEAR(both.getChildExplodeDelay(*pair, *pair->explosions()[0]), 2.4, 1e-5);
  EXPECT_NEAR(both.getChildExplodeDelay(*pair, *pair->explosions()[1]), 2 + 0.1 * std::sqrt(13.0), 1e-5);
}

TEST_F(BonusFxTest, ASuperShowsItsBurstAndATargetWithoutAViewGetsNoLeaf) {
  board({"RRRR"});
  fx::EffectSuperLine super;
  wire(super);
  super.start(tree(0, 0, ExplosionEffect::SUPER_LINE), 0);
  EXPECT_EQ(placed().count("superGemExplosion"), 1u);
  EXPECT_EQ(sounds->heard, std::vector<std::string>{"line_gem"});
  // The burst must be off the layer, or the check at the end that nothing was placed would fail.
  stoneEffects->removeChildren();

  // No stone layer: the target's view is gone, its duration stays.
  auto child = std::make_shared<fx::EffectSuperChild>();
  wire(*child);
  auto root = tree(0, 0, ExplosionEffect::SUPER, {{3, 0}});
  child->start(root->explosions()[0], 0);
  // The target is three cells away, for which a leaf would need 2.326 s, so 3 s covers the entire
  // flight and anything that would follow it.
  run(3);
  EXPECT_TRUE(placed().empty());
}

TEST_F(BonusFxTest, SquaresTakeTheirFixedTimesAndADuplicateShowsNoFlight) {
  board({"RRRRRRR", "RRRRRRR"});
  struct Case {
    const char* what;
    std::shared_ptr<fx::StoneEffectBase> effect;
    float seconds;
  } cases[] = {
      {"plain square", std::make_shared<fx::EffectSquareChild>(), 1.7f},
      {"start booster", std::make_shared<fx::EffectSquareStartBooster>(), 1.7f},
      {"square with a bonus", std::make_shared<fx::EffectSquareBonusChild>(), 2.25f},
      {"two squares", std::make_shared<fx::EffectSquareSquareChild>(), 2.2f},
      {"the square itself", std::make_shared<fx::EffectSquare>(false), 1.7f},
  };
  // One target is next to the square and the other far off. Both must give the same time, which
  // shows that distance plays no part here.
  auto root = tree(0, 0, ExplosionEffect::SQUARE, {{1, 0}, {6, 1}});
  for (const Case& c : cases)
    for (const auto& target : root->explosions())
      EXPECT_FLOAT_EQ(c.effect->getEffectDuration(*target), c.seconds) << c.what;

  fx::EffectSquareChild square;
  wire(square);
  // Marks the stone of the second target, (6, 1). Starting its flight must then neither place a
  // clip nor play the sound.
  field->getStone(6, 1)->duplicate = true;
  square.start(root->explosions()[1], 0);
  EXPECT_TRUE(placed().empty());
  EXPECT_TRUE(sounds->heard.empty());
}

TEST_F(BonusFxTest, ASquareFliesFromItsStoneToTheTargetTheModelChose) {
  board({"RRRRRR", "RRRRRR", "RRRRRR"});
  fx::EffectSquareChild square;
  wire(square);
  auto root = tree(0, 0, ExplosionEffect::SQUARE, {{5, 2}});
  // Read before the start, because the flight takes its bullet out of this pool.
  const std::size_t idleBefore = idle("red_square");
  square.start(root->explosions()[0], 0);
  auto clips = placed();
  ASSERT_EQ(clips.size(), 1u);
  // A plain pointer into the layer's clip. It is followed through the flight and belongs to the
  // pool again afterwards.
  auto* bullet = clips.begin()->second;
  EXPECT_EQ(sounds->heard, std::vector<std::string>{"square_fly_to_target"});
  // Nearest the target's cell during the flight (no view to follow: the
  // flight ends 30 units above the cell's centre).
  float nearest = 1e9f;
  for (float t = 0; t < 1.7f; t += FRAME) {
    step(FRAME);
    // Once the bullet has left its layer its position no longer says anything about the flight, so
    // those frames are not measured. While it flies, the aim is (352, 130): the centre of cell (5,
    // 2) is (352, 160), less the 30 units.
    if (bullet->parent())
      nearest = std::min(nearest, std::hypot(bullet->x() - (5 * 64 + 32), bullet->y() - (2 * 64 + 32 - 30)));
  }
  EXPECT_LT(nearest, 4.0f);
  run(3);
  EXPECT_EQ(idle("red_square"), idleBefore) << "the bullet went back to its pool";
}

TEST_F(BonusFxTest, EachSquareFlightNamesTheClipOfItsOwnKind) {
  // The names are built once and kept: a later square of another kind, or
  // of the first again, still names its own.
  board({"RBRR", "RRRR"});
  // The first number is the stone's column in the top row: column 0 is red and column 1 is blue.
  const std::pair<int, const char*> squares[] = {{0, "red_effect_square"}, {1, "blue_effect_square"}, {0, "red_effect_square"}};
  for (const auto& [x, clip] : squares) {
    fx::EffectSquareChild square;
    wire(square);
    auto root = tree(x, 0, ExplosionEffect::SQUARE, {{3, 1}});
    square.start(root->explosions()[0], 0);
    EXPECT_EQ(square.clipName(), clip);
    // The effect is a local of the loop, so its 1.7 s flight is run to its end before the effect
    // goes out of scope.
    run(3);
  }
}

// Gives the lollipop a board six columns wide together with the cells layer it works on. The layer
// gets the table through its "_table" setter, found by reflection, and must have it before any
// test starts the effect.
class LollipopTest : public BonusFxTest {
 protected:
  void SetUp() override {
    BonusFxTest::SetUp();
    board({"RRRRRR", "RRRRRR", "RRRRRR", "RRRRRR"});
    const auto* setter = inject::reflection::classOf<vantrel::graphics::layers::CellsLayer>()->findSetter("_table");
    (*setter)(*grid, foundation::Value(std::static_pointer_cast<foundation::Object>(table)));
    lollipop->grid(grid.get());
    wire(*lollipop);
  }
  // The lollipop is handed a bare pointer to this layer. Members are destroyed in reverse order,
  // so declaring the layer first keeps it alive for as long as the fixture holds the lollipop.
  std::shared_ptr<vantrel::graphics::layers::CellsLayer> grid = std::make_shared<vantrel::graphics::layers::CellsLayer>();
  std::shared_ptr<fx::EffectLollipop> lollipop = std::make_shared<fx::EffectLollipop>();
};

TEST_F(LollipopTest, ItRisesOnTheSideAwayFromTheStone) {
  struct Case {
    int x;
    float riseX;
    bool mirrored;
  } cases[] = {{0, 6 * 64 - 128, false}, {2, 6 * 64 - 128, false}, {3, 128, true}, {5, 128, true}};
  // The board is 6 × 64 = 384 units wide. Stones in columns 0 and 2, the left half, make it rise
  // at 384 - 128 = 256; columns 3 and 5 make it rise at 128, mirrored. The side changes between
  // columns 2 and 3.
  for (const Case& c : cases) {
    lollipop->start(tree(c.x, 1, ExplosionEffect::NONE), 0);
    EXPECT_FLOAT_EQ(lollipop->riseX(), c.riseX) << c.x;
    EXPECT_EQ(lollipop->mirrored(), c.mirrored) << c.x;
    // The same lollipop serves all four cases, so each run is played out before the next start.
    run(3);
  }
}

TEST_F(LollipopTest, ItFlashesAtItsStoneAndEachChildThenEachBursts) {
  auto root = tree(1, 1, ExplosionEffect::LOLLIPOP, {{4, 3}, {5, 0}});
  root->stone(field->getStone(1, 1));
  lollipop->start(root, 0);
  // Stops one frame short of 1.6 s, and the two frames after that land one frame past it. The pair
  // of checks thus fixes the moment of the flashes to within a frame on either side.
  run(1.6f - FRAME);
  EXPECT_EQ(placed().count("stoneSuperFlash_red"), 0u) << "the flashes leave at 1.6 s";
  run(2 * FRAME);
  // Three flashes: one for the root's stone and one for each of its two children.
  EXPECT_EQ(placed().count("stoneSuperFlash_red"), 3u);
  EXPECT_EQ(placed().count("boosterLollipop_red"), 1u);
  EXPECT_EQ(sounds->heard, std::vector<std::string>{"super_gem"});
  // This brings the clock to just over 2.3 s, past the 2.2 s that the effect makes the model wait.
  run(0.7f);
  // A set of cells, so the check is about where the bursts are and not about their order or how
  // many share a cell.
  std::set<std::pair<int, int>> burst;
  for (const auto& [id, clip] : placed())
    if (id == "superGemExplosion") burst.insert({static_cast<int>(clip->x()) / 64, static_cast<int>(clip->y()) / 64});
  EXPECT_EQ(burst, (std::set<std::pair<int, int>>{{1, 1}, {4, 3}, {5, 0}}));
  EXPECT_FLOAT_EQ(lollipop->getEffectDuration(*root), 2.2f);
  EXPECT_FLOAT_EQ(lollipop->getEffectDuration(*root->explosions()[0]), 0.0f) << "with a parent it does not wait";
  fx::EffectLollipopSuper super;
  // Unlike the plain lollipop, the super one makes a child wait as long as the root.
  EXPECT_FLOAT_EQ(super.getEffectDuration(*root), 4.0f);
  EXPECT_FLOAT_EQ(super.getEffectDuration(*root->explosions()[0]), 4.0f);
}

// Keeps one wand for a whole test, so a test can start it again and see how it deals with its
// earlier flight.
class WandTest : public BonusFxTest {
 protected:
  void SetUp() override {
    BonusFxTest::SetUp();
    board({"RRRR", "RNRR", "RRRR"});
    wire(*wand);
  }
  std::shared_ptr<fx::ParentEffectWand> wand = std::make_shared<fx::ParentEffectWand>();
};

TEST_F(WandTest, ItEatsAPlainStoneOrANetAndDestroysWhatItCannotEat) {
  struct Case {
    const char* what;
    int x, y;
    std::function<void(vantrel::game::Explosion&)> prepare;
    int action;
    const char* sound;
  } cases[] = {
      {"a plain stone", 0, 0, nullptr, fx::ParentEffectWand::EAT, "3_Magic_stick_03"},
      {"one net layer", 2, 0,
       [](vantrel::game::Explosion& e) {
         // The level on the stone and the matching prepare effect are set together, so the
         // explosion describes the same layer as its stone. One net layer can still be eaten;
         // amber of level 2 cannot.
         e.stone()->netLevel = 1;
         e.addPrepareEffect(vantrel::game::PrepareEffect::NET, 1);
       },
       fx::ParentEffectWand::EAT, "3_Magic_stick_03"},
      {"amber of level 2", 3, 0,
       [](vantrel::game::Explosion& e) {
         e.stone()->amberLevel = 2;
         e.addPrepareEffect(vantrel::game::PrepareEffect::AMBER, 2);
       },
       fx::ParentEffectWand::DESTROY, "3_Magic_stick"},
  };
  for (const Case& c : cases) {
    auto explosion = tree(c.x, c.y, ExplosionEffect::NONE);
    // The plain stone has no preparation, and calling an empty std::function would throw.
    if (c.prepare) c.prepare(*explosion);
    sounds->heard.clear();
    wand->start(explosion, 0);
    // The action is already settled when start returns, before any time has run.
    EXPECT_EQ(wand->action(), c.action) << c.what;
    EXPECT_FLOAT_EQ(wand->getEffectDuration(*explosion), 1.58f) << c.what;
    // Eating and destroying take the same 1.58 s. Running all of it finishes this flight before
    // the next case starts the same wand.
    run(1.58f);
    EXPECT_EQ(sounds->heard, std::vector<std::string>{c.sound}) << c.what;
  }
}

TEST_F(WandTest, ItRisesToTheCellActsAndSinksBackWithinItsTime) {
  auto* app = vantrel::app::M3ApplicationLayers::getInstance();
  ASSERT_NE(app, nullptr);
  wand->start(tree(1, 2, ExplosionEffect::NONE), 0);
  ASSERT_TRUE(wand->clip());
  auto clip = wand->clip();
  // The wand goes on the application's accrual layer and not on the stone effects layer that the
  // bursts use.
  EXPECT_EQ(clip->parent(), app->accrualEffectsLayer.get());
  EXPECT_FLOAT_EQ(clip->y(), 2 * 64 + 32 + 1000) << "it starts 1000 below the cell";
  // The rise takes 0.2 s, and the extra frame lets it finish. The clip should then be at the
  // centre of cell (1, 2), which is (96, 160), and have begun to eat.
  run(0.2f + FRAME);
  EXPECT_NEAR(clip->x(), 64 + 32, 0.5);
  EXPECT_NEAR(clip->y(), 2 * 64 + 32, 0.5);
  EXPECT_EQ(clip->lastAnimationPlayed(), "Eat");
  // About 1.4 s have passed by then, so the clip is gone before the 1.58 s the model waits are
  // over.
  run(1.2f);
  EXPECT_EQ(clip->parent(), nullptr) << "gone once it sank back";
}

TEST_F(WandTest, ASecondWandEndsTheFirstOnesFlightAndItsPendingSteps) {
  wand->start(tree(0, 0, ExplosionEffect::NONE), 0);
  auto first = wand->clip();
  // Half of the 0.2 s rise, so the first wand is still on its way up and has not acted when the
  // second one starts.
  run(0.1f);
  wand->start(tree(3, 2, ExplosionEffect::NONE), 0);
  EXPECT_EQ(first->parent(), nullptr);
  // Counted from the second start, this also outlasts the first wand's own 1.58 s. A step left
  // over from the first would have played by now and put a second sound in the list.
  run(1.58f);
  // Only the second one acted.
  EXPECT_EQ(sounds->heard, std::vector<std::string>{"3_Magic_stick_03"});
}

}  // namespace
}  // namespace bonusfxtest
