/*
 * Drives flower stones through hand-made explosions and checks which petals go and when they
 * count. Most tests build a FlowerBoard from a JSON cell text, hand an Explosion to the level's
 * FlowerController and read the flower's removedColorIndexes back as text. A removal takes two
 * calls in order: availableExplode answers whether the flower is hit and marks the petals it takes
 * as pending, then update turns one pending petal into a counted one and raises FLOWER_DECREMENT.
 * The later tests cover how petal kinds are filled in when a level is built or a flower spawns,
 * and how open petals are tallied over the active area.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vantrel/components/LogCapture.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/ActiveFlowerCount.h"
#include "vantrel/game/controllers/FlowerController.h"
#include "vantrel/game/stonesComponents/FlowerColorsData.h"
#include "vantrel/game/stonesComponents/RemovedColorIndexes.h"
#include "vantrel/support/MechanicsLevel.h"

namespace mechtest {


namespace {

using controllers::FlowerController;

// The petals come as ready-quoted JSON strings. flowerCell(2, R"("red","blue")") gives
// {"effect_flower_2":1,"flowerColorsData":{"id":1,"stoneTypes":["red","blue"]}}. The level is not
// tied to the number of petals, and netLevel is written just when net is not 0.
std::string flowerCell(int level, const std::string& petals, int net = 0) {
  return R"({"effect_flower_)" + std::to_string(level) + R"(":1,"flowerColorsData":{"id":1,"stoneTypes":[)" + petals +
         "]}" + (net ? R"(,"netLevel":)" + std::to_string(net) : "") + "}";
}

// The removed petals of the flower, pending ones marked with a '*'.
std::string removed(const GameStone& flower) {
  std::string text;
  // A flower without a list reads the same as one with an empty list, so an expected "" covers
  // both.
  if (!flower.removedColorIndexes) return text;
  for (const auto& entry : flower.removedColorIndexes->entries())
    text += std::to_string(entry.index) + (entry.pending ? "*" : "") + " ";
  // Entries stand in removal order and each ends in a space, which the expected texts must carry
  // too: "0 1* " is petal 0 counted, then petal 1 pending.
  return text;
}

// A flower at (2, 1) beside a red stone at (1, 1) and a green one at (3, 1).
struct FlowerBoard {
  explicit FlowerBoard(const std::string& flower) : level({"?????", "?RFG?", "?????"}, {{'F', flower}}) {}
  // Looked up on the board at each call, so it gives whatever stone stands in the cell now.
  GameStonePtr flower() const { return level.at(2, 1); }
  std::shared_ptr<FlowerController> controller() { return level.get<FlowerController>(); }
  Level level;
};

TEST(Flowers, AnExplosionReachesAFlowerOnlyThroughASourceOfAnOpenPetalsKind) {
  // Names how the explosion that hits the flower came about; the switch below builds the matching
  // chain of explosions.
  enum Source { RED_PARENT, GREEN_PARENT, RANDOM_PARENT, NO_PARENT, BOOSTER, SUPER_SUPER, ROLL, ROLL_BONUS,
                ICE_CREAM_SUPER, BOSS_BONUS, SQUARE_GRANDPARENT, PARTNER, CREATED_BONUS };
  struct Case {
    const char* name;
    std::string flower;
    Source source;
    bool hits;
    // What the flower's list reads after availableExplode alone. No case calls update, so a petal
    // that was taken still has its '*'.
    const char* removed;
  } cases[] = {
      {"a red match takes the first red petal", flowerCell(3, R"("red","red","blue")"), RED_PARENT, true, "0* "},
      {"open petals all blue: not hit", flowerCell(2, R"("blue","blue")"), RED_PARENT, false, ""},
      {"under a net any explosion takes the net", flowerCell(2, R"("blue","blue")", 1), RED_PARENT, true, ""},
      {"without a parent nothing", flowerCell(2, R"("red","red")"), NO_PARENT, false, ""},
      {"a booster takes the lowest petal", flowerCell(2, R"("blue","red")"), BOOSTER, true, "0* "},
      {"super with super", flowerCell(2, R"("blue","red")"), SUPER_SUPER, true, "0* "},
      {"ice-cream roll", flowerCell(2, R"("blue","red")"), ROLL, true, "0* "},
      {"roll bonus", flowerCell(2, R"("blue","red")"), ROLL_BONUS, true, "0* "},
      {"ice cream with super", flowerCell(2, R"("blue","red")"), ICE_CREAM_SUPER, true, "0* "},
      {"the boss's bonus", flowerCell(2, R"("blue","red")"), BOSS_BONUS, true, "0* "},
      {"the square's stone counts through the grandparent", flowerCell(2, R"("blue","red")"), SQUARE_GRANDPARENT, true,
       "1* "},
      {"the partner of a swapped pair counts", flowerCell(2, R"("blue","red")"), PARTNER, true, "1* "},
      {"the created bonus counts", flowerCell(2, R"("blue","red")"), CREATED_BONUS, true, "1* "},
      {"a random petal takes any regular stone", flowerCell(1, R"("random_type")"), GREEN_PARENT, true, "0* "},
      {"a plain random stone removes nothing", flowerCell(1, R"("random_type")"), RANDOM_PARENT, false, ""},
  };
  // Each case needs its own board, because asking availableExplode already marks petals on the
  // flower.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlowerBoard board(c.flower);
    GameStonePtr red = board.level.at(1, 1);
    GameStonePtr green = board.level.at(3, 1);
    auto explosion = [](const GameStonePtr& stone, const ExplosionEffect* effect,
                        const std::shared_ptr<Explosion>& parent = nullptr) {
      auto e = std::make_shared<Explosion>(stone, effect);
      if (parent) e->parentExplosion = parent;
      return e;
    };
    std::shared_ptr<Explosion> parent;
    std::shared_ptr<Explosion> grand;
    // Never placed on the board; it serves just as the stone of the parent explosion in the
    // RANDOM_PARENT case.
    auto plain = std::make_shared<GameStone>(StoneType::RANDOM, 4, 1);
    switch (c.source) {
      case RED_PARENT: parent = explosion(red, ExplosionEffect::NONE); break;
      case GREEN_PARENT: parent = explosion(green, ExplosionEffect::NONE); break;
      case RANDOM_PARENT: parent = explosion(plain, ExplosionEffect::NONE); break;
      // Both leave the parent null. What tells them apart is fromBooster, set on the hit further
      // down.
      case NO_PARENT: case BOOSTER: break;
      // Green matches neither petal of the blue and red flower used here, so the hit can come only
      // from the effect. It takes petal 0 whatever its colour, where a colour match with red would
      // take petal 1.
      case SUPER_SUPER: parent = explosion(green, ExplosionEffect::SUPER_SUPER); break;
      case ROLL: parent = explosion(green, ExplosionEffect::ICE_CREAM_ROLL); break;
      case ROLL_BONUS: parent = explosion(green, ExplosionEffect::ICE_CREAM_ROLL_BONUS); break;
      case ICE_CREAM_SUPER: parent = explosion(green, ExplosionEffect::ICE_CREAM_SUPER); break;
      case BOSS_BONUS: parent = explosion(green, ExplosionEffect::BOSS_AI_BONUS); break;
      case SQUARE_GRANDPARENT:
        // The red stone sits one link further up, behind a green parent that matches nothing. The
        // expected "1* " shows that the red petal was chosen by colour and not as the lowest one.
        grand = explosion(red, ExplosionEffect::SQUARE);
        parent = explosion(green, ExplosionEffect::NONE, grand);
        break;
      case PARTNER:
        parent = explosion(green, ExplosionEffect::NONE);
        parent->otherStone = red;
        break;
      case CREATED_BONUS:
        parent = explosion(green, ExplosionEffect::NONE);
        parent->createdBonus(red);
        break;
    }
    auto hit = explosion(board.flower(), ExplosionEffect::NONE, parent);
    hit->fromBooster = c.source == BOOSTER;
    EXPECT_EQ(board.controller()->availableExplode(*hit), c.hits);
    EXPECT_EQ(removed(*board.flower()), c.removed);
  }
}

// Follows one hit through both calls: the list goes from "0* " to "0 " to "0 1* ", and the counter
// rises with update, not with the marking.
TEST(Flowers, ARemovedPetalIsCountedOnePerFlowerExplosionAndTheRemoverWaitsForIt) {
  FlowerBoard board(flowerCell(3, R"("red","red","blue")"));
  auto flowers = board.controller();
  auto parent = std::make_shared<Explosion>(board.level.at(1, 1), ExplosionEffect::NONE);
  auto hit = std::make_shared<Explosion>(board.flower(), ExplosionEffect::NONE);
  hit->parentExplosion = parent;
  ASSERT_TRUE(flowers->availableExplode(*hit));
  // The same stone cannot take the second red petal before the first is counted.
  EXPECT_FALSE(flowers->availableExplode(*hit));
  flowers->update(*hit);
  EXPECT_EQ(board.level.counter->getValue(LevelCounter::FLOWER_DECREMENT), 1);
  EXPECT_EQ(removed(*board.flower()), "0 ");
  // With petal 0 counted, the same parent stone is free to take the second red petal.
  EXPECT_TRUE(flowers->availableExplode(*hit));
  EXPECT_EQ(removed(*board.flower()), "0 1* ");
  // Counting with nothing pending changes nothing.
  flowers->update(*hit);
  // The update before this one counted petal 1 and brought the counter to 2; this one finds
  // nothing pending, so it must stay at 2.
  flowers->update(*hit);
  EXPECT_EQ(board.level.counter->getValue(LevelCounter::FLOWER_DECREMENT), 2);
}

// Here the level's own explosion handling has to make both controller calls. The "0 " without a
// '*' shows that the petal was marked and then counted within the five frames.
TEST(Flowers, AMatchBesideAFlowerTakesAPetalAndALevelThroughTheExplosionAction) {
  FlowerBoard board(flowerCell(3, R"("red","red","blue")"));
  auto parent = std::make_shared<Explosion>(board.level.at(1, 1), ExplosionEffect::NONE);
  auto hit = std::make_shared<Explosion>(board.flower(), ExplosionEffect::NONE);
  hit->parentExplosion = parent;
  board.level.explode(hit);
  board.level.frames(5);
  EXPECT_EQ(board.flower()->getLevel(), 2);
  EXPECT_EQ(removed(*board.flower()), "0 ");
  EXPECT_EQ(board.level.counter->getValue(LevelCounter::FLOWER_DECREMENT), 1);
}

TEST(Flowers, AFlowerMarkedForFullDestructionLosesEveryOpenPetalAndCountsOnePerExplosion) {
  FlowerBoard board(flowerCell(3, R"("red","green","blue")"));
  auto flowers = board.controller();
  board.flower()->destroyBlockers = true;
  // No parent and no booster, which for an unmarked flower would be no hit at all; destroyBlockers
  // alone opens all three petals to it, whatever their colours.
  auto hit = std::make_shared<Explosion>(board.flower(), ExplosionEffect::NONE);
  ASSERT_TRUE(flowers->availableExplode(*hit));
  EXPECT_EQ(removed(*board.flower()), "0* 1* 2* ");
  // One update counts just the first pending petal. The other two stay marked and would need an
  // update each.
  flowers->update(*hit);
  EXPECT_EQ(removed(*board.flower()), "0 1* 2* ");
  EXPECT_EQ(board.level.counter->getValue(LevelCounter::FLOWER_DECREMENT), 1);
  // Nothing left to mark.
  EXPECT_FALSE(flowers->availableExplode(*hit));
}

// Fixed colours are set aside before any open petal is filled, even when they come later in the
// list: in the second case yellow is taken by petal 1, so petal 0 gets blue. In the last case four
// colours serve five petals, so the fifth keeps REGULAR_ANY and one error is logged.
TEST(Flowers, OpenPetalsTakeCommonColoursOtherThanTheFixedOnesAndAnEmptyListLeavesAPetalAsItIs) {
  struct Case {
    std::string petals;
    std::vector<const StoneType*> expected;
    int errors;
  } cases[] = {
      // The fixture's common colours are red, green, blue, yellow, taken from the end.
      {R"("red","regular_any","regular_any")", {StoneType::RED, StoneType::YELLOW, StoneType::BLUE}, 0},
      {R"("regular_any","yellow")", {StoneType::BLUE, StoneType::YELLOW}, 0},
      {R"("regular_any","regular_any","regular_any","regular_any","regular_any")",
       {StoneType::YELLOW, StoneType::BLUE, StoneType::GREEN, StoneType::RED, StoneType::REGULAR_ANY}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.petals);
    // Has to exist before the board, since petals are filled in, and errors logged, while the
    // level is being built.
    LogCapture log;
    FlowerBoard board(flowerCell(3, c.petals));
    EXPECT_EQ(board.flower()->flowerColors->stoneTypes, c.expected);
    EXPECT_EQ(log.count("no colour left for petal"), c.errors);
  }
}

TEST(Flowers, ActiveColoursCountOpenPetalsOfTheActiveAreaInFirstMetOrderWithoutAllocatingAgain) {
  Level level({"?A?B", "????", "??C?"},
              {{'A', flowerCell(2, R"("red","blue")")}, {'B', flowerCell(2, R"("green","red")")},
               {'C', flowerCell(1, R"("yellow")")}},
              [](vantrel::FieldBuilderDO&) {}, 2);
  // A null remover records the petal as counted at once, with nothing pending. This closes A's
  // blue, and the next line closes B's green, which leaves one open red on each flower.
  level.at(1, 0)->removedColorIndexes->set(1, nullptr);
  level.at(3, 0)->removedColorIndexes->set(0, nullptr);
  auto flowers = level.get<FlowerController>();
  auto& first = flowers->activeFlowerTypes();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->stoneType, StoneType::RED);
  EXPECT_EQ(first[0]->count, 2);
  // Kept as a raw pointer before the second call, so that the test can tell whether red's record
  // is the same object afterwards or a new one.
  const controllers::ActiveFlowerCount* record = first[0].get();
  // Blue and green are removed, yellow is outside the active area.
  level.at(3, 0)->removedColorIndexes->clear();
  auto& again = flowers->activeFlowerTypes();
  ASSERT_EQ(again.size(), 2u);
  // Red still comes first because A is met before B, although green stands ahead of red within B.
  EXPECT_EQ(again[0].get(), record);
  EXPECT_EQ(again[1]->stoneType, StoneType::GREEN);
}

TEST(Flowers, ASpawnedFlowerGetsOnePetalPerLevel) {
  FlowerBoard board(flowerCell(2, R"("red","red")"));
  auto flowers = board.controller();
  // The board keeps the stone alive, so the reference outlasts the temporary pointer that flower()
  // returns.
  GameStone& flower = *board.flower();
  flowers->updateSpawnFlower(flower, true);
  EXPECT_EQ(flower.flowerColors->stoneTypes, (std::vector<const StoneType*>{StoneType::RANDOM, StoneType::RANDOM}));
  // The second call replaces the petals instead of adding to them: a level 2 flower still has two.
  // With false they are regular kinds instead of RANDOM, and which colours they get is left open
  // here.
  flowers->updateSpawnFlower(flower, false);
  ASSERT_EQ(flower.flowerColors->stoneTypes.size(), 2u);
  for (const StoneType* kind : flower.flowerColors->stoneTypes) EXPECT_TRUE(kind->regular);
  EXPECT_TRUE(flower.removedColorIndexes->empty());
}

// An unreadable kind keeps its place as EMPTY instead of being dropped, so the indexes of the
// other petals do not shift.
TEST(Flowers, UnknownPetalKindsAreLoggedAndReadAsEmpty) {
  LogCapture log;
  FlowerBoard board(flowerCell(2, R"("red","no_such_kind")"));
  EXPECT_EQ(board.flower()->flowerColors->stoneTypes,
            (std::vector<const StoneType*>{StoneType::RED, StoneType::EMPTY}));
  EXPECT_EQ(log.count("[ERROR] invalid value:"), 1);
}

}  // namespace
}  // namespace mechtest
