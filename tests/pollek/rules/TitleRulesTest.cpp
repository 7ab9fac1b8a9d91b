/*
 * Checks the title's rules by turning what they produce into short texts and comparing those with
 * a table. Small letter boards go through the title's finder and collector, explosions go through
 * its score controller, and the constants are read through the engine's interface. A helper that
 * cannot get its result returns a text saying so, which then shows up in the failed comparison
 * instead of stopping the table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pollek/configurations/PollekGameConstants.h"
#include "pollek/game/PollekBonusCollector.h"
#include "pollek/game/PollekCombinationFinder.h"
#include "pollek/game/PollekQuestManager.h"
#include "pollek/game/PollekScoreController.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/stonesComponents/StartBoosterData.h"
#include "vantrel/match/MatchFixture.h"
#include "vantrel/score/ScoreFixture.h"

namespace {

using namespace matchtest;
using pollek::game::PollekBonusCollector;
using pollek::game::PollekCombinationFinder;

// A text board under the title's finder and collector.
struct TitleBoard : Board {
  // The board takes its collector and finder as arguments, so the title's pair replaces whatever
  // the fixture would otherwise use, and the rest of the board stays the same.
  explicit TitleBoard(const std::vector<std::string>& rows)
      : Board(rows, 0, 0, std::make_shared<PollekBonusCollector>(), std::make_shared<PollekCombinationFinder>()) {}
};

// The bonus of the one match on a still board.
std::string bonusOf(const std::vector<std::string>& rows) {
  TitleBoard board(rows);
  const CombinationList all = board.findAll();
  // A board with no match, or with several, gives for example "0 matches". That equals no expected
  // bonus name, so a badly drawn board fails visibly and front() is never called on an empty list.
  if (all.size() != 1) return std::to_string(all.size()) + " matches";
  return std::string(all.front()->effectTemp->name());
}

// The shapes of the moves that make a row of four or more, in the finder's order.
std::string rowMoves(const std::vector<std::string>& rows) {
  TitleBoard board(rows);
  std::string out;
  for (const auto& move : board.moves()) {
    // The horizontal arm leaves out the moved centre, so three stones in it mean a row of four:
    // h[1,1 0,1 3,1] around a centre at 2,1. Moves making a shorter row are skipped.
    if (Combination::lengthOf(move->horizontal()) < 3) continue;
    if (!out.empty()) out += "; ";
    out += shape(*move);
  }
  return out;
}

// Takes the six-line found on the board and builds it again with the same stones, the last
// argument now true to mark it as made by a booster. The collector then judges both, so the two
// names differ through that mark and not through the shape.
std::string boosterMatchBonus() {
  TitleBoard board({"RRRRRR", "GBGBGB", "BGBGBG"});
  const CombinationList all = board.findAll();
  if (all.size() != 1) return "no match";
  const Combination& found = *all.front();
  Combination fromBooster(found.stone(), nullptr, found.horizontal(), found.vertical(), nullptr, std::nullopt,
                          found.diagonal(), true);
  PollekBonusCollector collector;
  return std::string(collector.getBonus(found)->name()) + " / " + std::string(collector.getBonus(fromBooster)->name());
}

std::string cellScores(bool posterGoal) {
  using namespace scoretest;
  // The controller is created from its class name, and a null one is reported as text before
  // anything is called on it.
  Level level("com.tramlo.pollek.game.PollekScoreController");
  if (!level.score) return "no controller";
  // The goals are set before any scoring because the price of ice depends on them: 20 with a
  // poster goal, 250 without. The colour price stays at 250 in both cases.
  if (posterGoal)
    level.goals({goal("poster")});
  else
    level.goals({});
  GameCell cell(0, 0);
  // The two prices take different paths. Ice is named in the explosion's cellExplosion and scored
  // with a cell, while the colour effect is passed straight to the scoring call. Separate
  // explosions keep the two entries apart.
  auto ice = explosionOf(stone(StoneType::EMPTY));
  ice->cellExplosion = ConcreteEffect::ICE;
  level.score->addScoreForCell(ice, &cell);
  auto color = explosionOf(stone(StoneType::EMPTY));
  level.score->addScoreForConcrateEffect(color, ConcreteEffect::COLOR, 1);
  return scores(*ice) + " " + scores(*color);
}

// What a level naming no start boosters offers, read through the interface
// the level state reads.
std::string defaultStartBoosters() {
  pollek::configurations::PollekGameConstants title;
  const vantrel::configurations::IGameConstants& constants = title;
  auto boosters = constants.startBoosters();
  std::string out = "firstMove " + std::to_string(boosters->firstMove);
  // A booster that is missing or not available is written as "-". The number of kinds at the end
  // catches an additional booster that these three names would not show.
  for (const char* name : {"makeSuper", "makeIceCream", "explodeSquare"}) {
    auto data = boosters->getData(name);
    out += std::string(", ") + name + " " + (data && data->available ? std::to_string(data->count) : "-");
  }
  return out + ", " + std::to_string(boosters->startBoosters.size()) + " kinds";
}

TEST(TitleRules, TheTitlesRuleOverrides) {
  // A rule is observed by a function called in the loop, so the table itself runs no rule code,
  // and a failure is reported under the rule's name while the remaining rows still run.
  struct Case {
    const char* rule;
    std::function<std::string()> observe;
    std::string expected;
  };
  // In the first board the middle row is RRBRR with a red above and a red below the gap at 2,1.
  // Moving either one in makes five, and the other is left next to the centre: moving 2,0 leaves
  // 2,2 as the vertical arm, and the other way round. With RRBRG the row reaches only four, so the
  // same lone stone is left out and the arm is printed as "v-".
  const std::vector<Case> cases = {
      // The red from below fills the gap; the one above the moved centre
      // joins the five as a vertical arm of one.
      {"five in a row and one above the moved centre", [] { return rowMoves({"GBRBG", "RRBRR", "BGRGB"}); },
       "2,0 h[1,1 0,1 3,1 4,1] v[2,2] d-; 2,2 h[1,1 0,1 3,1 4,1] v[2,0] d-"},
      // Beside only three in the row, a single stone stays out.
      {"four in a row and one above the moved centre", [] { return rowMoves({"GBRBG", "RRBRG", "BGRGB"}); },
       "2,0 h[1,1 0,1 3,1] v- d-; 2,2 h[1,1 0,1 3,1] v- d-"},
      {"five with a stone at its middle", [] { return bonusOf({"GBRBG", "RRRRR", "BGBGB"}); }, "effect_ice_cream"},
      {"six in a row", [] { return bonusOf({"RRRRRR", "GBGBGB", "BGBGBG"}); }, "effect_ice_cream"},
      {"five in a row", [] { return bonusOf({"RRRRR", "GBGBG", "BGBGB"}); }, "effect_super"},
      {"L", [] { return bonusOf({"RGB", "RBG", "RRR"}); }, "effect_diagonal_cross"},
      {"T", [] { return bonusOf({"RRR", "GRG", "BRB"}); }, "effect_bomb"},
      {"column of four", [] { return bonusOf({"RGB", "RBG", "RGB", "RBG"}); }, "effect_horizontal"},
      {"row of four", [] { return bonusOf({"RRRR", "GBGB", "BGBG"}); }, "effect_vertical"},
      {"square", [] { return bonusOf({"RRG", "RRB", "GBG"}); }, "effect_square"},
      {"a booster's six-line", boosterMatchBonus, "effect_ice_cream / effect_none"},
      {"ice and a coloured cell on a normal level", [] { return cellScores(false); }, "250:ICE 250:COLOR"},
      {"ice and a coloured cell on a poster level", [] { return cellScores(true); }, "20:ICE 250:COLOR"},
      {"start boosters of a level naming none", defaultStartBoosters,
       "firstMove 0, makeSuper 1, makeIceCream 1, explodeSquare 4, 3 kinds"},
      {"quests", [] { return std::string(pollek::game::PollekQuestManager().enabled() ? "on" : "off"); }, "off"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.observe(), c.expected) << c.rule;
}

TEST(TitleRules, TheConstantsTheEngineReads) {
  // The object and the interface reference are the same constants. fieldMaxScale and the testGame
  // setter are called on the title's own type, the rest on the type the engine reads.
  pollek::configurations::PollekGameConstants title;
  const vantrel::configurations::IGameConstants& constants = title;
  EXPECT_EQ(constants.moveClass(), "com.tramlo.pollek.game.PollekMotionMove");
  EXPECT_EQ(constants.boosterSelectUtillTap(), "tap_swaped");
  EXPECT_FALSE(constants.isEvilHandAllowed());
  const std::map<std::string, std::string> goals = {{"ice", "ice"}, {"puddle", "puddle"}};
  EXPECT_EQ(constants.concreteEffectToRequirementType(), goals);
  // The names are joined in list order with a space after each, so the comparison covers order,
  // duplicates and extra entries, and the expected texts end in a space too.
  std::string types, effects;
  for (const StoneType* t : constants.consoleTypes()) types += std::string(t->name()) + " ";
  for (const StoneEffect* e : constants.consoleEffects()) effects += std::string(e->name()) + " ";
  EXPECT_EQ(types, "red blue green yellow orange purple pink ");
  EXPECT_EQ(effects,
            "effect_none effect_super effect_ice_cream effect_square effect_bomb effect_vertical effect_horizontal "
            "effect_energy effect_diagonal_cross ");
  EXPECT_EQ(title.fieldMaxScale(), 1.0);
  EXPECT_FALSE(constants.testGame());
  // Set on the object and read back through the interface, which shows that the engine's view
  // follows the switch.
  title.testGame(true);
  EXPECT_TRUE(constants.testGame());
}

}  // namespace
