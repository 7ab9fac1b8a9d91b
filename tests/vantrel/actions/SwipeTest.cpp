// Chain drags from a swipe stone on a whole level.
#include <gtest/gtest.h>

#include "foundation/events/EventDispatcher.h"
#include "vantrel/actions/ActionsFixture.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/controllers/SwipeBonusController.h"
#include "vantrel/game/controllers/SwipeController.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace actionstest {
namespace {

using controllers::SwipeBonusController;
using controllers::SwipeController;
using timeline::ReplayRecorder;

// Y is the swipe stone at (0, 1); R R R a diagonal chain from it.
struct SwipeLevel {
  // The chain runs (1, 1), (2, 2), (3, 1), each stone touching the one before it by a corner, and
  // the first one lies beside the swipe stone. Recorder and listener are set up before a test
  // drags, so replay() and heard cover the whole drag.
  SwipeLevel() : level({"GBGY", "YRYR", "YBRB", "BGYG"}) {
    swipe = level.stone(0, 1);
    swipe->effect(StoneEffect::SWIPE);
    controller = level.wiring.injector->getInstance<SwipeController>();
    ReplayRecorder::getInstance()->initialize(3, 0, 5, 0, 0, false, -1, level.timeline);
    for (const char* type : {"startHints", "stopHints", "swipeListChange"})
      level.wiring.dispatcher->addEventListener(type, listener);
  }
  // The listener writes into this struct, so it must be off the dispatcher before the struct goes.
  ~SwipeLevel() {
    for (const char* type : {"startHints", "stopHints", "swipeListChange"})
      level.wiring.dispatcher->removeEventListener(type, listener);
  }
  // Drops everything before the first semicolon, so the tests compare the moves and not the head
  // of the record. A record without a semicolon would make substr throw.
  std::string replay() const {
    const std::string text = ReplayRecorder::getInstance()->record();
    return text.substr(text.find(';'));
  }
  Level level;
  GameStonePtr swipe;
  std::shared_ptr<SwipeController> controller;
  std::vector<std::string> heard;
  foundation::events::EventListener listener = foundation::events::EventListener::lambda(
      [this](foundation::events::Event& event) { heard.push_back(event.type()); });
};

// Follows one drag from start to refill. During the drag the swipe stone may not move and the last
// stone previews the bomb; on release the three stones become one combination that costs a single
// move.
TEST(SwipeController, AChainOfLikeStonesBecomesOneCombinationWithItsBomb) {
  SwipeLevel s;
  // Held: the board lets go of the chain's stones when they explode.
  GameStonePtr heldA = s.level.stone(1, 1), heldB = s.level.stone(2, 2), heldC = s.level.stone(3, 1);
  GameStone* a = heldA.get();
  GameStone* b = heldB.get();
  GameStone* c = heldC.get();
  // Holding the stone keeps its address from being reused, so the later comparison cannot mistake
  // a new stone at (3, 0) for the old one.
  GameStonePtr nearBomb = s.level.stone(3, 0);
  const int movesBefore = s.level.counter()->getValue(LevelCounter::MOVE_COUNT);
  s.controller->startSwipe(s.swipe.get());
  EXPECT_TRUE(s.controller->swipeStarted());
  EXPECT_FALSE(s.swipe->allowedMove);
  for (GameStone* stone : {a, b, c}) s.controller->nextSwipe(stone);
  ASSERT_EQ(s.controller->chain(), (SwipeController::StoneList{a, b, c}));
  EXPECT_EQ(c->effect(), StoneEffect::BOMB) << "the preview shows the bomb on the last stone";
  // Read before the release, because endSwipe writes the frame into the replay.
  const int frame = s.level.timeline->currentFrame();
  s.controller->endSwipe();
  EXPECT_FALSE(s.controller->swipeStarted());
  // After the leading 2,1 come the coordinates as pairs: the swipe stone 0,1 and then the chain
  // 1,1, 2,2 and 3,1. The second number is 1 here and 0 in the test of the short chain.
  EXPECT_EQ(s.replay(), ";2,1,0,1,1,1,2,2,3,1," + std::to_string(frame) + "," + std::to_string(frame) + ",0");
  // Plays until the cycle closes, with a limit so that a stuck cycle fails the checks below
  // instead of hanging.
  for (int n = 0; n < 600 && s.level.timeline->cycleStarted(); ++n) s.level.timeline->playNextFrame();
  EXPECT_EQ(s.level.counter()->getValue(LevelCounter::MOVE_COUNT), movesBefore + 1);
  for (GameStone* stone : {a, b, c}) EXPECT_TRUE(stone->isDestroyed());
  EXPECT_TRUE(s.swipe->isDestroyed()) << "the swipe stone goes with its chain";
  EXPECT_NE(s.level.stone(3, 0), nearBomb) << "the bomb at the chain's end hits its neighbours";
  EXPECT_EQ(s.heard.front(), "stopHints");
  // Gives up the test's own hold on the exploded stones, so that the next drag starts without
  // them.
  heldA.reset();
  heldB.reset();
  heldC.reset();
  // A later drag takes back nothing on the stones that went.
  if (GameStonePtr again = s.level.stone(0, 1); again && again->effect() == StoneEffect::SWIPE) {
    s.controller->startSwipe(again.get());
    s.controller->endSwipe();
  }
}

// One stone is too few for a combination. The swipe stone may move again, no cycle opens and
// startHints is the last event heard, yet the attempt is still written to the replay with 0 as its
// second number.
TEST(SwipeController, AShortChainMakesNothingAndTheHintsComeBack) {
  SwipeLevel s;
  s.controller->startSwipe(s.swipe.get());
  s.controller->nextSwipe(s.level.stone(1, 1).get());
  s.controller->endSwipe();
  EXPECT_TRUE(s.swipe->allowedMove);
  EXPECT_EQ(s.replay().substr(0, 11), ";2,0,0,1,1,");
  EXPECT_FALSE(s.level.timeline->cycleStarted());
  EXPECT_EQ(s.heard.back(), "startHints");
}

// Going back to a stone already in the chain cuts everything after it. Going back to the swipe
// stone empties a chain of one but leaves a chain of three as it was.
TEST(SwipeController, StepsBackCutTheChainAndCoveredOrOtherStonesNeverJoin) {
  SwipeLevel s;
  GameStone* a = s.level.stone(1, 1).get();
  GameStone* b = s.level.stone(2, 2).get();
  GameStone* c = s.level.stone(3, 1).get();
  s.level.stone(2, 0)->netLevel = 1;
  s.controller->startSwipe(s.swipe.get());
  EXPECT_FALSE(s.controller->isNeighbourAvailableStone(s.level.stone(0, 0).get())) << "another colour";
  s.controller->nextSwipe(a);
  s.controller->nextSwipe(s.swipe.get());
  EXPECT_TRUE(s.controller->chain().empty()) << "back on the swipe stone with one stone";
  for (GameStone* stone : {a, b, c}) s.controller->nextSwipe(stone);
  s.controller->nextSwipe(s.swipe.get());
  EXPECT_EQ(s.controller->chain().size(), 3u) << "with more stones the swipe stone changes nothing";
  // From a, b, c back to a: b and c leave, and the bomb previewed on c must leave with them, or c
  // would stay a bonus on the board.
  s.controller->nextSwipe(a);
  EXPECT_EQ(s.controller->chain(), (SwipeController::StoneList{a}));
  EXPECT_EQ(c->effect(), StoneEffect::NONE) << "the preview bomb went with the cut";
  s.controller->nextSwipe(s.level.stone(2, 0).get());
  EXPECT_EQ(s.controller->chain().size(), 1u) << "a netted stone never joins";
  s.controller->endSwipe();
}

// The finger's offset from the centre of the last stone selects the neighbour. Cells are 64 units
// wide, so the stone at (1, 1) has its centre at 64 + 32 = 96 on both axes. The point (156, 156)
// is 60 off on each axis, about 85 units away, and leads to the stone at (2, 2).
TEST(SwipeController, TheFingerPicksTheStoneInItsSector) {
  SwipeLevel s;
  s.controller->startSwipe(s.swipe.get());
  GameStone* a = s.level.stone(1, 1).get();
  s.controller->nextSwipe(a);
  // The last stone's cell centre is (96, 96).
  struct Case {
    float x, y;
    GameStone* expected;
  } cases[] = {{136, 96, nullptr},                          // 40 units: too close
               {156, 96, nullptr},                          // right: a yellow stone, not reachable
               {156, 156, s.level.stone(2, 2).get()},       // down-right, 85 units
               {96 + 160, 96, nullptr}};                    // 160 units: too far
  for (const Case& c : cases) {
    // localPoint() gives a reference, so the assignment moves the finger that getNextStone then
    // reads.
    s.controller->localPoint() = foundation::geom::Point(c.x, c.y);
    EXPECT_EQ(s.controller->getNextStone(a), c.expected) << c.x << "," << c.y;
  }
  s.controller->endSwipe();
}

TEST(SwipeController, TheSearchBoundEndsOnlyTheStepThatReachesIt) {
  // The swipe stone at (3,6), a red stone A above it and a red stone B left of
  // A; the super stones to the right (Y, made super below) can be chained in
  // more ways than the search takes steps, and A tries them before B. The
  // steps already under way still look at their other neighbours: B stays
  // reachable from A.
  Level level({"BBBBYYY", "BBBBYYY", "BBBBYYY", "BBBBYYY", "BBBBYYY", "BBRRYYY", "BBBGGBB"});
  // Turns columns 4 to 6 of rows 0 to 5 into super stones, 18 in all, which gives the search far
  // more paths than it may walk.
  for (int y = 0; y <= 5; ++y)
    for (int x = 4; x <= 6; ++x) level.stone(x, y)->stoneType(StoneType::SUPER);
  // The set-up depends on super stones being free to join a chain of another colour; without that
  // the bound would not be put to the test.
  ASSERT_TRUE(SwipeController::freeType(*level.stone(4, 4)));
  GameStonePtr swipe = level.stone(3, 6);
  swipe->effect(StoneEffect::SWIPE);
  auto controller = level.wiring.injector->getInstance<SwipeController>();
  ReplayRecorder::getInstance()->initialize(3, 0, 5, 0, 0, false, -1, level.timeline);
  GameStone* a = level.stone(3, 5).get();
  GameStone* b = level.stone(2, 5).get();
  controller->startSwipe(swipe.get());
  controller->nextSwipe(a);
  ASSERT_EQ(controller->chain(), (SwipeController::StoneList{a}));
  EXPECT_TRUE(controller->isNeighbourAvailableStone(level.stone(4, 5).get()));
  // B is looked at after the super stones have used up the search, so this fails if reaching the
  // bound also ends the step that started from A.
  EXPECT_TRUE(controller->isNeighbourAvailableStone(b));
  controller->nextSwipe(b);
  EXPECT_EQ(controller->chain(), (SwipeController::StoneList{a, b}));
  EXPECT_FALSE(controller->isNeighbourAvailableStone(level.stone(2, 4).get())) << "another colour";
  controller->endSwipe();
}

// Covers both outcomes for the same three stones. A bonus on the first stone is copied to the
// others and no bomb is added; without one, the last stone shows a bomb that later becomes a
// fourth stone of the combination.
TEST(SwipeBonusController, AFirstStoneBonusSpreadsAndOtherwiseABombIsAppended) {
  SwipeLevel s;
  GameStone* a = s.level.stone(1, 1).get();
  GameStone* b = s.level.stone(2, 2).get();
  GameStone* c = s.level.stone(3, 1).get();
  {
    SwipeBonusController bonus;
    a->effect(StoneEffect::HORIZONTAL);
    bonus.updateBonuses({a, b, c});
    EXPECT_EQ(b->effect(), StoneEffect::HORIZONTAL);
    EXPECT_EQ(c->effect(), StoneEffect::HORIZONTAL);
    EXPECT_TRUE(c->mirrorComplete);
    SwipeController::StoneList chain{a, b, c};
    auto combination = s.controller->createSwipeCombination(s.swipe.get(), chain);
    bonus.updateCombination(*combination);
    EXPECT_EQ(combination->stones()->size(), 3u) << "no bomb after a spread bonus";
    // Takes the copied bonus off b. The one on a was set by the test, which has to clear it as
    // well, or the second block would spread it again instead of making a bomb.
    bonus.resetBonuses();
    EXPECT_EQ(b->effect(), StoneEffect::NONE);
    a->effect(StoneEffect::NONE);
  }
  {
    SwipeBonusController bonus;
    bonus.updateBonuses({a, b, c});
    EXPECT_EQ(c->effect(), StoneEffect::BOMB);
    SwipeController::StoneList chain{a, b, c};
    auto combination = s.controller->createSwipeCombination(s.swipe.get(), chain);
    ASSERT_TRUE(combination);
    EXPECT_TRUE(combination->isSuper() && combination->userMarch() && combination->swipe() &&
                combination->fromBooster());
    bonus.updateCombination(*combination);
    // The preview moves off the real stone when the combination is updated. The bomb now sits on
    // an extra stone, a duplicate with the chain's colour and the last stone's position (3, 1),
    // which makes 3 + 1 = 4 stones.
    EXPECT_EQ(c->effect(), StoneEffect::NONE);
    ASSERT_EQ(combination->stones()->size(), 4u);
    const GameStone& bomb = *combination->stones()->back();
    EXPECT_EQ(bomb.effect(), StoneEffect::BOMB);
    EXPECT_TRUE(bomb.duplicate);
    EXPECT_EQ(bomb.getLevel(), 1);
    EXPECT_EQ(bomb.stoneType(), StoneType::RED);
    EXPECT_EQ(bomb.posX(), 3);
    EXPECT_EQ(bomb.posY(), 1);
  }
  // A combination needs at least two chain stones and a swipe stone; with either missing the
  // result is null, so callers have to check for it.
  EXPECT_EQ(s.controller->createSwipeCombination(s.swipe.get(), {a}), nullptr);
  EXPECT_EQ(s.controller->createSwipeCombination(nullptr, {a, b}), nullptr);
}

}  // namespace
}  // namespace actionstest
