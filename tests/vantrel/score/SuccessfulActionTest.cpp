/*
 * Checks how a move is judged successful: startMove copies the counters, the test writes new
 * values, and endMove compares the goals' counters with that copy. Goals go straight to the
 * tracker, while counter values are written to the level's shared LevelCounter. A last test covers
 * the values that BorlanScoreController returns for a poster and for the end-of-game step bonus.
 */
#include <gtest/gtest.h>

#include "inject/reflection/ClassOf.h"
#include "vantrel/game/BorlanScoreController.h"
#include "vantrel/game/SuccessfulActionController.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/score/ScoreFixture.h"

namespace scoretest {
namespace {

// The tracker comes from the level's injector and so reads the same counter the tests write. The
// level is declared first, so it exists before the tracker is made and outlives it.
struct Moves {
  Moves() {
    tracker = std::dynamic_pointer_cast<SuccessfulActionController>(
        level.injector->instantiateUnmapped(inject::reflection::classOf<SuccessfulActionController>()));
  }
  void goals(std::initializer_list<const char*> types) {
    SuccessfulActionController::GoalList list;
    for (const char* type : types) list.push_back(goal(type));
    tracker->setRequirements(list);
  }
  Level level;
  std::shared_ptr<SuccessfulActionController> tracker;
};

// Direction matters for water: 5 to 3 succeeds, 3 to 5 does not. A mark that rises from 0 to 2 and
// ice that falls from 4 to 1 both count, while a counter outside the goals changes nothing,
// however far it moves.
TEST(SuccessfulActionController, AMoveSucceedsWhenAShownGoalsCounterMoved) {
  struct Case {
    const char* name;
    std::initializer_list<const char*> goals;
    const char* key;
    int before, after;
    bool success;
  };
  const Case cases[] = {
      {"water fell", {"water"}, "water", 5, 3, true},
      {"water rose", {"water"}, "water", 3, 5, false},
      {"water stayed", {"water"}, "water", 3, 3, false},
      {"mark changed", {"ice", "mark"}, "mark", 0, 2, true},
      {"ice fell", {"ice", "mark"}, "ice", 4, 1, true},
      {"only the score moved", {"scores", "moves"}, "stone", 0, 7, false},
      {"a goal never counted", {"ice"}, "scores", 0, 900, false},
  };
  for (const Case& c : cases) {
    Moves m;
    m.goals(c.goals);
    m.level.counter->setCounterValue(c.key, c.before);
    m.tracker->startMove();
    m.level.counter->setCounterValue(c.key, c.after);
    m.tracker->endMove();
    EXPECT_EQ(m.tracker->success(), c.success) << c.name;
    // Weighed again at the level check: the same start copy, the same answer.
    m.tracker->endMove();
    EXPECT_EQ(m.tracker->success(), c.success) << c.name;
  }
}

TEST(SuccessfulActionController, NothingSucceedsBeforeTheFirstMoveAndANewMoveStartsAfresh) {
  Moves m;
  m.goals({"ice"});
  m.level.counter->setCounterValue("ice", 3);
  // No start copy exists yet, so ending a move must answer false rather than compare against
  // nothing.
  m.tracker->endMove();
  EXPECT_FALSE(m.tracker->success());
  m.tracker->startMove();
  m.level.counter->setCounterValue("ice", 2);
  m.tracker->endMove();
  EXPECT_TRUE(m.tracker->success());
  // Starting a move already clears the earlier success, before endMove is called. Ice then stays
  // at 2, so the second move fails too.
  m.tracker->startMove();
  EXPECT_FALSE(m.tracker->success());
  m.tracker->endMove();
  EXPECT_FALSE(m.tracker->success());
}

TEST(SuccessfulActionController, EachMoveStartsFromTheCountersAsTheyStandWhenItStarts) {
  // The start copy is taken again at every move, also after keys were added
  // to the counters or the counters were emptied.
  Moves m;
  m.goals({"ice", "mark"});
  m.level.counter->setCounterValue("ice", 3);
  // Plays one whole move; a null key writes nothing between start and end.
  const auto move = [&m](const char* key, int value) {
    m.tracker->startMove();
    if (key) m.level.counter->setCounterValue(key, value);
    m.tracker->endMove();
    return m.tracker->success();
  };
  EXPECT_TRUE(move("mark", 1)) << "a key first written in the move";
  EXPECT_FALSE(move(nullptr, 0)) << "a move after it changes nothing";
  EXPECT_FALSE(move("mark", 1)) << "the same value again";
  // The mark's value vanishes here, before the next startMove, so its loss is not taken for a
  // change within that move.
  m.level.counter->clear();
  m.level.counter->setCounterValue("stone", 4);
  EXPECT_FALSE(move("stone", 2)) << "emptied counters: not a goal";
  EXPECT_TRUE(move("ice", 2)) << "emptied counters: a goal written anew";
  EXPECT_FALSE(move(nullptr, 0));
}

TEST(SuccessfulActionController, GoalsSetAgainDuringAMoveAreWeighedByTheirOwnStartValues) {
  Moves m;
  m.goals({"ice", "mark"});
  m.level.counter->setCounterValue("ice", 3);
  m.level.counter->setCounterValue("mark", 5);
  m.tracker->startMove();
  // The goals now stand in the other order. Pairing start values by position would set mark's 5
  // against ice's 3 and report a change although no counter moved.
  m.goals({"mark", "ice"});
  m.tracker->endMove();
  EXPECT_FALSE(m.tracker->success()) << "nothing moved: each goal against its own start";
  m.level.counter->setCounterValue("ice", 2);
  m.tracker->endMove();
  EXPECT_TRUE(m.tracker->success());
}

TEST(BorlanScoreController, AFixedPosterPriceAndALargerStepBonus) {
  Level level("com.tramlo.vantrel.game.BorlanScoreController");
  // Ends the test here if the name resolved to another class, before the null pointer would be
  // used below.
  ASSERT_TRUE(std::dynamic_pointer_cast<BorlanScoreController>(level.score));
  GameCell topLeft(1, 1), bottomRight(2, 3);
  EXPECT_EQ(level.score->getScorePoster(data::Poster(&topLeft, &bottomRight)), 1000);
  EXPECT_EQ(level.score->getEndGameStepBonus(), 2000);
}

}  // namespace
}  // namespace scoretest
