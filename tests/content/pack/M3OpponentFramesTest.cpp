// The computer opponent analyses its moves on the board copy, paced by the
// display clock and the level's timeline: a boss-AI level with a given seed
// plays the same game run after run and whatever the length of the display
// frames, and each recording replays to the same result.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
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

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(M3Opponent, BossAILevelsPlayTheSameGameWhateverTheFrameLengths) {
  const fs::path dir = fs::temp_directory_path() / ("m3_opponent_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::vector<std::vector<std::string>> frames{
      {}, {"--frame-time", "0.0333333"}, {"--frame-times", "0.01,0.04,0.0166,0.025"}};
  for (const char* level : {"41", "42", "43", "44"}) {
    SCOPED_TRACE(std::string("level ") + level);
    const std::string first = (dir / "first.txt").string();
    const Outcome base = m3({"play", level, "--seed", "2", "--out", first});
    ASSERT_EQ(base.code, Cli::OK) << base.err;
    const auto boards = boardHashes(base.out);
    ASSERT_GT(boards.size(), 2u);
    for (std::size_t n = 0; n < frames.size(); ++n) {
      const std::string again = (dir / ("again" + std::to_string(n) + ".txt")).string();
      std::vector<std::string> args{"play", level, "--seed", "2", "--out", again};
      args.insert(args.end(), frames[n].begin(), frames[n].end());
      const Outcome run = m3(args);
      ASSERT_EQ(run.code, Cli::OK) << run.err;
      EXPECT_EQ(m3test::resultLine(run.out), m3test::resultLine(base.out)) << testing::PrintToString(frames[n]);
      EXPECT_EQ(boardHashes(run.out), boards) << testing::PrintToString(frames[n]);
      // The default frames again: the same recording, record for record.
      if (frames[n].empty()) {
        EXPECT_EQ(readFile(again), readFile(first));
      }
      std::vector<std::string> replay{"replay", again, "--quiet"};
      replay.insert(replay.end(), frames[n].begin(), frames[n].end());
      const Outcome replayed = m3(replay);
      EXPECT_EQ(replayed.code, Cli::OK) << replayed.err << testing::PrintToString(frames[n]);
      EXPECT_EQ(m3test::resultLine(replayed.out), m3test::resultLine(base.out)) << testing::PrintToString(frames[n]);
    }
  }
  fs::remove_all(dir);
}

}  // namespace
