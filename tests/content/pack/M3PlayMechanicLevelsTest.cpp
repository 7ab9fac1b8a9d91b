// m3 play and m3 replay on the demo levels of the board mechanics: each level
// plays to its end, plays the same game again with the same seed, and its
// replay reaches the same boards and result.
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
using m3test::resultLine;

struct Case {
  int level;
  int seed;
};

class M3PlayMechanicLevels : public testing::TestWithParam<Case> {};

TEST_P(M3PlayMechanicLevels, PlaysToItsEndAndReplaysTheSame) {
  const auto [level, seed] = GetParam();
  const fs::path folder = fs::temp_directory_path() /
                          ("m3_play_level_" + std::to_string(level) + "_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string file = (folder / "replay.txt").string();
  const std::vector<std::string> args{"play", std::to_string(level), "--seed", std::to_string(seed), "--out", file};
  const Outcome play = m3(args);
  ASSERT_EQ(play.code, Cli::OK) << play.err;
  EXPECT_EQ(play.err, "");
  const std::string result = resultLine(play.out);
  EXPECT_TRUE(result.starts_with("Result: won, ") || result.starts_with("Result: lost, ")) << play.out;
  const std::vector<std::size_t> played = boardHashes(play.out);
  ASSERT_GE(played.size(), 2u);

  const Outcome again = m3({"replay", file});
  ASSERT_EQ(again.code, Cli::OK) << again.err;
  EXPECT_EQ(resultLine(again.out), result);
  // The replay shows no start board.
  EXPECT_EQ(boardHashes(again.out), std::vector<std::size_t>(played.begin() + 1, played.end()));

  const Outcome twice = m3(args);
  ASSERT_EQ(twice.code, Cli::OK) << twice.err;
  EXPECT_EQ(boardHashes(twice.out), played);
  fs::remove_all(folder);
}

std::vector<Case> levels(int first, int last, int seedFactor) {
  std::vector<Case> out;
  for (int level = first; level <= last; ++level) out.push_back({level, level * seedFactor});
  return out;
}

std::string nameOf(const testing::TestParamInfo<Case>& info) { return "Level" + std::to_string(info.param.level); }

// Flowers, ghosts, glass and horns.
INSTANTIATE_TEST_SUITE_P(Location4, M3PlayMechanicLevels, testing::ValuesIn(levels(21, 28, 3)), nameOf);
// Ink, inkwells, sand and water.
INSTANTIATE_TEST_SUITE_P(Location7, M3PlayMechanicLevels, testing::ValuesIn(levels(45, 52, 5)), nameOf);
// Mirrors, climbers, craft and trigger stones.
INSTANTIATE_TEST_SUITE_P(Location8, M3PlayMechanicLevels, testing::ValuesIn(levels(53, 60, 3)), nameOf);

}  // namespace
