/*
 * Runs swaps on small letter boards and checks how a swap is decided at once and then played out
 * over timeline frames. A swap that matches opens a cycle, spends a move and leads through
 * explosion, removal and refill; one that does not match puts the stones back and holds the input
 * until their slide ends. Bonus pairs and ice cream rolls are checked for when their explosion
 * trees are built. The replay recorder, the memory log and the repository's sound manager are
 * shared by the tests, so these compare against earlier values or restore what they set.
 */
#include <gtest/gtest.h>

#include "foundation/MemoryLog.h"
#include "vantrel/actions/ActionsFixture.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/actions/SwapAction.h"
#include "vantrel/sound/SoundManager.h"

namespace actionstest {
namespace {

using timeline::actions::SwapAction;

// (2,0) right makes R R R on the top row; (0,1) down makes nothing.
Level drawn() { return Level({"RRGR", "GBYB", "YGBY", "BYGB"}); }

// The action runs within addAction, so callers can check the board right after this call without
// playing a frame.
void swap(Level& level, int x, int y, const Direction* direction) {
  level.timeline->addAction(std::make_shared<SwapAction>(level.stone(x, y), direction), 0);
}

// The top row R R G R becomes R R R G, a match on columns 0 to 2. The board and the move counter
// change at once, while destroying and refilling wait for their frames.
TEST(SwapAction, AMatchOpensTheMoveCycleAndExplodesWhenTheSwapViewEnds) {
  Level level = drawn();
  // Holding the pointers lets the test follow the stones themselves; letters alone could not tell
  // one red stone from another.
  GameStonePtr green = level.stone(2, 0);
  GameStonePtr red = level.stone(3, 0);
  const std::string replayBefore = timeline::ReplayRecorder::getInstance()->record();

  swap(level, 2, 0, Direction::RIGHT);

  EXPECT_TRUE(level.timeline->cycleStarted());
  EXPECT_EQ(level.timeline->currentMode(), 0);
  EXPECT_EQ(level.stone(2, 0), red);
  EXPECT_EQ(level.stone(3, 0), green);
  EXPECT_EQ(level.counter()->getValue(LevelCounter::MOVE_COUNT), 1);
  EXPECT_NE(timeline::ReplayRecorder::getInstance()->record(), replayBefore);
  // The three matched stones are locked against falling and against joining another combination
  // while the swap view still runs.
  for (int x = 0; x < 3; ++x) {
    EXPECT_TRUE(level.stone(x, 0)->lockFall) << x;
    EXPECT_TRUE(level.stone(x, 0)->lockCombination) << x;
  }

  // The plain swap view takes 0.3 s: the explosion starts in frame 30.
  level.playTo(30);
  // A frame lasts 0.01 s and playTo(30) stops short of frame 30, so the stones are still whole
  // here and destroyed after playTo(31).
  EXPECT_FALSE(level.stone(0, 0)->isDestroyed());
  level.playTo(31);
  for (int x = 0; x < 3; ++x) EXPECT_TRUE(level.stone(x, 0)->isDestroyed()) << x;

  // Removed 0.15 s later; the fall of the same frame refills the holes.
  level.playTo(45);
  // A destroyed stone keeps its place in the table until it is removed. Removal falls in frame 30
  // + 15 = 45, which playTo(45) has not played yet and playTo(46) has.
  EXPECT_EQ(level.stone(0, 0)->stoneType(), StoneType::RED);
  level.playTo(46);
  for (int x = 0; x < 3; ++x) EXPECT_TRUE(PurpleGenerator::isNew(level.stone(x, 0)->stoneType())) << x;
  // The holes are in the top row with nothing above them, so each is filled by a newly dealt
  // stone: three holes, three stones.
  EXPECT_EQ(level.generator->dealt, 3);

  // The limit makes a cycle that never ends fail the next check instead of hanging the test.
  for (int i = 0; i < 300 && level.timeline->cycleStarted(); ++i) level.play(1);
  EXPECT_FALSE(level.timeline->cycleStarted());
  EXPECT_EQ(level.timeline->cycleEndedCount(), 1);
  EXPECT_FALSE(level.anyLocked());
  EXPECT_EQ(level.stone(3, 0), green);
}

// Swapping green at (0,1) with yellow at (0,2) gives the rows Y B Y B and G G B Y, no three alike,
// so both stones return. The attempt is still written to the replay although the move counter
// stays at 0.
TEST(SwapAction, NoMatchSwapsBackLocksInputForTheSlideAndSpendsNoMove) {
  Level level = drawn();
  GameStonePtr green = level.stone(0, 1);
  GameStonePtr yellow = level.stone(0, 2);
  const std::string replayBefore = timeline::ReplayRecorder::getInstance()->record();

  swap(level, 0, 1, Direction::BOTTOM);

  EXPECT_FALSE(level.timeline->cycleStarted());
  EXPECT_EQ(level.stone(0, 1), green);
  EXPECT_EQ(level.stone(0, 2), yellow);
  // The stones' own coordinates have to be restored along with the table; a stone in the right
  // cell with a stale position would fail here.
  EXPECT_EQ(green->posY(), 1);
  EXPECT_EQ(yellow->posY(), 2);
  EXPECT_EQ(level.counter()->getValue(LevelCounter::MOVE_COUNT), 0);
  EXPECT_NE(timeline::ReplayRecorder::getInstance()->record(), replayBefore);
  EXPECT_TRUE(level.input()->isLocked("SWAP"));
  EXPECT_TRUE(green->lockFall && green->lockCombination && yellow->lockFall && yellow->lockCombination);

  // Both slide over and back in 0.6 s; then input and stones are free.
  level.playTo(60);
  EXPECT_TRUE(level.input()->isLocked("SWAP"));
  EXPECT_TRUE(green->lockFall);
  level.playTo(61);
  // The slide there and back takes 60 frames, so the input lock and the stone locks are still on
  // at playTo(60) and are released together by playTo(61).
  EXPECT_FALSE(level.input()->isLocked("SWAP"));
  EXPECT_FALSE(green->lockFall || green->lockCombination || yellow->lockFall || yellow->lockCombination);
  EXPECT_EQ(level.rows(), (std::vector<std::string>{"RRGR", "GBYB", "YGBY", "BYGB"}));
}

// The swap used here would match on the plain board, so when nothing moves it is because of the
// one thing prepare changed. A null log means the refusal must write nothing to the "Swap"
// channel.
TEST(SwapAction, RefusedSwapsLeaveTheBoardAlone) {
  struct Case {
    const char* name;
    void (*prepare)(Level&);
    const char* log;  // the line on the "Swap" channel, if any
  };
  const Case cases[] = {
      {"no move left", [](Level& l) { l.counter()->setCounterValue(LevelCounter::HAS_MOVES, 0); }, nullptr},
      {"first stone falling", [](Level& l) { l.stone(2, 0)->lockFall = true; },
       "[Swap]stopped locked fall Stone1: lockFall-true,lockCombination-false,level-1; Stone2: "
       "lockFall-false,lockCombination-false,level-1 \n"},
      {"partner locked", [](Level& l) { l.stone(3, 0)->lockCombination = true; },
       "[Swap]stopped locked fall Stone1: lockFall-false,lockCombination-false,level-1; Stone2: "
       "lockFall-false,lockCombination-true,level-1 \n"},
      {"first stone netted", [](Level& l) { l.stone(2, 0)->netLevel = 1; }, "[Swap]stoped by blockes \n"},
  };
  for (const Case& c : cases) {
    Level level = drawn();
    c.prepare(level);
    // The log is shared and already holds lines of earlier cases and tests, so only lines added
    // from this index on are examined.
    const std::size_t linesBefore = foundation::MemoryLog::instance().lines().size();
    swap(level, 2, 0, Direction::RIGHT);
    EXPECT_FALSE(level.timeline->cycleStarted()) << c.name;
    EXPECT_FALSE(level.input()->isLocked("SWAP")) << c.name;
    EXPECT_EQ(level.rows()[0], "RRGR") << c.name;
    EXPECT_EQ(level.counter()->getValue(LevelCounter::MOVE_COUNT), 0) << c.name;
    const auto& lines = foundation::MemoryLog::instance().lines();
    std::vector<std::string> swapLines;
    for (std::size_t i = linesBefore; i < lines.size(); ++i)
      if (lines[i].rfind("[Swap]", 0) == 0) swapLines.push_back(lines[i]);
    // Compares the whole list, so a second line on the channel fails as much as a missing or
    // altered one.
    EXPECT_EQ(swapLines, c.log ? std::vector<std::string>{c.log} : std::vector<std::string>{}) << c.name;
  }
}

// Column 3 is the last of a board four wide, so the partner would be at x = 4. The swap ends
// without a cycle and without the input lock that a slide back would take.
TEST(SwapAction, TowardsTheEdgeFindsNoPartner) {
  Level level = drawn();
  swap(level, 3, 0, Direction::RIGHT);
  EXPECT_FALSE(level.timeline->cycleStarted());
  EXPECT_FALSE(level.input()->isLocked("SWAP"));
}

// An ordinary red partner gives false, a duplicate of type RANDOM gives true, and the same
// duplicate gives false once allowedMove is cleared. The function is static and looks at two
// stones, so no board is needed.
TEST(SwapAction, IceCreamNoSwapOnlyWhenThePartnerAllowsMoving) {
  GameStone movable(StoneType::RED, 0, 0);
  GameStone placeholder(StoneType::RANDOM, 1, 0);
  placeholder.duplicate = true;
  GameStone iceCream(StoneType::ICE_CREAM, 2, 0);
  EXPECT_FALSE(SwapAction::iceCreamNoSwap(iceCream, movable));
  EXPECT_TRUE(SwapAction::iceCreamNoSwap(iceCream, placeholder));
  placeholder.allowedMove = false;
  EXPECT_FALSE(SwapAction::iceCreamNoSwap(iceCream, placeholder));
}

}  // namespace
}  // namespace actionstest

namespace actionstest {
namespace {

// Notes the sound ids in order and plays nothing.
class RecordingSounds : public vantrel::sound::SoundManager {
 public:
  void playSound(const std::string& id) override { played.push_back(id); }
  std::vector<std::string> played;
};

// A super stone swapped with a line bonus forms one merged combination. Its merge view lasts 60
// frames, twice the plain swap's 30, and the pair stays hidden from bonus selection for that long.
TEST(SwapAction, ABonusPairMergesForTheWholeMergeViewBeforeExploding) {
  Level level = drawn();
  GameStonePtr colourBomb = level.stone(2, 0);
  GameStonePtr line = level.stone(3, 0);
  colourBomb->updateStoneEffect(StoneEffect::SUPER);
  line->updateStoneEffect(StoneEffect::HORIZONTAL);
  // The test keeps the action so that it can read the combinations found by the swap after the
  // timeline has run it.
  auto action = std::make_shared<SwapAction>(colourBomb, Direction::RIGHT);
  level.timeline->addAction(action, 0);

  ASSERT_TRUE(level.timeline->cycleStarted());
  auto centered = SwapAction::getCenteredCombination(action->combinations());
  ASSERT_NE(centered, nullptr);
  GameStone* central = centered->stone();
  // Either stone of the pair may be the central one; whichever it is, the other has to be the
  // merge stone.
  EXPECT_EQ(centered->mergeStone(), central == colourBomb.get() ? line.get() : colourBomb.get());
  // The pair's stones stay hidden from bonus targets until the explosion
  // trees are built, 0.6 s after the swap.
  level.playTo(60);
  EXPECT_TRUE(central->skipInBonusSelector);
  level.playTo(61);
  EXPECT_FALSE(central->skipInBonusSelector);
}

TEST(SwapAction, PlaysTheSwapSoundWithOrWithoutAMatch) {
  auto sounds = std::make_shared<RecordingSounds>();
  // The repository is shared, so the recorder is taken out again after the swaps. The local
  // pointer keeps its list readable after that.
  vantrel::domain::M3Repository::getInstance()->soundManager(sounds);
  {
    Level level = drawn();
    swap(level, 2, 0, Direction::RIGHT);
    // This swap finds no match and is made while the first one's cycle is open; it still has to
    // add its own sound.
    swap(level, 0, 3, Direction::TOP);
  }
  vantrel::domain::M3Repository::getInstance()->soundManager(nullptr);
  EXPECT_EQ(sounds->played, (std::vector<std::string>{"12_swap", "12_swap"}));
}

}  // namespace
}  // namespace actionstest

namespace actionstest {
namespace {

// With the empty cell the top row turns from R R G into R R, a gap and G, so there is no match and
// green slides back. The empty stone returns to its cell too, and the input stays locked for the
// same 60 frames as an ordinary swap back.
TEST(SwapAction, IntoAnEmptyCellOnlyTheFirstStoneSlidesThereAndBack) {
  Level level = drawn();
  GameStonePtr green = level.stone(2, 0);
  auto empty = std::make_shared<GameStone>(StoneType::EMPTY, 3, 0);
  level.field->table()->putStone(3, 0, empty);
  swap(level, 2, 0, Direction::RIGHT);
  EXPECT_FALSE(level.timeline->cycleStarted());
  EXPECT_EQ(level.stone(2, 0), green);
  EXPECT_EQ(level.stone(3, 0), empty);
  EXPECT_TRUE(level.input()->isLocked("SWAP"));
  level.playTo(61);
  EXPECT_FALSE(level.input()->isLocked("SWAP"));
  EXPECT_FALSE(green->lockFall || green->lockCombination);
}

}  // namespace
}  // namespace actionstest

namespace actionstest {
namespace {

// skipInBonusSelector marks the moment: it is set right after the swap and cleared one step later,
// when the explosion trees are built. The fall lock outlasts that step, so the ice cream is still
// held in place.
TEST(SwapAction, AnIceCreamRollExplodesInTheNextStepFromWhereItStood) {
  Level level = drawn();
  GameStonePtr iceCream = level.stone(2, 0);
  GameStonePtr partner = level.stone(3, 0);
  iceCream->updateStoneEffect(StoneEffect::ICE_CREAM);
  auto action = std::make_shared<SwapAction>(iceCream, Direction::RIGHT);
  level.timeline->addAction(action, 0);

  auto rolled = SwapAction::getRolledCombination(action->combinations());
  ASSERT_NE(rolled, nullptr);
  EXPECT_TRUE(level.timeline->cycleStarted());
  // No swap view: the stones are back in their places and the explosion
  // trees are built in the timeline's next step, with no wait.
  EXPECT_EQ(level.stone(2, 0), iceCream);
  EXPECT_EQ(level.stone(3, 0), partner);
  EXPECT_TRUE(iceCream->skipInBonusSelector);
  EXPECT_TRUE(iceCream->lockFall);
  level.play(1);
  EXPECT_FALSE(iceCream->skipInBonusSelector);
  EXPECT_TRUE(iceCream->lockFall);
}

}  // namespace
}  // namespace actionstest

namespace actionstest {
namespace {

// The ice cream at (1,5) rolls up over columns 0 to 2 and hits a square at
// (0,3) and a bomb at (2,1). The only bonus the square may pick is the line
// at (3,0), inside the bomb's reach: which of the two takes it depends on
// whether the bomb's hits are filed before the square chooses.
struct RollOverSquareAndBomb {
  RollOverSquareAndBomb()
      : level({"RGBRGB", "GBYGBY", "BYRBYR", "YRGYRG", "RGBRGB", "GBYGBY"}) {
    level.stone(1, 5)->updateStoneEffect(StoneEffect::ICE_CREAM);
    level.stone(0, 3)->updateStoneEffect(StoneEffect::SQUARE);
    level.stone(2, 1)->updateStoneEffect(StoneEffect::BOMB);
    level.stone(3, 0)->updateStoneEffect(StoneEffect::HORIZONTAL);
  }
  // What each place holds once the move has settled.
  std::vector<std::string> settled() {
    for (int i = 0; i < 1000 && level.timeline->cycleStarted(); ++i) level.play(1);
    EXPECT_FALSE(level.timeline->cycleStarted());
    std::vector<std::string> places;
    for (int y = 0; y < level.field->height(); ++y)
      for (int x = 0; x < level.field->width(); ++x) {
        const GameStonePtr& stone = level.stone(x, y);
        places.push_back(stone ? std::string(stone->stoneType()->name()) + "/" +
                                     std::string(stone->effect() ? stone->effect()->name() : "-")
                               : "");
      }
    // The number of dealt stones is part of the result, so two boards that look alike after
    // different numbers of refills still compare unequal.
    places.push_back("dealt " + std::to_string(level.generator->dealt));
    return places;
  }
  Level level;
};

TEST(SwapAction, ARollMadeOutsideAStepExplodesAsTheSameRollPlayedInsideOne) {
  // A drag: the swap runs at once, outside the timeline's step.
  RollOverSquareAndBomb dragged;
  // Taken before the move, because by the end another stone may stand at (0,3) and the cell would
  // no longer lead to this one.
  const GameStonePtr draggedSquare = dragged.level.stone(0, 3);
  swap(dragged.level, 1, 5, Direction::TOP);
  EXPECT_FALSE(draggedSquare->isDestroyed()) << "nothing explodes before the step";
  // A replayed move: the swap is played inside a step.
  RollOverSquareAndBomb replayed;
  const GameStonePtr replayedSquare = replayed.level.stone(0, 3);
  // Queued for the current frame rather than run at once, so the swap happens inside the step that
  // play(1) takes.
  replayed.level.timeline->addActionToFrame(
      std::make_shared<SwapAction>(replayed.level.stone(1, 5), Direction::TOP), replayed.level.timeline->currentFrame());
  replayed.level.play(1);
  // The two runs start their explosions at different points of a step, so they are compared by the
  // settled boards and not frame by frame.
  EXPECT_EQ(dragged.settled(), replayed.settled());
  // The roll's children wait for the ball, so the square goes some steps later.
  EXPECT_TRUE(draggedSquare->isDestroyed());
  EXPECT_TRUE(replayedSquare->isDestroyed());
}

}  // namespace
}  // namespace actionstest
