// Every demo level played by a seeded player and then replayed from the
// text it left: the same board at every cascade end, the same score, the
// same result and the same text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pollek/support/Replays.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/timeline/actions/ControlCheatAction.h"
#include "vantrel/game/timeline/actions/ShiftCheatAction.h"
#include "display/animation/Juggler.h"
#include "vantrel/game/Direction.h"

namespace playtest {
namespace {

// Plays levels with the seeded player, feeds the text they leave back in and compares cascade
// hashes, scores, status and text. This test does so through play() and replay(); later ones hand
// the parsed records to a ReplayPlayer themselves and drive the timeline frame by frame, to reach
// pausing, single steps, truncated texts and a player dropped midway. The last ones check the
// text's parser and the codes used in records. A level must be built with the seed from the text's
// header, or the records meet another board.
TEST(ReplayPlayer, EveryDemoLevelReplaysToTheSameBoardsScoreAndResult) {
  const std::vector<int> numbers = demoLevelNumbers();
  // Guards against an empty or shortened list, with which the loop would pass while testing
  // little.
  ASSERT_GE(numbers.size(), 10u);
  for (int number : numbers) {
    SCOPED_TRACE("level " + std::to_string(number));
    auto level = demoLevel(number);
    // Some seeds build a board without a move; the next one will do.
    Game original;
    // Up to ten seeds are tried, and the first that yields a move is kept: level 5 goes from 1005
    // to 1014.
    for (int seed = 1000 + number; original.moves == 0 && seed < 1010 + number; ++seed)
      original = play(*level, number, seed, 8);
    ASSERT_GE(original.moves, 1);
    // Each move has to leave at least one cascade hash, so that the comparison below covers the
    // whole game.
    ASSERT_GE(original.hashes.size(), static_cast<std::size_t>(original.moves));
    const Game again = replay(*level, number, original.text);
    EXPECT_EQ(again.hashes, original.hashes);
    EXPECT_EQ(again.scores, original.scores);
    EXPECT_EQ(again.status, original.status);
    EXPECT_EQ(again.text, original.text);
  }
}

TEST(ReplayPlayer, FastPlayJumpsToEachRecordAndEndsTheSame) {
  auto level = demoLevel(2);
  const Game original = play(*level, 2, 77, 5);
  ASSERT_GE(original.moves, 3);
  const Game slow = replay(*level, 2, original.text);
  const Game fast = replay(*level, 2, original.text, true);
  EXPECT_EQ(fast.hashes, original.hashes);
  EXPECT_EQ(fast.scores, original.scores);
  EXPECT_EQ(fast.text, original.text);
  // The pauses between the moves were jumped over, not driven.
  EXPECT_LT(fast.driven, slow.driven);
}

TEST(ReplayPlayer, CheatsAreRecordedAndReplayed) {
  auto level = demoLevel(3);
  std::vector<std::string> changed;
  const Game original = play(*level, 3, 5, 4, [&](PlayedLevel& played, int move) {
    // The cheats hit row 2 in the column of the move number: move 1 takes (1, 2) and move 2 takes
    // (2, 2). These are the coordinates looked for in the text below, after type 6 for the shift
    // cheat and type 5 for the control cheat.
    const GameStonePtr& stone = played.field->getStone(move % 5, 2);
    if (move == 1) played.timeline->addAction(std::make_shared<timeline::actions::ShiftCheatAction>(stone), 0);
    if (move == 2) played.timeline->addAction(std::make_shared<timeline::actions::ControlCheatAction>(stone), 0);
    changed.push_back(std::string(stone->stoneType()->name()) + "/" + std::string(stone->effect()->name()));
  });
  ASSERT_EQ(original.moves, 4);
  EXPECT_NE(original.text.find(";6,1,2,"), std::string::npos) << original.text;
  EXPECT_NE(original.text.find(";5,2,2,"), std::string::npos) << original.text;
  const Game again = replay(*level, 3, original.text);
  EXPECT_EQ(again.hashes, original.hashes);
  EXPECT_EQ(again.text, original.text);
}

TEST(ReplayPlayer, ATruncatedTextPlaysItsSoundRecordsAndNamesTheFirstBadOne) {
  auto level = demoLevel(4);
  const Game original = play(*level, 4, 11, 4);
  ASSERT_EQ(original.moves, 4);
  // Cut inside the third record.
  std::size_t cut = 0;
  // The first semicolon ends the header, so the third one stands right before record 3.
  for (int n = 0; n < 3; ++n) cut = original.text.find(';', cut + 1);
  // Keeps that semicolon and three characters after it, so a record beginning 1,3,5 is left as 1,3
  // and has too few fields.
  const std::string truncated = original.text.substr(0, cut + 4);
  const ReplayText parsed = ReplayText::read(truncated);
  ASSERT_TRUE(parsed.error);
  // rfind with position 0 matches at the very start only, so this tests for a prefix and leaves
  // the rest of the message open.
  EXPECT_EQ(parsed.error->rfind("replay record 3: ", 0), 0u) << *parsed.error;
  ASSERT_EQ(parsed.records.size(), 2u);

  PlayedLevel played(*level, 4, parsed.seed);
  auto params = std::make_shared<PlayReplayParams>();
  params->replaySteps = parsed.records;
  auto player = played.injector->instantiateUnmapped<ReplayPlayer>();
  player->initialize(params, nullptr, nullptr);
  // The step reaches stepCount() once the last record is done. The limit of 20000 frames turns a
  // replay that hangs into a failed check instead of an endless test.
  for (int n = 0; n < 20000 && player->actionStep() < player->stepCount(); ++n) played.timeline->playNextFrame();
  played.settle();
  // The cut game is compared with an equally long beginning of the original. This check has to
  // come first, as the range built below would otherwise run past the end of the original's
  // hashes.
  ASSERT_GE(original.hashes.size(), played.cascadeHashes.size());
  EXPECT_EQ(played.cascadeHashes,
            std::vector<std::uint64_t>(original.hashes.begin(),
                                       original.hashes.begin() + static_cast<long>(played.cascadeHashes.size())));
  EXPECT_GE(played.cascadeHashes.size(), 2u);
}

// The level's clock on a display clock, as in a window.
struct Clocked {
  // The current juggler is a shared static pointer into this object, so a Clocked must stay where
  // it is while in use, and the destructor clears the pointer before the member goes.
  Clocked() { lumen::animation::Juggler::setCurrent(&juggler); }
  ~Clocked() { lumen::animation::Juggler::setCurrent(nullptr); }
  void tick(int frames) {
    // Time goes on in steps of 0.01 instead of one lump, so a loop that calls tick(1) can stop as
    // soon as the player's state changes.
    for (int n = 0; n < frames; ++n) juggler.advanceTime(0.01f);
  }
  lumen::animation::Juggler juggler;
};

TEST(ReplayPlayer, PauseStopsTheClockAndOneStepPlaysExactlyOneRecord) {
  auto level = demoLevel(5);
  const Game original = play(*level, 5, 21, 4);
  ASSERT_EQ(original.moves, 4);
  const ReplayText parsed = ReplayText::read(original.text);
  // The records at index 1 and 2 are read below, and the final list of steps counts on exactly
  // four.
  ASSERT_EQ(parsed.records.size(), 4u);

  // Must stand before played: locals are destroyed in reverse order, so the level is gone before
  // its clock is.
  Clocked clock;
  PlayedLevel played(*level, 5, parsed.seed);
  auto params = std::make_shared<PlayReplayParams>();
  params->replaySteps = parsed.records;
  auto player = played.injector->instantiateUnmapped<ReplayPlayer>();
  std::vector<int> steps;
  player->initialize(params, nullptr, ReplayPlayer::StepCallback::lambda([&](int step) { steps.push_back(step); }));
  player->start();

  player->pause();
  EXPECT_TRUE(player->paused());
  EXPECT_TRUE(played.timeline->pausedReplay);
  const int frame = played.timeline->currentFrame();
  clock.tick(300);
  EXPECT_EQ(played.timeline->currentFrame(), frame) << "a paused replay's clock stands still";
  // Asks for the timeline to be put on the clock again while the replay is paused; the pause has
  // to win.
  played.timeline->addJugger();
  clock.tick(10);
  EXPECT_EQ(played.timeline->currentFrame(), frame) << "nothing else puts it back on the clock";

  // One step: the first record plays, the player stops just before the second.
  player->playOneStep();
  EXPECT_FALSE(player->paused());
  for (int n = 0; n < 20000 && !player->paused(); ++n) clock.tick(1);
  EXPECT_TRUE(player->paused());
  EXPECT_EQ(player->actionStep(), 0);
  EXPECT_EQ(steps, std::vector<int>{0});
  // The stop falls on the very frame of the second record, with the step still at 0, so that
  // record is due but has not been played.
  EXPECT_EQ(played.timeline->currentFrame(), ReplayPlayer().getFrame(parsed.records[1]));

  // Once the second record has played, pause before the third.
  player->resume();
  // The wait for step 1 matters: asked for earlier, the pause would come before the second record
  // instead of the third.
  for (int n = 0; n < 20000 && player->actionStep() < 1; ++n) clock.tick(1);
  player->pauseBeforeNext();
  for (int n = 0; n < 20000 && !player->paused(); ++n) clock.tick(1);
  EXPECT_TRUE(player->paused());
  EXPECT_EQ(player->actionStep(), 1);
  EXPECT_EQ(played.timeline->currentFrame(), ReplayPlayer().getFrame(parsed.records[2]));

  player->resume();
  for (int n = 0; n < 40000 && player->actionStep() < player->stepCount(); ++n) clock.tick(1);
  // Four records give five reports: 0 to 3 for the records and 4 for the completion. The pauses in
  // between must neither repeat nor swallow one.
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(played.field->replay) << "the completion switches the replay mode off";
  EXPECT_EQ(player->getDiffTime(), 0.0);
  player->stop();
}

TEST(ReplayPlayer, ALevelLeftMidReplayDropsThePlayerSafely) {
  auto level = demoLevel(1);
  const Game original = play(*level, 1, 3, 3);
  const ReplayText parsed = ReplayText::read(original.text);
  PlayedLevel played(*level, 1, parsed.seed);
  {
    auto params = std::make_shared<PlayReplayParams>();
    params->replaySteps = parsed.records;
    auto player = played.injector->instantiateUnmapped<ReplayPlayer>();
    player->initialize(params, nullptr, nullptr);
    // The player is stopped before its last local reference goes at the end of this block, while
    // its records are still waiting on the timeline.
    player->stop();
  }
  // Its records still come; they play without a player to report to.
  for (int n = 0; n < 3000; ++n) played.timeline->playNextFrame();
  played.settle();
  // As many cascades as in the original means that the waiting records were all played after the
  // player had gone.
  EXPECT_EQ(played.cascadeHashes.size(), original.hashes.size());
}

TEST(ReplayText, HeaderFieldsAndRecords) {
  struct Case {
    const char* text;
    // These flags are header fields 6 to 9. The first three count only when all of them are there:
    // a header ending in 1,0,1 sets super and square, while one ending after 1,1 sets nothing.
    bool super, iceCream, square, reload;
    // The tenth header field, or -1 when the header is too short to have it.
    int index;
    std::size_t records;
  } cases[] = {
      {"12,1,777,2,4,0,1,0,0,-1;1,3,5,4,1,245,0;7,999,3", false, true, false, false, -1, 2},
      {"12,1,777,2,4,1,0,1", true, false, true, false, -1, 0},
      {"12,1,777,2,4,1,1", false, false, false, false, -1, 0},
      {"12,1,777,2,4,0,0,0,1,3", false, false, false, true, 3, 0},
      {"12,1,x,2,4,0,0,0,0,-1;9,1,2,300,0", false, false, false, false, -1, 1},
      {"12,0,2147483647,0,-2147483648,0,0,0,0,-1;7,9,0;7,9,0;7,9,0;7,9,0;7,9,0;7,9,0;7,9,0;7,9,0;7,10,0",
       false, false, false, false, -1, 9},
  };
  for (const Case& c : cases) {
    const ReplayText read = ReplayText::read(c.text);
    // The last row shows what is still accepted: seed and lose streak at the 32-bit limits, and
    // eight records in frame 9 with a ninth in frame 10.
    EXPECT_FALSE(read.error) << c.text;
    EXPECT_EQ(read.level, 12) << c.text;
    EXPECT_EQ(read.makeSuper, c.super) << c.text;
    EXPECT_EQ(read.makeIceCream, c.iceCream) << c.text;
    EXPECT_EQ(read.explodeSquare, c.square) << c.text;
    EXPECT_EQ(read.reload, c.reload) << c.text;
    EXPECT_EQ(read.indexByBoosters, c.index) << c.text;
    EXPECT_EQ(read.records.size(), c.records) << c.text;
  }
  // A seed that is no number is read as 0 and raises no error, unlike a level that is too large.
  EXPECT_EQ(ReplayText::read("12,1,x,2,4").seed, 0);
}

TEST(ReplayText, TheFirstMalformedRecordIsNamedAndTheRestDropped) {
  struct Case {
    const char* text;
    // The records before the bad one. In the row with the empty second record only the first is
    // kept, although a sound one follows.
    std::size_t kept;
    const char* error;
  } cases[] = {
      {"1,0,5,0,0;1,3,5,4,1,245", 0, "replay record 1: type 1 needs 7 fields, not 6"},
      {"1,0,5,0,0;1,3,5,4,1,245,0;;7,9,0", 1, "replay record 2: "},
      {"1,0,5,0,0;4,a,6,960,1", 0, "replay record 1: field 2 is no number"},
      {"1,0,5,0,0;2,1,1,7,2,990,970,2", 0, "replay record 1: a chain drag"},
      {"1,0,5,0,0;7,-4,0", 0, "replay record 1: a negative frame"},
      {"1,0,5,0,0;2,1,1,7,42,0,0,-970,2", 0, "replay record 1: a negative frame"},
      {"1,0,5,0,0;6,1,1,99999999999,0", 0, "replay record 1: field 4 99999999999 is too large for 32 bits"},
      {"1,0,5,0,0;6,1,1,2147483648,0", 0, "replay record 1: field 4 2147483648 is too large for 32 bits"},
      {"1,0", 0, "replay header: 2 fields"},
      // Read, these would be clamped to another level and lose streak.
      {"99999999999,0,5,0,0;7,9,0", 0, "replay header: its level 99999999999 is too large for 32 bits"},
      {"1,0,5,-2147483649,0", 0, "replay header: its lose streak -2147483649 is too large for 32 bits"},
      // Eight records fit into one frame, a ninth does not; other frames count apart.
      {"1,0,5,0,0;7,9,0;7,9,0;7,8,0;7,9,0;7,9,0;7,9,0;7,9,0;7,9,0;7,9,0;7,9,0", 9,
       "replay record 10: more than 8 records in frame 9"},
  };
  for (const Case& c : cases) {
    const ReplayText read = ReplayText::read(c.text);
    ASSERT_TRUE(read.error) << c.text;
    // Compared as a beginning, so a row may give just the part of the message that matters.
    EXPECT_EQ(read.error->rfind(c.error, 0), 0u) << *read.error;
    EXPECT_EQ(read.records.size(), c.kept) << c.text;
  }
}

TEST(ReplayPlayer, DirectionAndBoosterCodes) {
  EXPECT_EQ(ReplayPlayer::getDirectionByName("1"), Direction::TOP);
  EXPECT_EQ(ReplayPlayer::getDirectionByName("2"), Direction::BOTTOM);
  EXPECT_EQ(ReplayPlayer::getDirectionByName("3"), Direction::LEFT);
  EXPECT_EQ(ReplayPlayer::getDirectionByName("4"), Direction::RIGHT);
  EXPECT_EQ(ReplayPlayer::getDirectionByName("TOP_LEFT"), Direction::TOP_LEFT);
  // An unknown direction gives null, and an unknown booster below gives an empty name.
  EXPECT_EQ(ReplayPlayer::getDirectionByName("9"), nullptr);
  EXPECT_EQ(ReplayPlayer::getBoosterName("5"), "bonusMoves");
  EXPECT_EQ(ReplayPlayer::getBoosterName("7"), "bonusAskedMoves");
  EXPECT_EQ(ReplayPlayer::getBoosterName("wand"), "");
  ReplayPlayer player;
  // The frame stands just before the last field in both record types tested: 245 is sixth of
  // seven, 970 eighth of nine. An empty record gives frame 0.
  EXPECT_EQ(player.getFrame("1,3,5,4,1,245,0"), 245);
  EXPECT_EQ(player.getFrame("2,1,1,7,2,7,990,970,2"), 970);
  EXPECT_EQ(player.getFrame(""), 0);
}

}  // namespace
}  // namespace playtest
