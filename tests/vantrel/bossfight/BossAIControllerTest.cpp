#include <gtest/gtest.h>

#include "vantrel/bossfight/BossFightFixture.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/game/cloneField/BossAIControllerClone.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/hero/HeroState.h"

namespace bossfighttest {
namespace {

const std::initializer_list<std::string> BOARD = {"RGBY", "GBYR", "BYRG", "YRGB"};
const char* const PLAYER_RED = R"({"type":"stone","stone":"red","count":10})";

std::string opponent(const std::string& goals, const std::string& more = "") {
  return R"({"type":"boss_ai","count":10,"bossSettings":{"requirements":)" + goals + more + "}}";
}
const std::string BLUE_OPPONENT = opponent(R"([{"type":"stone","stone":"blue","count":10}])");

struct Turns {
  explicit Turns(std::vector<std::string> goals) : f(BOARD, std::move(goals)) {}
  BossAIController& ai() { return f.opponent(); }
  bool playerTurn() { return f.level.field->player; }

  // Plays the moves: 'p'/'o' a plain move of the player / the opponent, 'P'/'O'
  // one that makes a bonus, 'e' one more cascade end (the stack bonus's).
  // After each cascade end: the step's answer ('-' when it did not run), whose
  // turn it is and the stack.
  std::string play(const std::string& moves, int status = 0) {
    std::string trace;
    for (char m : moves) {
      if (m != 'e') {
        const bool player = m == 'p' || m == 'P';
        if (player) ai().userMarchAction();
        if (ai().doExecuteCycleStart(player ? 0 : 1, 0)) ai().executeCycleStartMechanic();
        if (m == 'P' || m == 'O') {
          auto explosion = std::make_shared<Explosion>(f.level.at(1, 1));
          explosion->createdBonus(std::make_shared<GameStone>(StoneType::RED, 1, 1, StoneEffect::VERTICAL));
          explosion->userMarch(true);
          ai().bossDamage(explosion.get());
          explosion->createdBonus()->dispose();
        }
      }
      const bool runs = ai().doExecuteCycleEnd("CASCADE_END", status);
      const std::string answer = runs ? ai().executeCycleEndMechanic() : "-";
      trace += answer.substr(0, 1) + (playerTurn() ? "u" : "o") + std::to_string(ai().count()) + " ";
    }
    return trace;
  }
  Fight f;
};

TEST(BossAI, TurnsPassByTheBonusStack) {
  struct Case {
    const char* moves;
    int status;
    const char* trace;
  } cases[] = {
      // A bonus keeps the turn; a plain move hands it over and clears the stack.
      {"Pp", 0, "-u1 No0 "},
      {"PPp", 0, "-u1 -u2 No0 "},
      // Three bonuses fill the stack: the next plain move fires the stack bonus,
      // and the turn passes after its cascade.
      {"PPPpe", 0, "-u1 -u2 -u3 Cu0 No0 "},
      {"PPPPe", 0, "-u1 -u2 -u3 Cu0 No0 "},
      // The opponent moves again after a bonus, at most three moves.
      {"pOOo", 0, "No0 No1 No2 Nu0 "},
      {"pOOO", 0, "No0 No1 No2 Nu0 "},
      {"po", 0, "No0 Nu0 "},
      // Out of moves: no turn change, but a full stack still fires.
      {"p", -1, "Nu0 "},
      {"PPPp", -1, "-u1 -u2 -u3 Bu0 "},
  };
  for (const Case& c : cases) {
    Turns t({PLAYER_RED, BLUE_OPPONENT});
    ASSERT_TRUE(t.ai().isBossLevel());
    EXPECT_EQ(t.play(c.moves, c.status), c.trace) << c.moves << " status " << c.status;
  }
}

TEST(BossAI, TheThirdBonusLightsTheStackAndAPlainMoveResetsTheHero) {
  Turns t({PLAYER_RED, BLUE_OPPONENT});
  t.play("PP");
  EXPECT_TRUE(t.f.heroes.empty());
  t.play("P");
  EXPECT_EQ(t.f.heroes, std::vector<const hero::state::StateDescription*>{hero::HeroState::PREPARE_SPAWN_BONUS});
  Turns plain({PLAYER_RED, BLUE_OPPONENT});
  plain.play("PPp");
  EXPECT_EQ(plain.f.heroes, std::vector<const hero::state::StateDescription*>{hero::HeroState::IDLE});
  EXPECT_TRUE(plain.f.level.field->bossAIMove);
}

TEST(BossAI, AnOpponentWithoutDarkCellsToPaintLeavesThePlayerTheTurn) {
  Turns t({PLAYER_RED, opponent(R"([{"type":"cell_color","subType":"colorCell2","count":5}])")});
  EXPECT_FALSE(t.ai().availableBossMove());
  EXPECT_EQ(t.play("pp"), "Nu0 Nu0 ");
  EXPECT_FALSE(t.f.level.field->bossAIMove);
}

TEST(BossAI, EachSideKeepsWhatItCollects) {
  Turns t({PLAYER_RED, BLUE_OPPONENT});
  LevelCounter& level = t.f.counter();
  // The player's move: the opponent's blue stones stay with the player's tally.
  level.addCounterValue("blue", 3);
  t.ai().updateDamage(true);
  EXPECT_EQ(level.getValue("blue"), 3);
  EXPECT_EQ(t.ai().bossCounter()->getValue("blue"), 0);
  // The opponent's move: the player's red stones count for the opponent too.
  t.play("p");
  ASSERT_FALSE(t.playerTurn());
  level.addCounterValue("red", 4);
  level.addCounterValue("blue", 2);
  t.ai().updateDamage(true);
  EXPECT_EQ(level.getValue("red"), 0);
  EXPECT_EQ(t.ai().bossCounter()->getValue("red"), 4);
  EXPECT_EQ(t.ai().bossCounter()->getValue("blue"), 2);
  EXPECT_EQ(t.ai().bossCount(), 2);
  EXPECT_EQ(t.ai().userCount(), 0);
  EXPECT_EQ(t.ai().bossTotal(), 10);
}

class TestGame : public vantrel::configurations::IGameConstants, public foundation::Object {
 public:
  bool testGame() const override { return true; }
  std::shared_ptr<vantrel::dataSourcesObjs::StartBoosterDataSource> startBoosters() const override { return nullptr; }
};

TEST(BossAI, TheBannerIsShortOnlyWhenTheLevelAndTheGameBothSpeedUp) {
  const std::string fast = opponent(R"([{"type":"stone","stone":"blue","count":10}])", R"(,"speedUp":true)");
  Fight plain(BOARD, {PLAYER_RED, fast});
  EXPECT_FLOAT_EQ(plain.opponent().getTurnTime(), 1.5f);
  auto constants = std::make_shared<TestGame>();
  Fight test(BOARD, {PLAYER_RED, fast}, {}, [&](inject::Injector& i) {
    i.map<vantrel::configurations::IGameConstants>().toValue(foundation::Value(constants));
  });
  EXPECT_FLOAT_EQ(test.opponent().getTurnTime(), 0.3f);
  Fight off(BOARD, {PLAYER_RED});
  EXPECT_FALSE(off.opponent().isBossLevel());
  EXPECT_EQ(off.opponent().currentMotionEffects(), nullptr);
}

}  // namespace
}  // namespace bossfighttest

namespace bossfighttest {
namespace {

TEST(BossAI, TheBoardCopysOpponentKnowsBothSidesButPlaysNoTurns) {
  Fight copy(BOARD, {PLAYER_RED, BLUE_OPPONENT}, {}, [](inject::Injector& i) {
    i.map<BossAIController>().toSingleton<cloneField::BossAIControllerClone>();
  });
  BossAIController& ai = copy.opponent();
  EXPECT_TRUE(ai.isBossLevel());
  EXPECT_FALSE(ai.canExecute());
  EXPECT_EQ(ai.bossReq().size(), 1u);
  EXPECT_EQ(ai.userReq().size(), 1u);
  EXPECT_FALSE(ai.doExecuteCycleStart(0, 0));
  copy.counter().addCounterValue("red", 3);
  copy.level.field->player = false;
  ai.update();
  auto explosion = std::make_shared<Explosion>(copy.level.at(0, 0));
  ai.bossDamage(explosion.get());
  EXPECT_EQ(copy.counter().getValue("red"), 3);  // no progress split on the copy
  EXPECT_EQ(ai.bossCounter()->getValue("red"), 0);
}

}  // namespace
}  // namespace bossfighttest
