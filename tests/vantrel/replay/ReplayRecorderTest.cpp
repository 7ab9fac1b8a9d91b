/*
 * Drives the replay recorder with a hand-set clock and compares the text it builds with literal
 * replays. Record calls take the frame and cycle count from the timeline passed to initialize, so
 * the tests set the clock first and record afterwards. The finished text also has to reach the
 * installed session manager, which keeps it in numbered pieces. Recorder, session manager and
 * repository are shared by the whole process, so the fixture sets them up anew for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/Cc.h"
#include "foundation/Value.h"
#include "vantrel/analytics/SessionManager.h"
#include "vantrel/components/LogCapture.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ReplayRecorder.h"

namespace {

using foundation::Value;
using vantrel::analytics::SessionManager;
using vantrel::domain::M3Repository;
using vantrel::domain::SingletonManager;
using vantrel::game::Direction;
using vantrel::game::GameStone;
using vantrel::game::StoneType;
using vantrel::game::timeline::GameTimeline;
using vantrel::game::timeline::ReplayRecorder;

// A clock whose frame and cycle count the test sets.
class StampTimeline : public GameTimeline {
 public:
  int currentFrame() const override { return frame; }
  int cycleEndedCount() const override { return cycles; }
  int frame = 0;
  int cycles = 0;
};

class ReplayRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session = std::make_shared<SessionManager>();
    SessionManager::setInstance(session);
    // The recorder reads the start boosters from the shared repository, so the current choice is
    // saved here, replaced by an empty map and restored in TearDown.
    boosters = M3Repository::getInstance()->selectedStartBoosters;
    M3Repository::getInstance()->selectedStartBoosters = Value::map();
    // Each test starts from a fresh recorder, as after a restart.
    ReplayRecorder::getInstance()->destroy();
    // Fetched after destroy(), because a pointer taken earlier could name the discarded recorder.
    recorder = ReplayRecorder::getInstance();
  }
  void TearDown() override {
    SessionManager::setInstance(nullptr);
    M3Repository::getInstance()->selectedStartBoosters = boosters;
  }
  static std::shared_ptr<GameStone> stone(int x, int y) { return std::make_shared<GameStone>(StoneType::RED, x, y); }
  // The replay as the session statistics hold it.
  std::string sessionReplay() const {
    std::string text;
    // Pieces are numbered from 1 without gaps, so the first missing number ends the text.
    for (int i = 1; session->endParams().has(SessionManager::REPLAY_PIECE + std::to_string(i)); ++i)
      text += session->getEndParam(SessionManager::REPLAY_PIECE + std::to_string(i)).toString();
    return text;
  }

  std::shared_ptr<SessionManager> session;
  Value boosters;
  StampTimeline timeline;
  ReplayRecorder* recorder = nullptr;
};

TEST_F(ReplayRecorderTest, WritesEveryKindOfRecordInTheReplayTextForm) {
  // A false entry counts like a missing one: makeSuper gives 0 in the sixth field, makeIceCream 1
  // in the seventh.
  M3Repository::getInstance()->selectedStartBoosters = Value::map({{"makeIceCream", true}, {"makeSuper", false}});
  recorder->initialize(12, 1, 777, 2, 4, false, -1, &timeline);
  // The first five numbers go in unchanged, followed by three booster flags, the reload flag as 0
  // or 1, and the index, here -1.
  EXPECT_EQ(recorder->record(), "12,1,777,2,4,0,1,0,0,-1");

  timeline.frame = 245;
  // Gives 1,3,5,4,1,245,0: record kind 1, x and y, 4 for RIGHT, 1 for the true flag, then frame
  // and cycle count.
  recorder->swap(3, 5, Direction::RIGHT, true);
  timeline.frame = 610;
  timeline.cycles = 1;
  recorder->swap(2, 2, Direction::TOP, false);
  timeline.frame = 902;
  recorder->boosterStart("wand");
  timeline.frame = 960;
  recorder->boosterActivate(*stone(4, 6));
  timeline.frame = 970;
  // Writes no record of its own; frame 970 is kept for the swipe record, which lists its end frame
  // 990 and then 970.
  recorder->startSwipe();
  timeline.frame = 990;
  timeline.cycles = 2;
  // The stones go in as plain x,y pairs without a count, so the length of the list follows from
  // the three numbers that close the record.
  recorder->swipe(true, *stone(1, 7), {stone(2, 7), stone(3, 7), stone(3, 6)});
  timeline.frame = 999;
  timeline.cycles = 3;
  recorder->removeMoves();

  const std::string expected =
      "12,1,777,2,4,0,1,0,0,-1;1,3,5,4,1,245,0;1,2,2,1,0,610,1;3,1,902,1;4,4,6,960,1;"
      "2,1,1,7,2,7,3,7,3,6,990,970,2;7,999,3";
  EXPECT_EQ(recorder->record(), expected);
  // Handed over whole after the last record.
  EXPECT_EQ(sessionReplay(), expected);
}

TEST_F(ReplayRecorderTest, HeaderFlagsCheatsAndNamesOutsideTheCodeTables) {
  M3Repository::getInstance()->selectedStartBoosters = Value::map({{"makeSuper", true}, {"explodeSquare", true}});
  recorder->initialize(3, 0, -5, 0, 1, true, 2, &timeline);
  EXPECT_EQ(recorder->record(), "3,0,-5,0,1,1,0,1,1,2");

  // A value that is not a map gives three zero flags and no failure.
  M3Repository::getInstance()->selectedStartBoosters = Value();
  recorder->initialize(1, 2, 9, 0, 0, false, -1, &timeline);
  EXPECT_EQ(recorder->record(), "1,2,9,0,0,0,0,0,0,-1");

  timeline.frame = 7;
  recorder->swap(1, 1, Direction::TOP_LEFT, true);
  recorder->boosterStart("hammer");
  recorder->boosterStart("bonusAskedMoves");
  recorder->controlCheat(*stone(0, 4));
  recorder->shiftCheat(*stone(5, 0));
  // No startSwipe came before, so the start frame is 0: the record ends in 7,0,0 for end frame,
  // start frame and cycle count.
  recorder->swipe(false, *stone(2, 3), {stone(2, 3)});
  EXPECT_EQ(recorder->record(),
            "1,2,9,0,0,0,0,0,0,-1;1,1,1,TOP_LEFT,1,7,0;3,hammer,7,0;3,7,7,0;5,0,4,7,0;6,5,0,7,0;2,0,2,3,2,3,7,0,0");
}

// A direction or booster without a digit comes back as its own name, as BOTTOM_RIGHT and makeSuper
// show. The digits are part of the replay text, so renumbering them changes what a recorded swap
// or booster says.
TEST_F(ReplayRecorderTest, CodesOfDirectionsAndBoosters) {
  const std::pair<const Direction*, const char*> directions[] = {
      {Direction::TOP, "1"}, {Direction::BOTTOM, "2"}, {Direction::LEFT, "3"}, {Direction::RIGHT, "4"},
      {Direction::BOTTOM_RIGHT, "BOTTOM_RIGHT"}};
  for (const auto& [direction, code] : directions) EXPECT_EQ(recorder->getDirectionString(direction), code);
  const std::pair<const char*, const char*> boosters[] = {
      {"wand", "1"},      {"move", "2"},        {"paw", "3"},          {"lollipop", "4"},
      {"bonusMoves", "5"}, {"bonus_moves_wand", "6"}, {"bonusAskedMoves", "7"}, {"makeSuper", "makeSuper"}};
  for (const auto& [name, code] : boosters) EXPECT_EQ(recorder->getBoosterString(name), code);
}

TEST_F(ReplayRecorderTest, ANewLevelDropsTheOldTextAndARestartGivesAnEmptyRecorder) {
  recorder->initialize(5, 0, 1, 0, 0, false, -1, &timeline);
  recorder->swap(0, 0, Direction::LEFT, true);
  recorder->initialize(6, 0, 2, 0, 0, false, -1, &timeline);
  EXPECT_EQ(recorder->record(), "6,0,2,0,0,0,0,0,0,-1");

  SingletonManager::getInstance()->destroyAllSingletons();
  // Fetched anew, since the fixture's pointer dates from before the singletons were destroyed.
  ReplayRecorder* after = ReplayRecorder::getInstance();
  EXPECT_EQ(after->record(), "");
  EXPECT_FALSE(after->initialized());
  EXPECT_EQ(after->timeline(), nullptr);
  // A new registry, holding itself and the new recorder.
  EXPECT_EQ(SingletonManager::getInstance()->count(), 2u);
}

TEST_F(ReplayRecorderTest, LogsTheReplayOnlyWhenThereIsOne) {
  LogCapture log;
  recorder->logIfHaveReplay();
  EXPECT_EQ(log.count("Replay:"), 0);
  recorder->initialize(8, 0, 3, 0, 0, false, -1, &timeline);
  recorder->logIfHaveReplay();
  EXPECT_EQ(log.count("Replay:"), 1);
  EXPECT_EQ(log.count("Replay: 8,0,3,0,0,0,0,0,0,-1"), 1);
}

TEST(SessionManagerReplay, KeepsTheReplayInPiecesOfAThousandAndNothingWithoutAManager) {
  auto session = std::make_shared<SessionManager>();
  SessionManager::sendReplayForSessionEnd("ignored");  // no manager installed: nothing happens
  SessionManager::setInstance(session);
  // 2001 characters make two full pieces and a last one of a single character.
  const std::string text = std::string(1000, 'a') + std::string(1000, 'b') + "c";
  SessionManager::sendReplayForSessionEnd(text);
  EXPECT_EQ(session->getEndParam("Replay_1").toString(), std::string(1000, 'a'));
  EXPECT_EQ(session->getEndParam("Replay_2").toString(), std::string(1000, 'b'));
  EXPECT_EQ(session->getEndParam("Replay_3").toString(), "c");
  // A shorter replay has to remove the pieces left from the longer one, or joining them would give
  // "short" followed by the old b's.
  SessionManager::sendReplayForSessionEnd("short");
  EXPECT_EQ(session->getEndParam("Replay_1").toString(), "short");
  EXPECT_FALSE(session->endParams().has("Replay_2"));
  // An empty text leaves no piece at all, rather than an empty first one.
  SessionManager::sendReplayForSessionEnd("");
  EXPECT_FALSE(session->endParams().has("Replay_1"));
  SessionManager::setInstance(nullptr);
}

}  // namespace
