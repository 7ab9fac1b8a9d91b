/*
 * Runs the engine's match rules and the title's side by side on small boards drawn as rows of
 * letters. Each board goes through a finder and a bonus collector, either the base classes or the
 * title's subclasses, and the results are compared: the effect a match earns, the shortest arm
 * that counts and the moves on offer. A last test maps the title's classes to the base types in an
 * injector and checks that the finder receives its services from there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "pollek/game/PollekBonusCollector.h"
#include "pollek/game/PollekCombinationFinder.h"
#include "vantrel/match/MatchFixture.h"

namespace {

using namespace matchtest;
using pollek::game::PollekBonusCollector;
using pollek::game::PollekCombinationFinder;

// Swaps collector and finder together, since the effect depends on both. It expects three rows
// that hold exactly one match; with none, the test is marked as failed and null comes back, which
// equals no expected effect.
const StoneEffect* survivor(const std::vector<std::string>& rows, bool title) {
  std::shared_ptr<BonusCollector> collector =
      title ? std::make_shared<PollekBonusCollector>() : std::make_shared<BonusCollector>();
  std::shared_ptr<CombinationFinder> finder =
      title ? std::make_shared<PollekCombinationFinder>() : std::make_shared<CombinationFinder>();
  Board board({rows[0], rows[1], rows[2]}, 0, 0, collector, finder);
  const CombinationList all = board.findAll();
  EXPECT_EQ(all.size(), 1u);
  return all.empty() ? nullptr : all.front()->effectTemp;
}

TEST(PollekMatch, TheTitleSplitsCornersFromCrossesAndRewardsLongLines) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    const StoneEffect* engine;
    const StoneEffect* title;
  };
  // Effects are compared by address. In the L the two lines share an end, which the title tells
  // apart as DIAGONAL; in the T and the plus they meet at the middle of a line, and both sides
  // give BOMB.
  const std::vector<Case> cases = {
      {"L with arms of two", {"RGB", "RBG", "RRR"}, StoneEffect::BOMB, StoneEffect::DIAGONAL},
      {"T with a stem of two", {"RRR", "GRG", "BRB"}, StoneEffect::BOMB, StoneEffect::BOMB},
      {"plus sign", {"GRG", "RRR", "GRG"}, StoneEffect::BOMB, StoneEffect::BOMB},
      {"line of six", {"RRRRRR", "GBGBGB", "BGBGBG"}, StoneEffect::SUPER, StoneEffect::ICE_CREAM},
      // One stone beside the middle of a five joins it in the title only.
      {"five and a stone at its middle", {"GBRBG", "RRRRR", "BGBGB"}, StoneEffect::SUPER, StoneEffect::ICE_CREAM},
      {"five and a stone at its second", {"GRBGB", "RRRRR", "BGBGB"}, StoneEffect::SUPER, StoneEffect::SUPER},
      {"square", {"RRG", "RRB", "GBG"}, StoneEffect::SQUARE, StoneEffect::SQUARE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(survivor(c.rows, false), c.engine) << c.name << " (engine)";
    EXPECT_EQ(survivor(c.rows, true), c.title) << c.name << " (title)";
  }
}

TEST(PollekMatch, MinimumArmIsOneOnlyBesideFourInANormalSearch) {
  PollekCombinationFinder finder;
  // The entries are null because only the number of stones beside the centre matters here: four
  // beside it make a line of five.
  const CombinationFinder::SideList four(4, nullptr);
  const CombinationFinder::SideList three(3, nullptr);
  EXPECT_EQ(finder.getMinLength(false, &four), 1);
  EXPECT_EQ(finder.getMinLength(true, &four), 2);
  EXPECT_EQ(finder.getMinLength(false, &three), 2);
  EXPECT_EQ(finder.getMinLength(false, nullptr), 2);
}

TEST(PollekMatch, MovesKeepTheSingleStoneBesideAnArmOfFourInTheTitleOnly) {
  // The red below or above the gap fills it and makes five; the other one
  // stays beside the centre.
  const std::vector<std::string> rows = {"GBRBG", "RRBRR", "BGRGB"};
  for (bool title : {false, true}) {
    std::shared_ptr<CombinationFinder> finder =
        title ? std::make_shared<PollekCombinationFinder>() : std::make_shared<CombinationFinder>();
    // Both runs use the engine's collector, so a difference in the moves can only come from the
    // finder.
    Board board(rows, 0, 0, std::make_shared<BonusCollector>(), finder);
    std::vector<std::string> fives;
    // The length leaves out the centre stone, so 4 stands for a line of five.
    for (const auto& move : board.moves())
      if (Combination::lengthOf(move->horizontal()) == 4) fives.push_back(shape(*move));
    // In the first entry the red at 2,0 drops into the gap at 2,1 and the red at 2,2 is left below
    // it. The title accepts that arm of one as v[2,2]; the engine asks for two and leaves v empty.
    const std::vector<std::string> expected =
        title ? std::vector<std::string>{"2,0 h[1,1 0,1 3,1 4,1] v[2,2] d-", "2,2 h[1,1 0,1 3,1 4,1] v[2,0] d-"}
              : std::vector<std::string>{"2,0 h[1,1 0,1 3,1 4,1] v- d-", "2,2 h[1,1 0,1 3,1 4,1] v- d-"};
    EXPECT_EQ(fives, expected) << (title ? "title" : "engine");
  }
}

TEST(PollekMatch, TheTitlesFinderGetsTheLevelsServicesByInjection) {
  inject::Injector injector;
  // The title's classes are mapped under the engine's types, so code that asks for a base type
  // gets the title's version.
  injector.map<BonusCollector>().toSingleton<PollekBonusCollector>();
  injector.map<generators::RandomGenerator>().toSingleton<generators::RandomGenerator>();
  injector.map<CombinationFinder>().toSingleton<PollekCombinationFinder>();
  auto finder = injector.getInstance<CombinationFinder>();
  ASSERT_TRUE(std::dynamic_pointer_cast<PollekCombinationFinder>(finder));
  EXPECT_TRUE(std::dynamic_pointer_cast<PollekBonusCollector>(finder->bonusCollector()));
  // Both sides are the same object, because the generator is mapped as a singleton.
  EXPECT_EQ(finder->random(), injector.getInstance<generators::RandomGenerator>());
  injector.teardown();
}

}  // namespace
