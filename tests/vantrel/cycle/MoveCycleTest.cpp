/*
 * Checks what the controllers of a game cycle do when a cycle starts, cascades and ends, with a 4
 * x 4 level built afresh for each case. Some tests ask a controller's doExecute check and then
 * call its mechanic by hand; others let the timeline open a cycle and step it frame by frame. A
 * mechanic answers NONE when it lets the cycle end and BREAK when the cycle has to go on. Tests
 * that depend on colours overwrite the board through deal first. The waiting chest flag and the
 * repository's sound manager live outside the level, so tests that change them reset them for
 * whatever runs next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "vantrel/cycle/CycleFixture.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/game/controllers/CombinationsCleanController.h"
#include "vantrel/game/controllers/CycleEndController.h"
#include "vantrel/game/controllers/DelayedExploderController.h"
#include "vantrel/game/controllers/MechanicModeController.h"
#include "vantrel/game/controllers/MoveEndController.h"
#include "vantrel/game/controllers/ShuffleController.h"
#include "vantrel/game/controllers/UserMoveController.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/game/timeline/actions/AnaliseCombinationAction.h"
#include "vantrel/game/timeline/actions/GameEndAction.h"
#include "vantrel/game/unitTest/CloneGameBuilder.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/quests/QuestEvent.h"
#include "vantrel/sound/SoundManager.h"

namespace cycletest {
namespace {

using foundation::Value;

const std::initializer_list<std::string> BOARD = {"????", "????", "????", "????"};

// Four colours that leave no possible move on a 4 x 4 board.
void deal(Level& level, const std::vector<std::string>& rows) {
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      const char c = rows[y][x];
      // Any letter other than R, G or B becomes yellow, so a mistyped row is not reported.
      const StoneType* kind = c == 'R' ? StoneType::RED : c == 'G' ? StoneType::GREEN : c == 'B' ? StoneType::BLUE
                                                                                      : StoneType::YELLOW;
      // Just the type of the stone already in the cell is set, so pointers fetched before a deal
      // still name the stones on the board.
      level.field->getStone(x, y)->stoneType(kind);
    }
  }
}
// Each row holds four different colours and each column alternates two whose neighbours lack the
// one needed: column 0 is R, B, R, B while column 1 holds only G and Y. One swap therefore lines
// up no three.
const std::vector<std::string> NO_MOVE = {"RGBY", "BYRG", "RGBY", "BYRG"};

// Searches the board anew on every call, so it shows the stones as they are now and not what a
// controller remembers of an earlier look.
bool hasMove(Level& level) {
  return !level.field->findPossibleCombination(directionRules::RULE_EQUAL_TYPE::instance).empty();
}

TEST(UserMoves, OnlyAPlayerMoveDuringPlayCounts) {
  struct Case {
    int mode, levelState;
    // True in one case alone: mode 0 while the level state is 0. The other cases change one of the
    // two values at a time, so each condition is seen to matter by itself.
    bool counts;
  } cases[] = {{0, 0, true}, {1, 0, false}, {2, 0, false}, {3, 0, false}, {0, 1, false}, {0, -1, false}};
  Level level(BOARD, {stoneGoal("red", 30)});
  auto moves = level.get<controllers::UserMoveController>();
  for (const Case& c : cases)
    EXPECT_EQ(moves->doExecuteCycleStart(c.mode, c.levelState), c.counts) << c.mode << " " << c.levelState;

  // Starting from 4 and not from zero shows that the mechanic adds to the count; the test writes
  // MOVE_COUNT alone, yet both counters have to read 5 afterwards.
  level.counter->setCounterValue(LevelCounter::MOVE_COUNT, 4);
  moves->executeCycleStartMechanic();
  EXPECT_EQ(level.counter->getValue(LevelCounter::MOVE_COUNT), 5);
  EXPECT_EQ(level.counter->getValue(LevelCounter::MOVES_MADE), 5);
  EXPECT_EQ(level.events("updateMovesCount").size(), 1u);
}

TEST(UserMoves, APlayerCycleSpendsAMoveAndABoosterCycleDoesNot) {
  Level level(BOARD, {stoneGoal("red", 30)});
  level.moves(10, 0);
  level.timeline->startGame();
  // The mode 2 cycle comes first, so the count still being 0 after it cannot be mixed up with the
  // move that the mode 0 cycle spends next.
  level.timeline->startCycle(2);
  level.playCycle();
  EXPECT_EQ(level.counter->getValue(LevelCounter::MOVE_COUNT), 0);
  level.timeline->startCycle(0);
  level.playCycle();
  EXPECT_EQ(level.counter->getValue(LevelCounter::MOVE_COUNT), 1);
  // Both cycles began and ended a move, in that order.
  std::vector<std::string> order;
  for (const Seen& s : level.seen)
    if (s.type == "moveBegin" || s.type == "moveEnd") order.push_back(s.type);
  // Comparing the whole list checks the pairing too: a second moveBegin before the first moveEnd
  // would fail although the totals were right.
  EXPECT_EQ(order, (std::vector<std::string>{"moveBegin", "moveEnd", "moveBegin", "moveEnd"}));
  // The cycle ended on the player's turn: input and boosters are free again.
  EXPECT_FALSE(level.factory->interactionController->isLocked());
}

TEST(MoveEnd, TheLastFiveMovesMusicPlaysOnlyAtExactlyFiveLeftDuringPlay) {
  struct Case {
    int made;
    bool won;
    // With 20 moves, 15 made leaves exactly 5 and plays the music; 14 leaves 6 and 16 leaves 4,
    // which do not. The last case has 5 left as well, but its goal of 3 red is met, so the music
    // stays off.
    bool plays;
  } cases[] = {{15, false, true}, {14, false, false}, {16, false, false}, {15, true, false}};
  auto* repository = vantrel::domain::M3Repository::getInstance();
  for (const Case& c : cases) {
    // The repository is a single shared instance, so the sound manager of the previous case is
    // dropped before the level is built. Otherwise the music of the first case could still be read
    // in the second.
    repository->soundManager(nullptr);
    Level level(BOARD, {stoneGoal("red", 3)});
    level.moves(20, c.made);
    level.counter->setCounterValue("red", c.won ? 3 : 0);
    auto moveEnd = level.get<controllers::MoveEndController>();
    int progress = 0;
    // The lambda holds progress and level by reference, so it must be taken off the repository
    // before this pass of the loop ends. It counts only events that carry this level's own
    // counter.
    auto onProgress = foundation::events::EventListener::lambda([&](foundation::events::Event& event) {
      auto& quest = dynamic_cast<vantrel::quests::QuestEvent&>(event);
      if (quest.data().asObject().get() == level.counter) ++progress;
    });
    repository->addEventListener("progressField", onProgress);
    // The start mechanic has to run before the end check: it opens the move that the CASCADE_END
    // check then accepts once.
    ASSERT_TRUE(moveEnd->doExecuteCycleStart(0, 0));
    moveEnd->executeCycleStartMechanic();
    ASSERT_TRUE(moveEnd->doExecuteCycleEnd("CASCADE_END", 0));
    EXPECT_EQ(moveEnd->executeCycleEndMechanic(), "NONE");
    // Armed once per cycle.
    EXPECT_FALSE(moveEnd->doExecuteCycleEnd("CASCADE_END", 0));
    repository->removeEventListener("progressField", onProgress);
    EXPECT_EQ(repository->soundManager()->lastMusic() == "music_left_5moves", c.plays) << c.made << " " << c.won;
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(level.events("moveEnd").size(), 1u);
    ASSERT_EQ(level.events("moveBegin").size(), 1u);
    EXPECT_EQ(level.events("moveBegin")[0].data.asObject().get(), level.counter);
  }
  repository->soundManager(nullptr);
}

TEST(MoveEnd, GameStartAndChestCyclesDoNotOpenAMove) {
  Level level(BOARD, {});
  auto moveEnd = level.get<controllers::MoveEndController>();
  // A level state of -1 does not keep modes 0 to 2 from opening a move here, whereas
  // UserMoveController refuses to count mode 0 in that state.
  for (int mode : {0, 1, 2}) EXPECT_TRUE(moveEnd->doExecuteCycleStart(mode, -1)) << mode;
  for (int mode : {3, 4, 5}) EXPECT_FALSE(moveEnd->doExecuteCycleStart(mode, 0)) << mode;
}

TEST(Shuffle, ABoardWithoutMovesIsDealtAnewAndPlayedOutUnderTheShuffleLock) {
  Level level(BOARD, {stoneGoal("red", 30)});
  level.moves(10, 1);
  deal(level, NO_MOVE);
  ASSERT_FALSE(hasMove(level));
  auto shuffle = level.get<controllers::ShuffleController>();
  // The reason for the cycle end is checked before anything is dealt: USER_MOVE is refused even on
  // this board without moves, and CASCADE_END is refused at level state 1 but accepted at -1.
  EXPECT_FALSE(shuffle->doExecuteCycleEnd("USER_MOVE", 0));
  EXPECT_FALSE(shuffle->doExecuteCycleEnd("CASCADE_END", 1)) << "a won level is not shuffled";
  ASSERT_TRUE(shuffle->doExecuteCycleEnd("CASCADE_END", -1));
  // BREAK keeps the cycle going, because the new stones still have to fly to their places although
  // the model already holds them.
  EXPECT_EQ(shuffle->executeCycleEndMechanic(), "BREAK");
  EXPECT_TRUE(hasMove(level)) << "the model is dealt at once";
  EXPECT_FALSE(level.counter->noAvailableMoves());
  EXPECT_EQ(level.events("shuffleAnalitics").size(), 1u);

  auto* fall = level.get<AbstractStonePathfinder>().get();
  auto* clean = level.get<controllers::CombinationsCleanController>().get();
  // Input, falling and cleaning are locked at once.
  EXPECT_TRUE(level.locked("SHUFFLE"));
  EXPECT_TRUE(fall->lock());
  EXPECT_TRUE(clean->lock());
  // The shuffle action waits 0.1 s, then the stones fly for 2.4 s.
  const GameStonePtr corner = level.field->getStone(0, 0);
  // Frames last 0.01 s here. Ten use up the 0.1 s wait, the 11th starts the flight, and 240 more
  // make up its 2.4 s: the lock still holds after frame 250 and is gone after frame 251.
  level.frames(10);
  EXPECT_FALSE(corner->lastStepMove);
  level.frames(1);
  EXPECT_TRUE(corner->lastStepMove);
  level.frames(239);
  EXPECT_TRUE(level.locked("SHUFFLE"));
  level.frames(1);
  EXPECT_FALSE(level.locked("SHUFFLE"));
  EXPECT_FALSE(fall->lock());
  EXPECT_FALSE(clean->lock());
  // With the shuffle action gone from the timeline, nothing is left to hold up the cycle.
  EXPECT_TRUE(level.timeline->isTimelineEmpty());
}

TEST(Shuffle, NoShuffleDuringATutorialOrWhileAChestWaits) {
  for (bool tutorial : {true, false}) {
    Level level(BOARD, {stoneGoal("red", 30)});
    deal(level, NO_MOVE);
    level.timeline->tutorial = tutorial;
    // Exactly one of the two obstacles is present in each pass, so each is shown to prevent the
    // shuffle without help from the other.
    WaitingChest::waiting = !tutorial;
    auto shuffle = level.get<controllers::ShuffleController>();
    EXPECT_FALSE(shuffle->needToRefresh());
    EXPECT_EQ(shuffle->executeCycleEndMechanic(), "NONE");
    // The board still has no move, so the refusal comes from the tutorial or the chest and not
    // from a move that was found.
    EXPECT_FALSE(hasMove(level));
    EXPECT_TRUE(level.events("shuffleAnalitics").empty());
    // The flag is static and would outlive this level, holding back shuffles in later tests.
    WaitingChest::waiting = false;
  }
}

// The look for a move at the cascade end hands its moves on only to a search
// of the same board with nothing changed since.
TEST(Shuffle, ItsMovesGoOnlyToTheSameBoardWhileNothingChanged) {
  // The top row starts R, R, G and a red lies under that G at (2, 1); swapping the two completes
  // three reds.
  const std::vector<std::string> oneMove = {"RRGY", "BYRG", "RGBY", "BYRG"};
  struct Case {
    const char* change;
    std::function<void(Level&)> apply;
    bool otherBoard;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"nothing", [](Level&) {}, false, true},
      {"a cell written", [](Level& l) {
         // The cell gets back the very value it held, so the board looks the same. The moves are
         // still refused, which shows that the write itself counts as a change and that contents
         // are not compared.
         auto cell = l.field->table()->cells()->getItem(3, 3);
         l.field->table()->cells()->putItem(3, 3, cell);
       },
       false, false},
      {"an action run", [](Level& l) { l.timeline->boardChanged(); }, false, false},
      {"another board asking", [](Level&) {}, true, false},
  };
  for (const Case& c : cases) {
    Level level(BOARD, {stoneGoal("red", 30)});
    deal(level, oneMove);
    auto shuffle = level.get<controllers::ShuffleController>();
    // This call does the search whose moves takeMoves may hand on later. It answers false because
    // the board has a move.
    ASSERT_FALSE(shuffle->needToRefresh()) << c.change;
    // A separate search made before the change serves as the yardstick for the moves handed on,
    // which must agree in number, order, stone and direction.
    const auto fresh = level.field->findPossibleCombination(directionRules::RULE_EQUAL_TYPE::instance);
    ASSERT_FALSE(fresh.empty());
    c.apply(level);
    // Built in every case, although only the last one asks with its board. As the unchanged case
    // still gets its moves, setting up a second level does not count as a change to the first.
    Level other(BOARD, {});
    controllers::ShuffleController::CombinationList moves;
    EXPECT_EQ(shuffle->takeMoves(c.otherBoard ? other.field.get() : level.field.get(), moves), c.taken) << c.change;
    if (c.taken) {
      ASSERT_EQ(moves.size(), fresh.size());
      for (std::size_t i = 0; i < moves.size(); ++i) {
        EXPECT_EQ(moves[i]->stone(), fresh[i]->stone());
        EXPECT_EQ(moves[i]->direction(), fresh[i]->direction());
      }
    } else {
      EXPECT_TRUE(moves.empty()) << c.change;
    }
    // One request uses the moves up whether it was granted or refused, so a second request gets
    // nothing even for the right board.
    EXPECT_FALSE(shuffle->takeMoves(level.field.get(), moves)) << "given up once asked: " << c.change;
  }
}

// The hints' own search, on the board the test gives them.
class BoardHints : public unitTest::behaviorPatterns::HintsManager {
 public:
  // The field is kept as a plain pointer and stays owned by the level, which has to outlive the
  // hints.
  explicit BoardHints(GameField* field) { _field = field; }
  using HintsManager::possibleMoves;
};

// An ice cream rolled towards a stone that cannot explode pairs with a stone
// the search makes, and each search makes a new one: the hints do not take
// such a move from the shuffle's look but search again (the sanitizer build
// searches again in any case and stops on a different list). Next to a plain
// stone the ice cream pairs with the board's own.
TEST(Shuffle, TheHintsSearchAgainWhenAMoveNamesAStoneTheSearchMade) {
  for (bool locked : {false, true}) {
    Level level(BOARD, {stoneGoal("red", 30)});
    deal(level, NO_MOVE);
    const GameStonePtr iceCream = level.field->getStone(0, 0);
    const GameStonePtr right = level.field->getStone(1, 0);
    // The effect must be set before the shuffle looks: the dealt colours offer no move, so it is
    // the ice cream that makes needToRefresh answer false below.
    iceCream->updateStoneEffect(StoneEffect::ICE_CREAM);
    right->lockExplode = locked;
    auto shuffle = level.get<controllers::ShuffleController>();
    ASSERT_FALSE(shuffle->needToRefresh()) << locked;
    BoardHints hints(level.field.get());
    // From here the hints may ask the shuffle for its moves before searching themselves; both work
    // on the same field.
    hints.moveSource(shuffle.get());
    const auto moves = hints.possibleMoves();
    const Combination* roll = nullptr;
    // The plain pointer stays valid as long as the moves list, which owns the combination, is in
    // scope.
    for (const auto& move : moves)
      if (move->stone() == iceCream.get() && move->direction() == Direction::RIGHT) roll = move.get();
    ASSERT_NE(roll, nullptr) << locked;
    ASSERT_TRUE(roll->stones() != nullptr && roll->stones()->size() == 1u) << locked;
    const GameStone* partner = roll->stones()->front();
    // With the neighbour unlocked the partner is the board's own stone at (1, 0) and no duplicate;
    // with it locked the partner is another stone, marked as a duplicate.
    EXPECT_EQ(partner == right.get(), !locked);
    EXPECT_EQ(partner->duplicate, locked);
    // Given up once asked.
    controllers::ShuffleController::CombinationList again;
    EXPECT_FALSE(shuffle->takeMoves(level.field.get(), again)) << locked;
  }
}

TEST(FallOnStart, ABoardWithoutReadyMatchesKeepsFallingLockedUntilTheFirstExplosion) {
  Level level(BOARD, {stoneGoal("red", 30)});
  auto* fall = level.get<AbstractStonePathfinder>().get();
  level.timeline->startGame();
  EXPECT_FALSE(level.timeline->cycleStarted());
  EXPECT_TRUE(fall->lock());
  auto mode = level.get<controllers::MechanicModeController>();
  // The call stands in for the first explosion, so no match has to be set up to reach the release.
  mode->releaseFallStoneLock();
  EXPECT_FALSE(fall->lock());
  // Later explosions leave the lock alone.
  fall->lock(true);
  mode->releaseFallStoneLock();
  EXPECT_TRUE(fall->lock());
}

TEST(FallOnStart, FallingAtStartOrAReadyMatchOpensAGameStartCycle) {
  for (bool ready : {false, true}) {
    Level level(BOARD, {stoneGoal("red", 30)});
    // Each pass supplies just one reason for the cycle: falling stones when ready is false, a
    // finished match when it is true. Either is enough.
    level.wiring.input->fallingStart = !ready;
    if (ready) {
      deal(level, NO_MOVE);
      // Turns the top row from R, G, B, Y into R, R, R, Y before the game starts, so that
      // startGame itself finds the match.
      for (int x = 0; x < 3; ++x) level.field->getStone(x, 0)->stoneType(StoneType::RED);
    }
    level.timeline->startGame();
    EXPECT_TRUE(level.timeline->cycleStarted()) << ready;
    EXPECT_EQ(level.timeline->currentMode(), 3);
    EXPECT_EQ(level.timeline->isTimelineEmpty(), !ready) << "the ready match waits to explode";
    EXPECT_FALSE(level.get<AbstractStonePathfinder>()->lock());
  }
}

// Starts the level on a board without moves and turns the first `length`
// stones of its top row red.
std::vector<GameStonePtr> startWithRedRow(Level& level, int length) {
  level.moves(10, 0);
  deal(level, NO_MOVE);
  // The game starts before any stone is painted. With the reds already in place startGame would
  // find a ready match and open a cycle of its own, which callers want to open themselves.
  level.timeline->startGame();
  std::vector<GameStonePtr> line;
  for (int x = 0; x < length; ++x) {
    line.push_back(level.field->getStone(x, 0));
    // The stones come back ordered by x, so line[x] is the one at (x, 0). The board is four wide,
    // so length can be at most 4.
    line.back()->stoneType(StoneType::RED);
  }
  return line;
}

TEST(CombinationsClean, LandedStonesOfAMatchAreCleanedOnlyInsideACycle) {
  Level level(BOARD, {stoneGoal("red", 30)});
  // No ready match at the start: no game-start cycle.
  std::vector<GameStonePtr> line = startWithRedRow(level, 3);
  for (const auto& stone : line) stone->lastStepMove = true;
  auto* clean = level.get<controllers::CombinationsCleanController>().get();
  // A reference to a static flag outside the level. It is set to true first, so that the moment it
  // is cleared can be seen.
  bool& playersOwn = vantrel::analytics::CategoryLevels::superComboUserMove;
  playersOwn = true;
  clean->execute();
  EXPECT_TRUE(line[0]->lastStepMove) << "no cycle runs";
  EXPECT_TRUE(level.timeline->isTimelineEmpty());

  // Mode 2 opens a cycle without spending a move, which leaves the landed stones as the one thing
  // that differs from the call before.
  level.timeline->startCycle(2);
  clean->lock(true);
  clean->execute();
  EXPECT_TRUE(line[0]->lastStepMove) << "locked";
  EXPECT_TRUE(playersOwn) << "nothing looked at yet";
  // execute respects the lock while manualExecute goes past it, and its result tells whether a
  // re-check was filed.
  EXPECT_TRUE(clean->manualExecute());
  EXPECT_FALSE(playersOwn) << "matches found on landing are no longer the player's own";
  EXPECT_TRUE(clean->lock()) << "the lock stays as it was";
  // Clearing the flags is what makes the next manualExecute find nothing, though the three reds
  // still stand.
  for (const auto& stone : line) EXPECT_FALSE(stone->lastStepMove);
  EXPECT_FALSE(level.timeline->isTimelineEmpty()) << "a re-check waits";
  EXPECT_FALSE(clean->manualExecute()) << "each landing is looked at once";
}

TEST(CombinationsClean, ALandedStoneBesideLockedStonesOfItsKindFilesNoReCheck) {
  // The landing at (0, 0) of a row of three; its neighbours locked for
  // combinations end every walk of the finder.
  struct Case {
    std::vector<int> locked;
    // A walk from (0, 0) stops at the first locked stone. With 1 locked it has one red, with 2
    // locked it has two, and both fall short of three.
    bool filed;
  } cases[] = {{{}, true}, {{1}, false}, {{2}, false}, {{1, 2}, false}};
  for (const Case& c : cases) {
    Level level(BOARD, {stoneGoal("red", 30)});
    std::vector<GameStonePtr> line = startWithRedRow(level, 3);
    line[0]->lastStepMove = true;
    for (int x : c.locked) line[static_cast<std::size_t>(x)]->lockCombination = true;
    level.timeline->startCycle(2);
    auto* clean = level.get<controllers::CombinationsCleanController>().get();
    EXPECT_EQ(clean->manualExecute(), c.filed) << c.locked.size();
    // A landing that forms no match is used up all the same, so it is not looked at again later in
    // the cascade.
    EXPECT_FALSE(line[0]->lastStepMove) << "looked at either way";
    EXPECT_EQ(!level.timeline->isTimelineEmpty(), c.filed) << c.locked.size();
  }
}

TEST(CombinationsClean, ALandingLockedInAMatchWaitsForItsUnlockWithoutATableLook) {
  Level level(BOARD, {stoneGoal("red", 30)});
  std::vector<GameStonePtr> line = startWithRedRow(level, 3);
  // The row's centre landed while a match about to go off holds it.
  line[1]->lastStepMove = true;
  line[1]->lockCombination = true;
  level.timeline->startCycle(2);
  auto* clean = level.get<controllers::CombinationsCleanController>().get();
  // The count is static and goes on across levels, so only the difference from this value means
  // anything.
  const long before = FieldTable::landedFromFlags();
  EXPECT_FALSE(clean->manualExecute());
  EXPECT_EQ(FieldTable::landedFromFlags(), before) << "the table's pass over the flags is not asked";
  // Here the landed stone itself is locked, so it keeps its flag; a landed stone whose neighbours
  // are locked loses it at once. The kept flag lets the call after the unlock find the match.
  EXPECT_TRUE(line[1]->lastStepMove) << "left for a later look";
  EXPECT_TRUE(level.timeline->isTimelineEmpty());
  line[1]->lockCombination = false;
  EXPECT_TRUE(clean->manualExecute());
  EXPECT_FALSE(line[1]->lastStepMove);
  EXPECT_FALSE(level.timeline->isTimelineEmpty()) << "a re-check waits";
}

TEST(CombinationsClean, OneOfItsKindOnEachSideOfALandedStoneMatchesOnlyAsASquare) {
  for (bool square : {false, true}) {
    Level level(BOARD, {stoneGoal("red", 30)});
    level.moves(10, 0);
    deal(level, NO_MOVE);
    level.timeline->startGame();
    // Red at (0, 0), (1, 0) and (0, 1); the corner between them red or not.
    const std::pair<int, int> red[] = {{1, 0}, {0, 1}};
    for (auto [x, y] : red) level.field->getStone(x, y)->stoneType(StoneType::RED);
    // This cell was dealt red and would have made a column of three with (0, 0) and (0, 1), a
    // match even without the square.
    level.field->getStone(0, 2)->stoneType(StoneType::YELLOW);
    // Also dealt red. Once (1, 1) is painted it would complete a row of three with (0, 1) and (1,
    // 1), and the square would no longer be what is tested.
    level.field->getStone(2, 1)->stoneType(StoneType::GREEN);
    if (square) level.field->getStone(1, 1)->stoneType(StoneType::RED);
    level.field->getStone(0, 0)->lastStepMove = true;
    level.timeline->startCycle(2);
    auto* clean = level.get<controllers::CombinationsCleanController>().get();
    // Without the corner the landed stone has two lines of only two reds, one to the right and one
    // down. With it the four reds form a 2 x 2 block, which counts as a match.
    EXPECT_EQ(clean->manualExecute(), square);
    EXPECT_EQ(!level.timeline->isTimelineEmpty(), square);
  }
}

TEST(CombinationsClean, AMatchStillStandingAfterTheDelayExplodesUnlessItMovedAgain) {
  for (bool movedAgain : {false, true}) {
    Level level(BOARD, {stoneGoal("red", 30)});
    std::vector<GameStonePtr> line = startWithRedRow(level, 3);
    for (const auto& stone : line) stone->lastStepMove = true;
    level.timeline->startCycle(2);
    // The first frame finds the match and uses up the landing flags. isMoving is set only
    // afterwards, so it affects the re-check and not the finding.
    level.frames(1);
    for (const auto& stone : line) EXPECT_FALSE(stone->lastStepMove);
    // A match whose centre moves again waits for its next landing.
    for (const auto& stone : line) stone->isMoving = movedAgain;
    // Found in frame 0, looked at again in frame 36.
    level.frames(35);
    for (const auto& stone : line) EXPECT_FALSE(stone->lockCombination);
    level.frames(1);
    int taken = 0;
    // An exploding stone may be locked or already gone from its cell when the frame ends, so
    // either sign counts as taken.
    for (const auto& stone : line) taken += stone->lockCombination || level.field->getStone(stone->posX(), 0) != stone;
    EXPECT_EQ(taken, movedAgain ? 0 : 3) << movedAgain;
  }
}

TEST(CombinationsClean, TheReCheckSearchesFromEveryStoneThatIsNotLockedMeanwhile) {
  // One landing, so the action holds one line of four centred on (0, 0).
  struct Case {
    std::vector<int> locked;
    // What is left must still hold three in a row: locking 0 leaves 1, 2 and 3, so the search does
    // not depend on the centre. Locking 2 leaves 0 and 1 on one side and 3 alone, so nothing is
    // taken.
    int taken;
  } cases[] = {{{}, 4}, {{0}, 3}, {{3}, 3}, {{0, 1, 2, 3}, 0}, {{1, 2}, 0}, {{2}, 0}, {{1}, 0}};
  for (const Case& c : cases) {
    Level level(BOARD, {stoneGoal("red", 30)});
    std::vector<GameStonePtr> line = startWithRedRow(level, 4);
    line[0]->lastStepMove = true;
    level.timeline->startCycle(2);
    level.frames(1);
    // The locks come after the frame that filed the line of four; set earlier, they would have
    // changed what was found.
    for (int x : c.locked) line[static_cast<std::size_t>(x)]->lockCombination = true;
    level.frames(36);
    int taken = 0;
    for (std::size_t x = 0; x < line.size(); ++x) {
      // The test locked these stones itself, so counting them would mistake its own locks for an
      // explosion.
      if (std::find(c.locked.begin(), c.locked.end(), static_cast<int>(x)) != c.locked.end()) continue;
      taken += line[x]->lockCombination || level.field->getStone(static_cast<int>(x), 0) != line[x];
    }
    EXPECT_EQ(taken, c.taken) << c.locked.size();
  }
}

}  // namespace
}  // namespace cycletest

namespace cycletest {
namespace {

// The frame (counted from now) in which an explode action first runs: the
// level is lost already, so the level-complete check arms in that frame.
int framesUntilAnExplosion(Level& level, int limit) {
  // One move made out of one loses the level. Callers must be done with checks that need a level
  // in play.
  level.moves(1, 1);
  for (int n = 1; n <= limit; ++n) {
    level.frames(1);
    // Frames are counted from 1, so an action without any delay left would give 1; -1 means that
    // nothing exploded within the limit.
    if (level.complete->cycleEndArmed()) return n;
  }
  return -1;
}

TEST(DelayedBombs, ABombWaitsAtLeastItsDelayFromBeingMarked) {
  struct Case {
    float markedAgo;
    // The second bomb was marked 0.4 s earlier than the first, which is 40 frames, yet it explodes
    // only 30 frames sooner. It still waits 6 frames, so a long past mark does not make a bomb
    // explode at once.
    int frames;
  } cases[] = {{0.1f, 36}, {0.5f, 6}};
  for (const Case& c : cases) {
    Level level(BOARD, {stoneGoal("red", 30)}, "dynamic");
    deal(level, NO_MOVE);
    // Time moves on by a second first, so that a mark 0.5 s in the past still lies after the
    // level's start.
    level.timeline->advanceTime(1.0f);
    const GameStonePtr bomb = level.field->getStone(1, 1);
    bomb->updateStoneEffect(StoneEffect::BOMB);
    bomb->setLevel(1);
    ASSERT_TRUE(bomb->isDelayedExplosion());
    // explodeTime holds the moment the bomb was marked, not the moment it is due.
    bomb->explodeTime = level.timeline->getTime() - c.markedAgo;
    auto exploder = level.get<controllers::DelayedExploderController>();
    ASSERT_TRUE(exploder->doExecuteCycleEnd("CASCADE_END", 0));
    EXPECT_FALSE(exploder->doExecuteCycleEnd("USER_MOVE", 0));
    EXPECT_EQ(exploder->executeCycleEndMechanic(), "BREAK");
    EXPECT_FALSE(bomb->isDelayedExplosion()) << "taken once";
    // The first call has taken the bomb and cleared its mark, so the second finds none waiting and
    // lets the cycle end.
    EXPECT_EQ(exploder->executeCycleEndMechanic(), "NONE");
    EXPECT_EQ(framesUntilAnExplosion(level, 60), c.frames) << c.markedAgo;
  }
}

TEST(DelayedBombs, ACycleEndThatGoesOnForThemNamesItsPlacesToTheFallStep) {
  // Both cycle ends go on: for a waiting bomb, whose flags are all it writes,
  // or, on a board without a move, for the shuffle, which deals anew.
  for (const bool bombWaits : {true, false}) {
    Level level(BOARD, {stoneGoal("red", 30)}, "dynamic");
    deal(level, NO_MOVE);
    level.timeline->advanceTime(1.0f);
    // Both passes use the same board without moves, so the bomb alone decides whether the cycle
    // end goes on for an explosion or for a shuffle.
    if (bombWaits) {
      const GameStonePtr bomb = level.field->getStone(1, 1);
      bomb->updateStoneEffect(StoneEffect::BOMB);
      bomb->setLevel(1);
      bomb->explodeTime = level.timeline->getTime() - 0.5f;
    }
    controllers::CycleEndController& cycle = *level.timeline->cycleEndController;
    // False means that the cycle is not over. It is the same in both passes, so only lastEndNamed
    // tells them apart.
    EXPECT_FALSE(cycle.cycleEnd("CASCADE_END")) << bombWaits;
    EXPECT_EQ(cycle.lastEndNamed(), bombWaits) << bombWaits;
  }
}

TEST(DelayedBombs, OnlyTheDynamicModeExplodesThemAtTheCycleEnd) {
  // No mode is named here, so the fixture's default applies, and in it even CASCADE_END is
  // declined.
  Level level(BOARD, {stoneGoal("red", 30)});
  EXPECT_FALSE(level.get<controllers::DelayedExploderController>()->doExecuteCycleEnd("CASCADE_END", 0));
}

TEST(GameEnd, TheStatusDecidesTheEvent) {
  struct Case {
    const char* name;
    int made;
    bool noMoves, chest, won;
    // Null when neither event may be sent; data is not looked at then.
    const char* event;
    int data;
  } cases[] = {
      {"playing", 1, false, false, false, nullptr, 0},
      {"won", 1, false, false, true, "levelComplete", 1},
      {"lost", 10, false, false, false, "levelFail", -1},
      {"no moves", 1, true, false, false, "levelFail", -2},
      {"chest waits", 1, false, true, true, nullptr, 0},
  };
  for (const Case& c : cases) {
    Level level(BOARD, {stoneGoal("red", 3)});
    // Only the lost case uses up all 10 moves and reports -1. The case without possible moves has
    // 9 left and reports -2, so the two kinds of failure can be told apart.
    level.moves(10, c.made);
    level.counter->noAvailableMoves(c.noMoves);
    level.counter->setCounterValue("red", c.won ? 3 : 0);
    WaitingChest::waiting = c.chest;
    // With a delay of 0 the action runs inside this call: the chest flag is reset on the next line
    // and the events are read without a frame being played.
    level.timeline->addAction(std::make_shared<timeline::actions::GameEndAction>(), 0);
    WaitingChest::waiting = false;
    auto fails = level.events("levelFail");
    auto wins = level.events("levelComplete");
    EXPECT_EQ(fails.size() + wins.size(), c.event ? 1u : 0u) << c.name;
    // Must come before the string below is built, since a std::string cannot be made from a null
    // pointer.
    if (!c.event) continue;
    const auto& seen = std::string(c.event) == "levelFail" ? fails : wins;
    ASSERT_EQ(seen.size(), 1u) << c.name;
    EXPECT_EQ(seen[0].data.toInt(), c.data) << c.name;
  }
}

TEST(OldMode, TheCascadeAlternatesBetweenFallingAndCleaningByHand) {
  Level level(BOARD, {stoneGoal("red", 30)}, "old");
  auto mode = level.get<controllers::MechanicModeController>();
  auto* fall = level.get<AbstractStonePathfinder>().get();
  auto* clean = level.get<controllers::CombinationsCleanController>().get();
  EXPECT_TRUE(mode->canExecute());
  EXPECT_TRUE(clean->lock()) << "only the mode controller cleans";
  deal(level, NO_MOVE);
  level.timeline->startGame();
  level.timeline->startCycle(2);
  EXPECT_TRUE(fall->lock());
  EXPECT_TRUE(level.locked("DEFAULT"));
  // Falling was locked: let the stones fall.
  EXPECT_EQ(mode->executeCycleEndMechanic(), "BREAK");
  EXPECT_FALSE(fall->lock());
  // Nothing to clean and nothing filed: the cascade is over.
  EXPECT_EQ(mode->executeCycleEndMechanic(), "NONE");
  EXPECT_TRUE(fall->lock());
  // The next cascade falls first again ...
  EXPECT_EQ(mode->executeCycleEndMechanic(), "BREAK");
  EXPECT_FALSE(fall->lock());
  // ... then a landed match is cleaned by hand, and the pass breaks again.
  for (int x = 0; x < 3; ++x) {
    level.field->getStone(x, 0)->stoneType(StoneType::RED);
    level.field->getStone(x, 0)->lastStepMove = true;
  }
  // This is the same step that answered NONE two calls earlier; the landed row of three reds is
  // what turns the answer into BREAK.
  EXPECT_EQ(mode->executeCycleEndMechanic(), "BREAK");
  // The cleaning was done although its lock is set, and the lock is left in place, so the
  // controller still cannot clean by itself.
  EXPECT_TRUE(clean->lock());
  EXPECT_TRUE(fall->lock());
}

}  // namespace
}  // namespace cycletest

namespace cycletest {
namespace {

// Takes the place of the builder that would play a combination on a copy, and only writes down
// what it was asked to play.
class Candidates : public unitTest::CloneGameBuilder {
 public:
  void startCreateCombinationData(const std::shared_ptr<Combination>& combination) override {
    played.push_back(combination);
  }
  std::vector<std::shared_ptr<Combination>> played;
};

TEST(AnaliseCombination, TheCandidateIsPlayedOnTheCopyWhenItsFrameComesAndHoldsTheCycleMeanwhile) {
  Level level(BOARD, {stoneGoal("red", 30)});
  Candidates builder;
  auto candidate = std::make_shared<Combination>(level.field->getStone(0, 0).get(), nullptr, nullptr, nullptr);
  // The action gets the builder by address, so the builder must live until the action has run.
  level.timeline->addAction(std::make_shared<timeline::actions::AnaliseCombinationAction>(candidate, &builder), 0.01f);
  EXPECT_TRUE(builder.played.empty());
  // The waiting action already holds one cycle lock before its frame comes, so the cycle cannot
  // end ahead of it.
  EXPECT_EQ(level.timeline->cycleLockCount(), 1);
  // The delay of 0.01 s is one frame long, so the action runs in the second.
  level.frames(2);
  ASSERT_EQ(builder.played.size(), 1u);
  EXPECT_EQ(builder.played[0], candidate);
  EXPECT_EQ(level.timeline->cycleLockCount(), 0);
}

}  // namespace
}  // namespace cycletest
