// m3's command line: exit codes, messages and what the commands print.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/m3/Cli.h"
#include "content/pack/RunM3.h"
#include "vantrel/location/LevelBundleWriter.h"
#include "vantrel/location/LevelsManager.h"

namespace {

namespace fs = std::filesystem;
using m3::Cli;
using m3test::m3;
using m3test::Outcome;
using vantrel::location::LevelBundleWriter;
using vantrel::location::LevelsManager;

// A scratch folder removed at the end of the test.
struct TempDir {
  TempDir() : path(fs::temp_directory_path() / ("m3_cli_test_" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path / "locations_zip");
  }
  ~TempDir() { fs::remove_all(path); }
  fs::path path;
};

TEST(M3Command, ExitCodesAndMessages) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;  // a part of the error text; empty: no error text
  };
  const std::vector<Case> cases{
      {{"--help"}, Cli::OK, ""},
      {{"board", "3", "-h"}, Cli::OK, ""},
      {{"--version"}, Cli::OK, ""},
      {{"levels"}, Cli::OK, ""},
      {{"board", "1", "--seed", "5"}, Cli::OK, ""},
      {{"board", "--seed=5", "1"}, Cli::OK, ""},
      {{"--bogus"}, Cli::USAGE, "unknown option '--bogus'"},
      {{"board", "1", "-x"}, Cli::USAGE, "unknown option '-x'"},
      {{"frob"}, Cli::USAGE, "unknown command 'frob'"},
      {{"levels", "extra"}, Cli::USAGE, "levels takes no arguments"},
      {{"levels", "--seed", "3"}, Cli::USAGE, "--seed belongs to the board and play commands"},
      {{"play", "--help"}, Cli::OK, ""},
      {{"replay", "-h"}, Cli::OK, ""},
      {{"board", "1", "--moves", "auto"}, Cli::USAGE, "--moves belongs to the play command"},
      {{"levels", "--quiet"}, Cli::USAGE, "--quiet belongs to the play and replay commands"},
      {{"play", "1", "2"}, Cli::USAGE, "play takes at most one LEVEL number"},
      {{"replay"}, Cli::USAGE, "replay takes one FILE"},
      {{"board"}, Cli::USAGE, "board takes one LEVEL number"},
      {{"board", "1", "2"}, Cli::USAGE, "board takes one LEVEL number"},
      {{"board", "abc"}, Cli::USAGE, "LEVEL must be a level number, not 'abc'"},
      {{"board", "0"}, Cli::USAGE, "LEVEL must be a level number"},
      {{"board", "1", "--seed"}, Cli::USAGE, "option '--seed' needs a value"},
      {{"board", "1", "--seed", "0"}, Cli::USAGE, "--seed must be a number from 1 to 2147483647, not '0'"},
      {{"board", "1", "--seed", "2147483648"}, Cli::USAGE, "--seed must be a number"},
      {{"board", "1", "--seed", "-4"}, Cli::USAGE, "--seed must be a number"},
      {{"board", "99"}, Cli::FAILED, "m3: level 99 is not in the demo pack\n"},
      {{"board", "100001"}, Cli::FAILED, "level 100001 is not in the demo pack"},
      {{"--content", "/nonexistent/pack", "levels"}, Cli::FAILED, "no demo pack in /nonexistent/pack"},
      {{"board", "1", "--content=/nonexistent/pack"}, Cli::FAILED, "no demo pack in /nonexistent/pack"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const Outcome run = m3(c.args);
    EXPECT_EQ(run.code, c.code);
    if (c.err.empty())
      EXPECT_EQ(run.err, "");
    else
      EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    // Usage errors show the usage on the error stream.
    EXPECT_EQ(run.err.find("Usage: m3") != std::string::npos, c.code == Cli::USAGE);
  }
}

TEST(M3Command, NoCommandPlaysLevelOneWithAutoMovesMoveByMove) {
  TempDir data;
  ::setenv("XDG_DATA_HOME", data.path.c_str(), 1);
  const Outcome run = m3({"--seed", "3"});
  EXPECT_EQ(run.code, Cli::OK) << run.err;
  EXPECT_TRUE(run.out.starts_with("Level 1 (location 1, normal), 7x7, 4 colours, seed 3\nLegend: ")) << run.out;
  EXPECT_NE(run.out.find("Moves left: 19  Score: "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Goals: scores "), std::string::npos) << run.out;
  // The board refills from the top: no place of level 1 is ever left without a stone.
  EXPECT_EQ(run.out.find("  _"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\nResult: "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\nReplay: " + (data.path / "m3" / "replays" / "level_1_seed_3_").string()), std::string::npos)
      << run.out;
  // Help names the commands.
  EXPECT_NE(m3({"--help"}).out.find("play [LEVEL]"), std::string::npos);

  const Outcome missing = m3({}, "/nonexistent/pack");
  EXPECT_EQ(missing.code, Cli::FAILED);
  EXPECT_EQ(missing.err, "m3: no demo pack in /nonexistent/pack (no locations_zip folder)\n") << missing.err;
  ::unsetenv("XDG_DATA_HOME");
}

TEST(M3Command, LevelsListsNumberLocationKindSizeAndGoals) {
  const Outcome run = m3({"levels"});
  ASSERT_EQ(run.code, Cli::OK) << run.err;
  EXPECT_NE(run.out.find("level  location  kind        size  colours  goals\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("    1         1  normal       7x7        4  moves 20, scores 1000\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("    8         1  hard         9x9        6  moves 30, ice 16\n"), std::string::npos);
  EXPECT_NE(run.out.find("   12         2  hard         9x9        6  moves 28, ice 4, stone purple 15\n"),
            std::string::npos);
}

TEST(M3Command, BoardPrintsTheSeededBoardWithLegendAndMoves) {
  const Outcome first = m3({"board", "4", "--seed", "31"});
  ASSERT_EQ(first.code, Cli::OK) << first.err;
  EXPECT_EQ(first.out, m3({"--seed", "31", "board", "4"}).out);
  EXPECT_NE(first.out, m3({"board", "4", "--seed", "32"}).out);
  EXPECT_NE(first.out.find("Level 4 (location 1, normal), 9x9, 5 colours, seed 31\n"), std::string::npos)
      << first.out;
  EXPECT_NE(first.out.find("Goals: moves 25, ice 9\n"), std::string::npos);
  EXPECT_NE(first.out.find("* ice"), std::string::npos);
  EXPECT_NE(first.out.find("Possible moves: "), std::string::npos);
  EXPECT_EQ(first.out.find("A line already stands"), std::string::npos);

  // Without a seed one is drawn and shown.
  const Outcome drawn = m3({"board", "3"});
  ASSERT_EQ(drawn.code, Cli::OK);
  EXPECT_NE(drawn.out.find(", seed "), std::string::npos);

  // Holes and blockers are marked.
  const Outcome maze = m3({"board", "12", "--seed", "2"});
  ASSERT_EQ(maze.code, Cli::OK);
  for (const char* part : {"= plate", "& swirl", ". no cell", "% in a net", "* ice"})
    EXPECT_NE(maze.out.find(part), std::string::npos) << part << "\n" << maze.out;
}

TEST(M3Command, ABrokenPackLevelFailsWithItsReasonAndNothingElseBreaks) {
  TempDir pack;
  LevelBundleWriter wrongSalt("not the salt the game reads ok");
  wrongSalt.addLevel(1, 0, "<level/>");
  ASSERT_TRUE(wrongSalt.save((pack.path / "locations_zip" / "location_1.zip").string()));
  LevelBundleWriter broken{std::string(LevelsManager::DEFAULT_LEVEL_SALT)};
  broken.addLevel(2, 0, "<level><schema>");
  broken.addEntry("level_3_ab0.xml", "short");
  ASSERT_TRUE(broken.save((pack.path / "locations_zip" / "location_2.zip").string()));
  // Not a zip: an empty bundle.
  std::ofstream(pack.path / "locations_zip" / "location_3.zip") << "garbage";

  const std::string dir = pack.path.string();
  Outcome run = m3({"board", "1"}, dir);
  EXPECT_EQ(run.code, Cli::FAILED);
  EXPECT_EQ(run.err, "m3: level 1: Level hash mistmatch!\n");
  run = m3({"board", "2"}, dir);
  EXPECT_EQ(run.code, Cli::FAILED);
  EXPECT_TRUE(run.err.starts_with("m3: level 2: ")) << run.err;
  run = m3({"board", "3"}, dir);
  EXPECT_EQ(run.code, Cli::FAILED);
  EXPECT_EQ(run.err, "m3: level 3: Level hash mistmatch!\n");

  run = m3({"levels"}, dir);
  EXPECT_EQ(run.code, Cli::FAILED);
  EXPECT_NE(run.out.find("    1         1  unreadable\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("    3         2  unreadable\n"), std::string::npos) << run.out;
}

// The program itself, as scripts run it.
TEST(M3Command, TheProgramAnswersTheSameExitCodes) {
  TempDir data;
  ::setenv("XDG_DATA_HOME", data.path.c_str(), 1);
  auto status = [](const std::string& args) {
    const int raw = std::system((std::string(M3_TEST_M3) + " " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  EXPECT_EQ(status(""), 0);
  EXPECT_EQ(status("--version"), 0);
  EXPECT_EQ(status("board 1 --seed 9"), 0);
  EXPECT_EQ(status("--frobnicate"), 2);
  EXPECT_EQ(status("board 99"), 1);
  EXPECT_EQ(status("play 2 --seed 4 --quiet"), 0);
  EXPECT_EQ(status("play 2 --seed 0"), 2);
  EXPECT_EQ(status("replay /nonexistent/replay.txt"), 1);
  ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
