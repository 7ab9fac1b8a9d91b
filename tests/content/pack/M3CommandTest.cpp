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
  // The process id keeps test processes running side by side apart. Within one process the name is
  // the same each time, so two TempDirs must not live at once: the second would empty the first.
  // Whatever an earlier run left under the name is removed first, and the empty locations_zip
  // makes the folder look like a pack without bundles.
  TempDir() : path(fs::temp_directory_path() / ("m3_cli_test_" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path / "locations_zip");
  }
  // Also runs when a failed ASSERT leaves the test early.
  ~TempDir() { fs::remove_all(path); }
  fs::path path;
};

// Bad arguments and files named that cannot be read: 2 (with the usage only
// where the words themselves are wrong); bad content and refused replays: 1.
TEST(M3Command, ExitCodesAndMessages) {
  TempDir scratch;
  const std::string folder = scratch.path.string();
  const std::string absent = (scratch.path / "absent.txt").string();
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;  // a part of the error text; empty: no error text
    // Read only for rows whose code is USAGE, so the rows for OK and FAILED leave it at its
    // default.
    bool usage = true;  // with the usage, when the code is 2
  };
  // The seed rows sit on the edges of the range: 0 is one below it, and 2147483648 is one above
  // the largest signed 32-bit number. The last row names a folder that exists but has no
  // locations_zip inside, so it is bad content (1), while a content folder that cannot be read is
  // a bad argument (2).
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
      {{"board", "99"}, Cli::USAGE, "m3: level 99 is not in the demo pack\n", false},
      {{"board", "100004"}, Cli::USAGE, "level 100004 is not in the demo pack", false},
      {{"play", "999"}, Cli::USAGE, "m3: level 999 is not in the demo pack\n", false},
      {{"play", "abc"}, Cli::USAGE, "m3: LEVEL must be a level number, not 'abc'"},
      {{"play", "-1"}, Cli::USAGE, "m3: LEVEL must be a level number, not '-1'"},
      {{"board", "-3"}, Cli::USAGE, "m3: LEVEL must be a level number, not '-3'"},
      {{"play", "--out", ""}, Cli::USAGE, "m3: --out needs a file name"},
      {{"play", "--out=" + folder + "/new/"}, Cli::USAGE, "ends in '/': it names the replay's file, not a folder"},
      {{"play", "--moves", ""}, Cli::USAGE, "m3: --moves needs auto, hint or a file name"},
      {{"play", "--moves", folder}, Cli::USAGE,
       "m3: cannot read the MOVES file '" + folder + "': it is a folder, not a file\n", false},
      {{"play", "--moves", absent}, Cli::USAGE,
       "m3: cannot read the MOVES file '" + absent + "': No such file or directory\n", false},
      {{"replay", folder}, Cli::USAGE, "m3: cannot read the replay '" + folder + "': it is a folder, not a file\n",
       false},
      {{"replay", absent}, Cli::USAGE, "m3: cannot read the replay '" + absent + "': No such file or directory\n",
       false},
      {{"play", "--frame-time", "0.0005"}, Cli::USAGE, "--frame-time must be a number of seconds from 0.001 to 0.1"},
      {{"play", "--frame-time", "0.2"}, Cli::USAGE, "--frame-time must be a number of seconds from 0.001 to 0.1"},
      {{"--content", "/nonexistent/pack", "levels"}, Cli::USAGE,
       "m3: cannot read the pack folder '/nonexistent/pack': No such file or directory\n", false},
      {{"board", "1", "--content=" + absent}, Cli::USAGE, "cannot read the pack folder '" + absent + "'", false},
      {{"board", "1", "--content", (scratch.path / "locations_zip").string()}, Cli::FAILED, "no demo pack in "},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const Outcome run = m3(c.args);
    EXPECT_EQ(run.code, c.code);
    // The empty text needs its own branch: find("") succeeds in any string, so a run that printed
    // an unwanted error would pass the search below.
    if (c.err.empty())
      EXPECT_EQ(run.err, "");
    else
      EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    // Wrong words show the usage on the error stream.
    EXPECT_EQ(run.err.find("Usage: m3") != std::string::npos, c.code == Cli::USAGE && c.usage);
  }
}

TEST(M3Command, NoCommandPlaysLevelOneWithAutoMovesMoveByMove) {
  // Play without --out writes its replay below XDG_DATA_HOME, so that is pointed at the scratch
  // folder to keep the file out of the user's own data.
  TempDir data;
  ::setenv("XDG_DATA_HOME", data.path.c_str(), 1);
  const Outcome run = m3({"--seed", "3"});
  EXPECT_EQ(run.code, Cli::OK) << run.err;
  EXPECT_TRUE(run.out.starts_with("Level 1 (location 1, normal), 7x7, 4 colours, seed 3\nLegend: ")) << run.out;
  // Level 1 allows 20 moves, so 19 left shows that the board is printed after the first move and
  // not only at the end.
  EXPECT_NE(run.out.find("Moves left: 19  Score: "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Goals: scores "), std::string::npos) << run.out;
  // The board refills from the top: no place of level 1 is ever left without a stone.
  EXPECT_EQ(run.out.find("  _"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\nResult: "), std::string::npos) << run.out;
  // Only the beginning of the file name is compared, because the name goes on after the seed.
  EXPECT_NE(run.out.find("\nReplay: " + (data.path / "m3" / "replays" / "level_1_seed_3_").string()), std::string::npos)
      << run.out;
  // Help names the commands.
  EXPECT_NE(m3({"--help"}).out.find("play [LEVEL]"), std::string::npos);

  // Here the folder is handed over as the default pack and not with --content, so its absence is a
  // failure of the content (1) and not of the arguments (2).
  const Outcome missing = m3({}, "/nonexistent/pack");
  EXPECT_EQ(missing.code, Cli::FAILED);
  EXPECT_EQ(missing.err, "m3: no demo pack in /nonexistent/pack (no locations_zip folder)\n") << missing.err;
  ::unsetenv("XDG_DATA_HOME");
}

TEST(M3Command, LevelsListsNumberLocationKindSizeAndGoals) {
  const Outcome run = m3({"levels"});
  ASSERT_EQ(run.code, Cli::OK) << run.err;
  EXPECT_NE(run.out.find("level  location  kind        size  colours  goals\n"), std::string::npos) << run.out;
  // The row is compared with its padding and line end, so a shifted column or an additional goal
  // fails too.
  EXPECT_NE(run.out.find("    1         1  normal       7x7        4  moves 20, scores 1000\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("    8         1  hard         9x9        6  moves 30, ice 16\n"), std::string::npos);
  EXPECT_NE(run.out.find("   12         2  hard         9x9        6  moves 28, ice 4, stone purple 15\n"),
            std::string::npos);
}

TEST(M3Command, BoardPrintsTheSeededBoardWithLegendAndMoves) {
  const Outcome first = m3({"board", "4", "--seed", "31"});
  ASSERT_EQ(first.code, Cli::OK) << first.err;
  // Options may stand before or after the command; both orders must print the very same text.
  EXPECT_EQ(first.out, m3({"--seed", "31", "board", "4"}).out);
  EXPECT_NE(first.out, m3({"board", "4", "--seed", "32"}).out);
  EXPECT_NE(first.out.find("Level 4 (location 1, normal), 9x9, 5 colours, seed 31\n"), std::string::npos)
      << first.out;
  EXPECT_NE(first.out.find("Goals: moves 25, ice 9\n"), std::string::npos);
  EXPECT_NE(first.out.find("* ice"), std::string::npos);
  EXPECT_NE(first.out.find("Possible moves: "), std::string::npos);
  // This line would announce a match standing ready on the start board, which a built board must
  // not have.
  EXPECT_EQ(first.out.find("A line already stands"), std::string::npos);

  // Without a seed one is drawn and shown.
  const Outcome drawn = m3({"board", "3"});
  ASSERT_EQ(drawn.code, Cli::OK);
  // Only the presence of a seed is checked, since its value changes from run to run.
  EXPECT_NE(drawn.out.find(", seed "), std::string::npos);

  // Holes and blockers are marked.
  const Outcome maze = m3({"board", "12", "--seed", "2"});
  // One board of level 12 shows all these marks at once; the seed is fixed so that the board stays
  // the same.
  ASSERT_EQ(maze.code, Cli::OK);
  for (const char* part : {"= plate", "& swirl", ". no cell", "% in a net", "* ice"})
    EXPECT_NE(maze.out.find(part), std::string::npos) << part << "\n" << maze.out;
}

TEST(M3Command, ABrokenPackLevelFailsWithItsReasonAndNothingElseBreaks) {
  TempDir pack;
  // The bundle is well formed and holds a level, but its check value is made with another salt, so
  // reading it must stop at the hash and not at the XML.
  LevelBundleWriter wrongSalt("not the salt the game reads ok");
  wrongSalt.addLevel(1, 0, "<level/>");
  ASSERT_TRUE(wrongSalt.save((pack.path / "locations_zip" / "location_1.zip").string()));
  LevelBundleWriter broken{std::string(LevelsManager::DEFAULT_LEVEL_SALT)};
  // The salt is right this time, so the check passes and the cut-off XML itself makes the load
  // fail.
  broken.addLevel(2, 0, "<level><schema>");
  // addEntry stores the text as given, without the check value addLevel would add, so this level
  // fails at the hash like level 1.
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
  // Only the prefix is fixed, as the rest is the reason given for the broken XML.
  EXPECT_TRUE(run.err.starts_with("m3: level 2: ")) << run.err;
  run = m3({"board", "3"}, dir);
  EXPECT_EQ(run.code, Cli::FAILED);
  EXPECT_EQ(run.err, "m3: level 3: Level hash mistmatch!\n");

  // The listing must go on past a level it cannot read: level 1 is the first to fail, yet level 3
  // still gets its row. The exit code reports the failure at the end.
  run = m3({"levels"}, dir);
  EXPECT_EQ(run.code, Cli::FAILED);
  EXPECT_NE(run.out.find("    1         1  unreadable\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("    3         2  unreadable\n"), std::string::npos) << run.out;
}

// The program itself, as scripts run it.
TEST(M3Command, TheProgramAnswersTheSameExitCodes) {
  // The programs started below inherit the environment, so the replay of the quiet play lands in
  // this folder.
  TempDir data;
  ::setenv("XDG_DATA_HOME", data.path.c_str(), 1);
  auto status = [](const std::string& args) {
    const int raw = std::system((std::string(M3_TEST_M3) + " " + args + " >/dev/null 2>&1").c_str());
    // std::system returns a wait status, not the exit code, so it has to be unpacked. A shell that
    // did not exit normally gives -1, which matches none of the expected codes.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  EXPECT_EQ(status(""), 0);
  EXPECT_EQ(status("--version"), 0);
  EXPECT_EQ(status("board 1 --seed 9"), 0);
  EXPECT_EQ(status("--frobnicate"), 2);
  EXPECT_EQ(status("board 99"), 2);
  EXPECT_EQ(status("play 2 --seed 4 --quiet"), 0);
  EXPECT_EQ(status("play 2 --seed 0"), 2);
  EXPECT_EQ(status("replay /nonexistent/replay.txt"), 2);
  ::unsetenv("XDG_DATA_HOME");
}

// Relative paths name what they name from the folder m3 runs in.
TEST(M3Command, RelativePathsAreTakenFromTheCurrentFolder) {
  TempDir scratch;
  fs::create_directories(scratch.path / "work" / "sub");
  // The link gives the real pack a name relative to the work folder, for the rows that use
  // --content pack.
  fs::create_directory_symlink(M3_TEST_CONTENT_DIR, scratch.path / "work" / "pack");
  std::ofstream(scratch.path / "work" / "sub" / "moves.txt") << "0 0 up\n";
  auto status = [&](const std::string& args) {
    // The cd happens in the child shell, so the folder of the test process stays as it is for
    // later tests. The program's own path must be absolute to be found after it.
    const std::string line = "cd '" + (scratch.path / "work").string() + "' && " + M3_TEST_M3 + " " + args;
    const int raw = std::system((line + " >/dev/null 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  struct Case {
    std::string args;
    int code;
    std::string made;  // a file the command leaves, relative to the folder
  };
  // The order matters: the second row replays the file the first one writes. The last row asks for
  // r.txt in the work folder itself, while the file lies in sub, so it must not be found.
  const std::vector<Case> cases{
      {"play 2 --seed 4 --quiet --out sub/r.txt", 0, "sub/r.txt"},
      {"replay sub/r.txt --quiet", 0, ""},
      {"--content pack play 2 --seed 4 --quiet --out ./sub/again.txt", 0, "sub/again.txt"},
      {"--content pack levels", 0, ""},
      // The moves are read (the one move is refused, then they run out).
      {"play 1 --seed 3 --moves sub/moves.txt --out sub/m.txt", 1, ""},
      {"replay r.txt", 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(status(c.args), c.code);
    if (!c.made.empty()) {
      EXPECT_TRUE(fs::is_regular_file(scratch.path / "work" / c.made));
    }
  }
  // The play that ran out of moves failed, and a failed play must leave no replay behind.
  EXPECT_FALSE(fs::exists(scratch.path / "work" / "sub" / "m.txt"));
}

TEST(M3Command, WithoutXdgDataHomeAndHomeAPlayAsksForOut) {
  TempDir scratch;
  const char* home = std::getenv("HOME");
  // Copied at once, because the pointer from getenv may not survive the changes to the environment
  // below. Afterwards home only tells whether the variable was set.
  const std::string saved = home ? home : "";
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("HOME");
  EXPECT_EQ(Cli::defaultReplayDir(), "");
  // Both plays run while neither variable is set, so --out is the only difference between the
  // refused one and the accepted one.
  const Outcome refused = m3({"play", "2", "--seed", "4", "--quiet"});
  const Outcome given = m3({"play", "2", "--seed", "4", "--quiet", "--out", (scratch.path / "r.txt").string()});
  // A relative HOME would put replays wherever m3 runs, too.
  ::setenv("HOME", "relative/home", 1);
  EXPECT_EQ(Cli::defaultReplayDir(), "");
  if (home) ::setenv("HOME", saved.c_str(), 1);
  EXPECT_EQ(refused.code, Cli::USAGE);
  EXPECT_EQ(refused.err,
            "m3: no folder for replays: neither XDG_DATA_HOME nor HOME is set to an absolute path; give --out FILE\n");
  // Nothing was printed, so the refusal comes before the play shows its board and not after a game
  // whose replay cannot be saved.
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(given.code, Cli::OK) << given.err;
  EXPECT_TRUE(fs::is_regular_file(scratch.path / "r.txt"));
}

// Moves planned on `board` hold in `play`: the same start board.
TEST(M3Command, BoardPrintsTheBoardPlayStartsOn) {
  TempDir scratch;
  const std::string moves = (scratch.path / "moves.txt").string();
  // The move need not be a good one: the start board is printed before it is tried, and the exit
  // code of the play is not checked.
  std::ofstream(moves) << "0 0 up\n";
  const Outcome levels = m3({"levels"});
  std::istringstream rows(levels.out);
  int checked = 0;
  for (std::string row; std::getline(rows, row);) {
    std::istringstream words(row);
    int level = 0;
    // Only the rows of levels begin with a number, so the heading and other text are skipped here.
    if (!(words >> level)) continue;
    for (int seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
      const Outcome board = m3({"board", std::to_string(level), "--seed", std::to_string(seed)});
      ASSERT_EQ(board.code, Cli::OK) << board.err;
      // One move from a file is enough to show the start.
      const Outcome play = m3({"play", std::to_string(level), "--seed", std::to_string(seed), "--moves", moves,
                               "--out", (scratch.path / "r.txt").string()});
      const std::size_t start = play.out.find("\nStart:");
      // Asserted because the position is where the search for the grid begins in the next
      // comparison.
      ASSERT_NE(start, std::string::npos) << play.out << play.err;
      EXPECT_EQ(m3test::boardGrid(board.out), m3test::boardGrid(play.out, start));
      // Two empty grids would be equal, so the comparison above only counts if a grid was found.
      EXPECT_FALSE(m3test::boardGrid(board.out).empty());
      ++checked;
    }
  }
  // Five seeds for at least 60 levels make 300 boards. A listing that lost its rows would leave
  // the loop idle and fail here.
  EXPECT_GE(checked, 5 * 60);
}

}  // namespace
