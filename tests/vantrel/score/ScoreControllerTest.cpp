/*
 * Scores hand-built explosions on a fresh level and compares the result as text of the form
 * "points:KIND", with an empty string when nothing was earned. A test sets the level's goals,
 * passes an explosion to the score controller, and reads back the scores that were attached to it.
 * Goals change prices, and the controller carries a running total and a combo factor from one call
 * to the next. The order of calls within a test is therefore part of what it checks, and a reset
 * or a new level is needed for independent prices.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/Callback.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/score/ScoreFixture.h"

namespace scoretest {
namespace {

// Scores one root stone of a plain match, as the exploder does.
std::string matchStone(Level& level, const StoneType* type) {
  auto e = explosionOf(stone(type));
  // The last argument marks the stone as a root stone; a plain stone passed with false earns
  // nothing.
  level.score->addScoreForStone(e, e->stone().get(), true);
  return scores(*e);
}

// A plain match pays 60 times a factor that starts at 1 and grows by 2 per match, giving 60, 180,
// 300 and 420. The colour makes no difference.
TEST(ScoreCombo, PlainMatchesGrowWithinTheComboAndRestartAfterReset) {
  Level level;
  // This goal names no stone, so red is priced as a plain match.
  level.goals({goal("moves")});
  EXPECT_EQ(matchStone(level, StoneType::RED), "60:RED");
  EXPECT_EQ(matchStone(level, StoneType::RED), "180:RED");
  EXPECT_EQ(matchStone(level, StoneType::RED), "300:RED");
  EXPECT_EQ(level.score->getScores(), 540);
  // The next match of the same cascade continues the combo.
  EXPECT_EQ(matchStone(level, StoneType::BLUE), "420:BLUE");
  EXPECT_EQ(level.score->getCombo(), 4);
  EXPECT_EQ(level.score->getScoresCombo(), 960);
  EXPECT_EQ(level.score->getComboBonus(), 240);

  // Clears the combo points and the factor but not the total: 960 stays and the next match adds
  // 60, giving 1020.
  level.score->resetCombo();
  EXPECT_EQ(level.score->getScoresCombo(), 0);
  EXPECT_EQ(matchStone(level, StoneType::GREEN), "60:GREEN");
  EXPECT_EQ(level.score->getScores(), 1020);
  level.score->resetScores();
  EXPECT_EQ(level.score->getScores(), 0);
}

// A goal stone pays 150 whatever the factor is and is not counted in the combo, but it raises the
// factor by 1, where a plain match raises it by 2.
TEST(ScoreCombo, GoalStonesEarnAFlatPriceButRaiseTheFactor) {
  Level level;
  level.goals({goal("stone", std::nullopt, "red")});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(matchStone(level, StoneType::RED), "150:RED");
  EXPECT_EQ(level.score->getCombo(), 0);
  // Three goal stones have taken the factor from 1 to 4, so the first plain match pays 4 times 60.
  EXPECT_EQ(matchStone(level, StoneType::GREEN), "240:GREEN");
}

// Setting goals replaces the earlier ones without resetting the factor. It runs 1, 2, 4, 5, 6
// through the five matches, which explains 120 for the second and 360 for the last.
TEST(ScoreCombo, AKindScoresAsAGoalOnlyWhileTheGoalsSetLastNameIt) {
  Level level;
  level.goals({goal("stone", std::nullopt, "red")});
  EXPECT_EQ(matchStone(level, StoneType::RED), "150:RED");
  // Goals set anew: red is a plain stone (the raised factor stays), blue becomes the goal.
  level.goals({goal("stone", std::nullopt, "blue")});
  EXPECT_EQ(matchStone(level, StoneType::RED), "120:RED");
  EXPECT_EQ(matchStone(level, StoneType::BLUE), "150:BLUE");
  level.goals({goal("stone", std::nullopt, "red")});
  EXPECT_EQ(matchStone(level, StoneType::RED), "150:RED");
  EXPECT_EQ(matchStone(level, StoneType::BLUE), "360:BLUE");
}

// The closing 60 for the mirror copy also proves that the three stones before it left the factor
// at 1.
TEST(ScoreCombo, NothingCountsForStonesThatAreNotPlainRegularOnes) {
  Level level;
  level.goals({});
  // A root stone under a bonus effect, an empty placeholder, a non-root stone.
  auto bonus = explosionOf(stone(StoneType::RED), ExplosionEffect::DIAGONAL);
  level.score->addScoreForStone(bonus, bonus->stone().get(), true);
  auto empty = explosionOf(stone(StoneType::EMPTY));
  level.score->addScoreForStone(empty, empty->stone().get(), true);
  auto child = explosionOf(stone(StoneType::RED));
  level.score->addScoreForStone(child, child->stone().get(), false);
  // Three empty results joined by two bars, so a score on any of the three would show up here.
  EXPECT_EQ(scores(*bonus) + "|" + scores(*empty) + "|" + scores(*child), "||");
  // A mirror copy counts like a root stone.
  auto copy = explosionOf(stone(StoneType::RED));
  copy->stone()->mirrorCopy = true;
  level.score->addScoreForStone(copy, copy->stone().get(), false);
  EXPECT_EQ(scores(*copy), "60:RED");
}

// A match scored while the player flag is off adds nothing and resets the combo, so the total
// stays at 60 plus 180 and the player's next match starts again at 60.
TEST(ScoreCombo, TheOpponentsTurnEarnsNothingAndResetsTheCombo) {
  Level level;
  level.goals({});
  matchStone(level, StoneType::RED);
  matchStone(level, StoneType::RED);
  level.field->player = false;
  matchStone(level, StoneType::RED);
  EXPECT_EQ(level.score->getScores(), 240);
  EXPECT_EQ(level.score->getCombo(), 0);
  EXPECT_EQ(level.score->getScoresCombo(), 0);
  level.field->player = true;
  EXPECT_EQ(matchStone(level, StoneType::RED), "60:RED");
}

// One row of the price table. A null goalType means a level without goals; null goalSub and
// goalStone are passed on as absent values.
struct StoneCase {
  const char* name;
  // A function rather than a finished stone, so the stone is built only when its row runs.
  std::function<GameStonePtr()> make;
  const char* goalType;
  const char* goalSub;
  const char* goalStone;
  const char* expected;
};

GameStonePtr with(const StoneType* type, const std::function<void(GameStone&)>& change) {
  auto s = stone(type);
  change(*s);
  return s;
}

// Checks the price of special stones with and without a matching goal. The same stone can change
// its points, its kind or both when a goal names it.
TEST(ScoreStones, OwnPriceOfEachKindOfStone) {
  // What lies on a stone counts before its own kind: a LOCK with amber pays 150:AMBER under the
  // amber goal, not 1000:LOCK. Levels matter as well: a fish pays 500 on its last level and 20
  // above it, while a chest above its last level pays nothing.
  const std::vector<StoneCase> cases = {
      {"amber", [] { return with(StoneType::RED, [](GameStone& s) { s.amberLevel = 1; }); }, nullptr, nullptr, nullptr, "20:AMBER"},
      {"amber goal", [] { return with(StoneType::LOCK, [](GameStone& s) { s.amberLevel = 2; }); }, "blocker", "destroyAmber", nullptr, "150:AMBER"},
      {"ink element", [] { return with(StoneType::RED, [](GameStone& s) { s.inkElementLevel = 1; }); }, nullptr, nullptr, nullptr, "100:INK_ELEMENT"},
      {"net", [] { return with(StoneType::RED, [](GameStone& s) { s.netLevel = 1; }); }, nullptr, nullptr, nullptr, "20:NET"},
      {"empty net goal", [] { return stone(StoneType::EMPTY_NET); }, "blocker", "destroyNet", nullptr, "150:NET"},
      {"sand", [] { return with(StoneType::RED, [](GameStone& s) { s.sandLevel = 1; }); }, nullptr, nullptr, nullptr, "20:SAND"},
      {"fish last level", [] { return stone(StoneType::FISH); }, nullptr, nullptr, nullptr, "500:FISH"},
      {"fish higher level", [] { return with(StoneType::FISH, [](GameStone& s) { s.setLevel(3); }); }, nullptr, nullptr, nullptr, "20:FISH"},
      {"chest last level", [] { return stone(StoneType::CHEST); }, nullptr, nullptr, nullptr, "1000:CHEST"},
      {"chest higher level", [] { return with(StoneType::CHEST, [](GameStone& s) { s.setLevel(2); }); }, nullptr, nullptr, nullptr, ""},
      {"ghost", [] { return stone(StoneType::GHOST); }, nullptr, nullptr, nullptr, "500:GHOST"},
      {"ghost goal", [] { return stone(StoneType::GHOST); }, "stone", nullptr, "ghost", "1500:GHOST"},
      {"water", [] { return stone(StoneType::WATER); }, nullptr, nullptr, nullptr, "20:WATER"},
      {"water goal", [] { return stone(StoneType::WATER); }, "water", nullptr, nullptr, "150:WATER"},
      {"plate goal", [] { return stone(StoneType::PLATE); }, "stone", nullptr, "plate", "150:PLATE"},
      {"inkwell", [] { return stone(StoneType::INKWELL); }, nullptr, nullptr, nullptr, "500:INKWELL"},
      {"lock", [] { return stone(StoneType::LOCK); }, nullptr, nullptr, nullptr, "1000:LOCK"},
      {"horn", [] { return stone(StoneType::HORN); }, nullptr, nullptr, nullptr, "200:HORN"},
      {"flower goal", [] { return stone(StoneType::FLOWER); }, "flower_levels", nullptr, nullptr, "100:FLOWER"},
      {"marked", [] { return with(StoneType::RED, [](GameStone& s) { s.mark = true; }); }, nullptr, nullptr, nullptr, "1000:MARK"},
      {"craft goal last level", [] { return stone(StoneType::CRAFT); }, "stone", nullptr, "craft", "1000:CRAFT"},
      {"craft higher level", [] { return with(StoneType::CRAFT, [](GameStone& s) { s.setLevel(2); }); }, "stone", nullptr, "craft", "60:CRAFT"},
      {"key", [] { return with(StoneType::RED, [](GameStone& s) { s.counterEffect = StoneEffect::KEY; }); }, nullptr, nullptr, nullptr, "60:KEY"},
      {"key goal", [] { return with(StoneType::RED, [](GameStone& s) { s.counterEffect = StoneEffect::KEY; }); }, "bonus", "key", nullptr, "150:KEY"},
      {"energy", [] { return with(StoneType::RED, [](GameStone& s) { s.counterEffect = StoneEffect::ENERGY; }); }, nullptr, nullptr, nullptr, "150:WHITE"},
      {"energy goal", [] { return with(StoneType::RED, [](GameStone& s) { s.counterEffect = StoneEffect::ENERGY; }); }, "bonus", "energy", nullptr, "150:ENERGY"},
      {"climb goal", [] { return with(StoneType::RED, [](GameStone& s) { s.counterEffect = StoneEffect::CLIMB; }); }, "bonus", "climb", nullptr, "1500:CLIMB"},
      {"swipe", [] { return with(StoneType::RED, [](GameStone& s) { s.counterEffect = StoneEffect::SWIPE; s.destructibleSwipe = true; }); }, nullptr, nullptr, nullptr, "250:SWIPE"},
      {"swipe not destructible", [] { return with(StoneType::RED, [](GameStone& s) { s.counterEffect = StoneEffect::SWIPE; }); }, nullptr, nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    // A new level per row keeps the combo factor and the goals of one row out of the next.
    Level level;
    if (c.goalType)
      level.goals({goal(c.goalType, c.goalSub ? std::optional<std::string>(c.goalSub) : std::nullopt,
                        c.goalStone ? std::optional<std::string>(c.goalStone) : std::nullopt)});
    else
      level.goals({});
    auto e = explosionOf(c.make());
    // Passing false keeps the plain match price out of the result, so a red stone with a net shows
    // 20:NET and no 60:RED.
    level.score->addScoreForStone(e, e->stone().get(), false);
    EXPECT_EQ(scores(*e), c.expected) << c.name;
  }
}

// Two cases where the explosion decides the price: a rune pays 1000 instead of the price of the
// red stone, and an ice cream roll lets the stones it hits pay like plain matches.
TEST(ScoreStones, RuneExplosionAndIceCreamRollPriceTheStonesTheyHit) {
  Level level;
  level.goals({});
  auto rune = explosionOf(stone(StoneType::RED), ExplosionEffect::RUNE);
  level.score->addScoreForStone(rune, rune->stone().get(), false);
  EXPECT_EQ(scores(*rune), "1000:RUNE");

  auto roll = explosionOf(stone(StoneType::PINK), ExplosionEffect::ICE_CREAM_ROLL);
  auto hit = roll->addExplosion(stone(StoneType::YELLOW));
  // The hit stone is passed as a non-root stone, which on its own would earn nothing. Its parent
  // being a roll is what earns it the 60.
  hit->parentExplosion = roll;
  level.score->addScoreForStone(hit, hit->stone().get(), false);
  EXPECT_EQ(scores(*hit), "60:YELLOW");
}

// A bonus explosion gets one score for everything it hits, not one per stone.
TEST(ScoreBonus, BonusExplosionsEarnTheirBasePlus60PerStoneHit) {
  Level level;
  level.goals({});
  auto line = explosionOf(stone(StoneType::RED, StoneEffect::VERTICAL), ExplosionEffect::VERTICAL);
  // The six blue stones account for 360 of the expected 480.
  for (int y = 1; y <= 6; ++y) line->addExplosion(stone(StoneType::BLUE, nullptr, 0, y));
  // An empty placeholder in the path is no stone hit and must not raise the total.
  line->addExplosion(stone(StoneType::EMPTY, nullptr, 0, 7));
  level.score->addScoreForStone(line, line->stone().get(), true);
  EXPECT_EQ(scores(*line), "480:LINE");

  struct Case {
    const ExplosionEffect* effect;
    const char* expected;
  };
  // The root is an empty placeholder and one green stone is hit, so 60 of each price comes from
  // that stone: 600 for BIG_BOMB is 540 plus 60, and 310 for SQUARE is 250 plus 60. MARK pays
  // nothing even with a stone hit.
  for (const Case& c : std::vector<Case>{{ExplosionEffect::BIG_BOMB, "600:BOMB"},
                                         {ExplosionEffect::SUPER_SUPER, "600:SUPER"},
                                         {ExplosionEffect::SUPER_BOMB, "600:SUPER_LINE"},
                                         {ExplosionEffect::SUPER_DIAGONAL, "600:SUPER_DIAGONAL"},
                                         {ExplosionEffect::CROSS_DIAGONAL, "300:CROSS"},
                                         {ExplosionEffect::BIG_CROSS, "600:BIG_CROSS"},
                                         {ExplosionEffect::SQUARE, "310:SQUARE"},
                                         {ExplosionEffect::ICE_CREAM_SUPER, "1060:ICE_CREAM_SUPER"},
                                         {ExplosionEffect::MARK, ""},
                                         {ExplosionEffect::EXCALIBUR, "60:WHITE"}}) {
    auto e = explosionOf(stone(StoneType::EMPTY), c.effect);
    e->addExplosion(stone(StoneType::GREEN));
    level.score->addScoreForStone(e, e->stone().get(), false);
    EXPECT_EQ(scores(*e), c.expected) << c.effect->name();
  }

  // Outside the table only with stones counted.
  auto plain = explosionOf(stone(StoneType::RED), ExplosionEffect::DIAGONAL);
  plain->addExplosion(stone(StoneType::GREEN));
  // Returns null for an effect without a bonus price, so a caller has to check before using the
  // result. With stones counted, the red root and the green hit give 60 each.
  EXPECT_EQ(level.score->getScoreForBonus(*plain, false), nullptr);
  EXPECT_EQ(level.score->getScoreForBonus(*plain, true)->value(), 120);
}

// The match and the bonus it creates are two separate scores, in that order and in the same
// colour. DIAGONAL has no creation price and leaves just the match.
TEST(ScoreBonus, ACreatedBonusAddsItsPriceInTheColourOfTheMatch) {
  Level level;
  level.goals({});
  struct Case {
    const StoneEffect* effect;
    const char* expected;
  };
  for (const Case& c : std::vector<Case>{{StoneEffect::HORIZONTAL, "60:ORANGE 120:ORANGE"},
                                         {StoneEffect::BOMB, "60:ORANGE 240:ORANGE"},
                                         {StoneEffect::SUPER, "60:ORANGE 540:ORANGE"},
                                         {StoneEffect::ICE_CREAM, "60:ORANGE 940:ORANGE"},
                                         {StoneEffect::DIAGONAL, "60:ORANGE"}}) {
    // Without this reset the factor would grow from case to case and the match part would no
    // longer be 60.
    level.score->resetCombo();
    auto e = explosionOf(stone(StoneType::ORANGE));
    e->createdBonus(stone(StoneType::ORANGE, c.effect));
    level.score->addScoreForStone(e, e->stone().get(), true);
    EXPECT_EQ(scores(*e), c.expected) << c.effect->name();
  }
}

// Scores one cell with the given cleared layer, which may be null. The stone is an empty
// placeholder, and the optional callback prepares the cell before it is scored.
std::string cellScore(Level& level, const ConcreteEffect* effect, const std::function<void(GameCell&)>& change = {}) {
  GameCell cell(0, 0);
  if (change) change(cell);
  auto e = explosionOf(stone(StoneType::EMPTY));
  e->cellExplosion = effect;
  level.score->addScoreForCell(e, &cell);
  return scores(*e);
}

// Cell prices follow the goals in force when the cell is cleared, so the same layers are scored
// again after the goals change.
TEST(ScoreCells, ClearedCellLayers) {
  Level level;
  level.goals({});
  EXPECT_EQ(cellScore(level, ConcreteEffect::INK), "20:INK");
  EXPECT_EQ(cellScore(level, ConcreteEffect::PUDDLE), "20:PUDDLE");
  EXPECT_EQ(cellScore(level, ConcreteEffect::ICE), "1000:ICE");
  EXPECT_EQ(cellScore(level, ConcreteEffect::ICE_DESTROYED), "1000:ICE");
  EXPECT_EQ(cellScore(level, ConcreteEffect::HORN), "");
  EXPECT_EQ(cellScore(level, nullptr), "");
  auto finish = [](GameCell& cell) {
    cell.motionData = std::make_shared<stonesComponents::MotionData>();
    cell.motionData->motionType = stonesComponents::MotionData::TYPE_FINISH;
  };
  auto start = [](GameCell& cell) {
    cell.motionData = std::make_shared<stonesComponents::MotionData>();
    cell.motionData->motionType = stonesComponents::MotionData::TYPE_START;
  };
  // No layer is cleared here; the finish type of the motion data alone earns the 1500, while a
  // start cell earns nothing.
  EXPECT_EQ(cellScore(level, nullptr, finish), "1500:WHITE");
  EXPECT_EQ(cellScore(level, nullptr, start), "");

  // The new goals turn two prices round: ice drops from 1000 to 20 and a puddle rises from 20 to
  // 1000.
  level.goals({goal("poster"), goal("puddle")});
  EXPECT_EQ(cellScore(level, ConcreteEffect::ICE), "20:ICE");
  EXPECT_EQ(cellScore(level, ConcreteEffect::PUDDLE), "1000:PUDDLE");
}

// Works like the cell helper, but passes the effect and its id directly, without a cell.
std::string effectScore(Level& level, const ConcreteEffect* effect, int effectId) {
  auto e = explosionOf(stone(StoneType::EMPTY));
  level.score->addScoreForConcrateEffect(e, effect, effectId);
  return scores(*e);
}

// The id matters for COLOR, which pays for 1 and not for 2. INK earns nothing by this route,
// although it pays 20 as a cell layer.
TEST(ScoreEffects, CellColourAndColumnEffects) {
  Level level;
  level.goals({});
  EXPECT_EQ(effectScore(level, ConcreteEffect::COLOR, 1), "1000:COLOR");
  EXPECT_EQ(effectScore(level, ConcreteEffect::COLOR, 2), "");
  EXPECT_EQ(effectScore(level, ConcreteEffect::COLUMN_DAMAGE, 0), "100:COLUMN");
  EXPECT_EQ(effectScore(level, ConcreteEffect::COLUMN_DESTROY, 0), "250:COLUMN");
  EXPECT_EQ(effectScore(level, ConcreteEffect::INK, 1), "");
  // The boss flag and the column goal are switched on together, so the new prices belong to the
  // pair: COLOR falls from 1000 to 250 and COLUMN_DESTROY rises from 250 to 1000.
  level.opponent->boss = true;
  level.goals({goal("column")});
  EXPECT_EQ(effectScore(level, ConcreteEffect::COLOR, 1), "250:COLOR");
  EXPECT_EQ(effectScore(level, ConcreteEffect::COLUMN_DESTROY, 0), "1000:COLUMN");
}

// Earned points stay in the controller until a sync copies them to the counter. A sync sends an
// event only if the score has changed since the last one.
TEST(ScoreSync, TheCounterFollowsOnSyncAndEachChangeIsAnnouncedOnce) {
  Level level;
  level.goals({});
  int events = 0;
  auto listener = foundation::events::EventListener::lambda([&](foundation::events::Event& e) {
    // The cast gives null for any other event class, so this also checks the type that listeners
    // receive.
    EXPECT_NE(dynamic_cast<vantrel::graphics::M3GameEvent*>(&e), nullptr);
    ++events;
  });
  level.dispatcher->addEventListener("scores_change", listener);
  // Nothing has been earned yet, so this first sync must stay silent.
  level.score->sinhroniseScores();
  EXPECT_EQ(events, 0);
  matchStone(level, StoneType::RED);
  EXPECT_EQ(level.counter->getValue("scores"), 0);
  level.score->sinhroniseScores();
  // A second sync without new points must not send another event.
  level.score->sinhroniseScores();
  EXPECT_EQ(events, 1);
  EXPECT_EQ(level.counter->getValue("scores"), 60);
  // The listener refers to a local counter, so it is removed before that counter goes out of
  // scope.
  level.dispatcher->removeEventListener("scores_change", listener);
}

TEST(ScoreTable, PostersAndTheEndOfLevelBonus) {
  Level level;
  GameCell topLeft(1, 1), bottomRight(2, 3);
  // The corners (1,1) and (2,3) span 2 by 3 cells with both ends included, and the expected 3000
  // is 500 for each of the 6.
  const data::Poster poster(&topLeft, &bottomRight);
  EXPECT_EQ(level.score->getScorePoster(poster), 3000);
  EXPECT_EQ(level.score->getEndGameStepBonus(), 500);
  EXPECT_EQ(ScoreType::PINK->color(), 0xFF57C4);
  EXPECT_EQ(ScoreType::AMBER->toString(), "ScoreType{AMBER}");
}

}  // namespace
}  // namespace scoretest
