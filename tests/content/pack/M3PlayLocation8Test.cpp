// m3 play and m3 replay on the mirror, climber, craft and trigger levels of
// location 8: each plays to its end and replays to the same boards and result.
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

// Plays levels 53 to 60, each with three times its number as the seed, and replays each recording.
// The result line is cut from the output by the helper here and compared along with the board
// hashes.
std::string resultLine(const std::string& out) {
  const std::size_t at = out.rfind("\nResult: ");
  // Skips the newline that was matched and stops before the next one; if none follows, the length
  // wraps to a huge value and substr keeps the rest.
  return at == std::string::npos ? "" : out.substr(at + 1, out.find('\n', at + 1) - at - 1);
}

TEST(M3PlayLocation8, EveryLevelPlaysToItsEndAndReplaysTheSame) {
  const fs::path folder = fs::temp_directory_path() / ("m3_play_location8_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  for (int level = 53; level <= 60; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const std::string file = (folder / ("r" + std::to_string(level))).string();
    const Outcome play = m3({"play", std::to_string(level), "--seed", std::to_string(level * 3), "--out", file});
    ASSERT_EQ(play.code, Cli::OK) << play.err;
    EXPECT_EQ(play.err, "");
    const std::string result = resultLine(play.out);
    EXPECT_TRUE(result.starts_with("Result: won, ") || result.starts_with("Result: lost, ")) << play.out;
    const std::vector<std::size_t> played = boardHashes(play.out);
    // Two boards mean a start board and at least one move, and keep begin() + 1 below valid.
    ASSERT_GE(played.size(), 2u);
    const Outcome again = m3({"replay", file});
    ASSERT_EQ(again.code, Cli::OK) << again.err;
    EXPECT_EQ(resultLine(again.out), result);
    EXPECT_EQ(boardHashes(again.out), std::vector<std::size_t>(played.begin() + 1, played.end()));
  }
  fs::remove_all(folder);
}

}  // namespace
