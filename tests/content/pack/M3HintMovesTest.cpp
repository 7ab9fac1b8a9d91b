// m3 play --moves hint: the hint analysis picks the player's moves on the
// display clock; the same level and seed play the same game whatever the
// length of the display frames, and the replay plays it back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/m3/Cli.h"
#include "content/pack/RunM3.h"

namespace {

namespace fs = std::filesystem;
using m3::Cli;
using m3test::boardHashes;
using m3test::m3;
using m3test::Outcome;

// Plays level 2 with seed 5 once as the reference, then again under three frame settings, and
// compares result lines and board hashes. The reference recording is replayed last and must give
// the same result line. A second test covers refused frame options and what the help shows of
// them.
TEST(M3HintMoves, TheSameSeedPlaysTheSameGameWhateverTheFrameLengths) {
  const fs::path dir = fs::temp_directory_path() / ("m3_hint_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string replay = (dir / "hint.txt").string();
  const Outcome first = m3({"play", "2", "--seed", "5", "--moves", "hint", "--out", replay});
  ASSERT_EQ(first.code, Cli::OK) << first.err;
  // Guards the comparisons below, where two missing result lines would count as equal.
  ASSERT_NE(m3test::resultLine(first.out), "");
  const auto boards = boardHashes(first.out);
  ASSERT_GT(boards.size(), 2u);
  // The moves are named as the hint's.
  EXPECT_NE(first.out.find(" (hint)\n"), std::string::npos) << first.out;
  EXPECT_EQ(first.out.find(" (auto player)\n"), std::string::npos) << first.out;
  struct Case {
    std::vector<std::string> frames;
  };
  // The empty case repeats the default frames, so it checks plain repeatability before the frame
  // length changes.
  for (const Case& c : std::vector<Case>{{{}}, {{"--frame-time", "0.0333333"}}, {{"--frame-times", "0.01,0.04,0.0166,0.025"}}}) {
    // Each round writes again.txt, which keeps the reference recording intact for the replay at
    // the end.
    std::vector<std::string> args{"play", "2", "--seed", "5", "--moves", "hint", "--out", (dir / "again.txt").string()};
    args.insert(args.end(), c.frames.begin(), c.frames.end());
    const Outcome again = m3(args);
    ASSERT_EQ(again.code, Cli::OK) << again.err;
    EXPECT_EQ(m3test::resultLine(again.out), m3test::resultLine(first.out)) << ::testing::PrintToString(c.frames);
    EXPECT_EQ(boardHashes(again.out), boards) << ::testing::PrintToString(c.frames);
  }
  const Outcome replayed = m3({"replay", replay, "--quiet"});
  EXPECT_EQ(replayed.code, Cli::OK) << replayed.err;
  EXPECT_EQ(m3test::resultLine(replayed.out), m3test::resultLine(first.out));
  fs::remove_all(dir);
}

TEST(M3HintMoves, FrameLengthsOutsideTheRangeAreRefused) {
  // Covers zero, too long a frame, a word, an empty item in the list, and a command that does not
  // take the option.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"play", "--frame-time", "0"}, {"play", "--frame-time", "2"}, {"play", "--frame-time", "fast"},
           {"play", "--frame-times", "0.01,,0.02"}, {"board", "1", "--frame-time", "0.02"}}) {
    const Outcome run = m3(args);
    EXPECT_EQ(run.code, Cli::USAGE) << ::testing::PrintToString(args);
  }
  const Outcome help = m3({"play", "--help"});
  EXPECT_NE(help.out.find("--moves hint"), std::string::npos);
  EXPECT_NE(help.out.find("--frame-time S"), std::string::npos);
  // The plural option works but is left out of the help. The check above cannot match it, since it
  // asks for a space after "--frame-time".
  EXPECT_EQ(help.out.find("--frame-times"), std::string::npos);
}

}  // namespace
