// m3 play and m3 replay on the demo pack: every level played and replayed
// to the same boards and result, replays byte for byte the same, and bad
// input refused with its exit code and a message, never a partial file.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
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

struct Scratch : m3test::Scratch {
  Scratch() : m3test::Scratch("m3_play_test") {}
};

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The line that starts with `prefix`, without its end.
std::string line(const std::string& out, const std::string& prefix) {
  const std::string text = "\n" + out;
  const std::size_t at = text.rfind("\n" + prefix);
  if (at == std::string::npos) return "";
  return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(M3Play, EveryDemoLevelPlaysToItsEndAndReplaysToTheSameBoardsAndResult) {
  Scratch scratch;
  int won = 0;
  // One seed a level, a second on the short first levels: the group stays fast under the sanitizers.
  for (int level = 1; level <= 12; ++level) {
    for (int seed : level <= 3 ? std::vector<int>{level + 2, 50 + level} : std::vector<int>{level + 2}) {
      SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
      const std::string file = (scratch.path / ("r" + std::to_string(level) + "_" + std::to_string(seed))).string();
      const Outcome play = m3({"play", std::to_string(level), "--seed", std::to_string(seed), "--out", file});
      ASSERT_EQ(play.code, Cli::OK) << play.err;
      EXPECT_EQ(play.err, "");
      const std::string result = line(play.out, "Result: ");
      ASSERT_TRUE(result.starts_with("Result: won, ") || result.starts_with("Result: lost, ")) << play.out;
      won += result.starts_with("Result: won") ? 1 : 0;
      EXPECT_EQ(line(play.out, "Replay: "), "Replay: " + file);
      const std::vector<std::size_t> played = boardHashes(play.out);
      ASSERT_GE(played.size(), 2u) << "the start board and one per move";

      const Outcome again = m3({"replay", file});
      ASSERT_EQ(again.code, Cli::OK) << again.err;
      EXPECT_EQ(line(again.out, "Result: "), result);
      // The replay shows the boards after the moves, not the start board.
      EXPECT_EQ(boardHashes(again.out), std::vector<std::size_t>(played.begin() + 1, played.end()));
    }
  }
  EXPECT_GE(won, 4) << "the auto player wins some levels";
}

// Level 1, seed 41: its 12th move swaps an ice cream into a bonus; what that
// swap sets off without a delay must run in the same order when replayed.
TEST(M3Play, Level1Seed41ReplaysTheSame) {
  Scratch scratch;
  const std::string file = (scratch.path / "r.txt").string();
  const Outcome play = m3({"play", "1", "--seed", "41", "--quiet", "--out", file});
  ASSERT_EQ(play.code, Cli::OK) << play.err;
  const Outcome again = m3({"replay", file, "--quiet"});
  EXPECT_EQ(again.code, Cli::OK) << again.err;
  // The result alone: a replay writes no replay of its own.
  EXPECT_EQ(again.out, firstLine(play.out) + "\n");
}

// Libraries opened on first use stay unloaded by a headless game and its
// replay (each test runs in a process of its own).
TEST(M3Play, AHeadlessGameLoadsNoneOfTheLibrariesOpenedOnFirstUse) {
  Scratch scratch;
  const std::string file = (scratch.path / "r.txt").string();
  ASSERT_EQ(m3({"play", "4", "--seed", "7", "--quiet", "--out", file}).code, Cli::OK);
  ASSERT_EQ(m3({"replay", file, "--quiet"}).code, Cli::OK);
  for (const char* library : {"libcurl.so.4", "libSDL2-2.0.so.0", "libmpg123.so.0", "libfreetype.so.6"}) {
    void* loaded = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    EXPECT_EQ(loaded, nullptr) << library;
    if (loaded) dlclose(loaded);
  }
}

TEST(M3Play, TheSameLevelAndSeedWriteTheSameReplayByteForByte) {
  Scratch scratch;
  for (int level : {4, 10}) {
    const fs::path a = scratch.path / "a.txt";
    const fs::path b = scratch.path / "b.txt";
    ASSERT_EQ(m3({"play", std::to_string(level), "--seed", "21", "--quiet", "--out", a.string()}).code, Cli::OK);
    const Outcome second = m3({"play", std::to_string(level), "--seed", "21", "--quiet", "--out", b.string()});
    ASSERT_EQ(second.code, Cli::OK);
    EXPECT_EQ(read(a), read(b));
    EXPECT_FALSE(read(a).empty());
    // Quiet: the two lines only.
    EXPECT_EQ(std::count(second.out.begin(), second.out.end(), '\n'), 2) << second.out;
    EXPECT_NE(read(a), read([&] {
                m3({"play", std::to_string(level), "--seed", "22", "--quiet", "--out", b.string()});
                return b;
              }()));
  }
}

TEST(M3Play, TheDefaultReplayFolderIsCreatedAndNamedByLevelSeedAndTime) {
  Scratch scratch;
  ::setenv("XDG_DATA_HOME", (scratch.path / "data").c_str(), 1);
  const Outcome run = m3({"play", "2", "--seed", "5", "--quiet"});
  ::unsetenv("XDG_DATA_HOME");
  ASSERT_EQ(run.code, Cli::OK) << run.err;
  const std::string path = line(run.out, "Replay: ").substr(8);
  EXPECT_TRUE(path.starts_with((scratch.path / "data" / "m3" / "replays" / "level_2_seed_5_").string())) << path;
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_EQ(m3({"replay", path, "--quiet"}).out.substr(0, run.out.find('\n')), firstLine(run.out));

  // Without $XDG_DATA_HOME: under the home folder.
  const char* home = std::getenv("HOME");
  const std::string saved = home ? home : "";
  ::setenv("HOME", scratch.path.c_str(), 1);
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Cli::defaultReplayDir(), (scratch.path / ".local" / "share" / "m3" / "replays").string());
  ::setenv("HOME", saved.c_str(), 1);
}

TEST(M3Play, BadInputGetsItsExitCodeAndAMessageAndLeavesNoPartialReplay) {
  Scratch scratch;
  const std::string good = (scratch.path / "good.txt").string();
  ASSERT_EQ(m3({"play", "3", "--seed", "9", "--quiet", "--out", good}).code, Cli::OK);
  std::string text = read(good);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  std::string digits = text;
  // A move's column changed: the record still reads, the game differs.
  const std::size_t record = digits.find(";1,");
  ASSERT_NE(record, std::string::npos) << text;
  digits[record + 3] = digits[record + 3] == '0' ? '1' : '0';
  std::string otherLevel = text;
  otherLevel.replace(0, otherLevel.find(','), "99");

  const std::string out = (scratch.path / "out.txt").string();
  const std::string blocked = scratch.file("file", "a file, not a folder");
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string first;  // the first line of the error stream, or its start
  };
  const std::vector<Case> cases{
      {{"play", "1", "--seed", "0"}, Cli::USAGE, "m3: --seed must be a number from 1 to 2147483647, not '0'"},
      {{"play", "1", "--seed", "4294967297"}, Cli::USAGE, "m3: --seed must be a number from 1 to 2147483647"},
      {{"play", "x"}, Cli::USAGE, "m3: LEVEL must be a level number, not 'x'"},
      {{"play", "99", "--seed", "1", "--out", out}, Cli::USAGE, "m3: level 99 is not in the demo pack"},
      {{"play", "1", "--moves", scratch.file("empty", ""), "--out", out}, Cli::USAGE,
       "m3: the MOVES file '" + (scratch.path / "empty").string() + "' holds no move"},
      {{"play", "1", "--moves", scratch.file("comments", "# nothing\n\n"), "--out", out}, Cli::USAGE,
       "m3: the MOVES file '" + (scratch.path / "comments").string() + "' holds no move"},
      {{"play", "1", "--moves", (scratch.path / "absent").string()}, Cli::USAGE, "m3: cannot read the MOVES file"},
      {{"play", "1", "--moves", scratch.file("off", "2 3 up\n7 0 right\n"), "--out", out}, Cli::USAGE,
       "m3: MOVES line 2: column 7, row 0 is off the 7x7 board"},
      {{"play", "1", "--moves", scratch.file("words", "2 3 sideways\n"), "--out", out}, Cli::USAGE,
       "m3: MOVES line 1: 'sideways' is no direction (up, down, left or right)"},
      {{"play", "1", "--moves", scratch.file("short", "2 3\n"), "--out", out}, Cli::USAGE,
       "m3: MOVES line 1: a move is COLUMN ROW DIRECTION (up, down, left or right)"},
      {{"replay", scratch.file("truncated", text.substr(0, text.size() * 2 / 3))}, Cli::FAILED,
       "m3: the replay '" + (scratch.path / "truncated").string() + "' is refused: "},
      {{"replay", scratch.file("header", text.substr(0, 5))}, Cli::FAILED,
       "m3: the replay '" + (scratch.path / "header").string() + "' is refused: replay header"},
      {{"replay", scratch.file("digits", digits)}, Cli::FAILED,
       "m3: the replay '" + (scratch.path / "digits").string() + "' is refused: its moves do not replay"},
      {{"replay", scratch.file("emptied", "\n")}, Cli::FAILED,
       "m3: the replay '" + (scratch.path / "emptied").string() + "' is refused: it is empty"},
      {{"replay", scratch.file("level", otherLevel)}, Cli::FAILED,
       "m3: the replay '" + (scratch.path / "level").string() + "' is refused: level 99 is not in the demo pack"},
      {{"replay", (scratch.path / "absent").string()}, Cli::USAGE,
       "m3: cannot read the replay '" + (scratch.path / "absent").string() + "': No such file or directory"},
      {{"play", "1", "--seed", "2", "--quiet", "--out", blocked + "/replay.txt"}, Cli::USAGE,
       "m3: cannot create the replay folder " + blocked + ": Not a directory"},
  };
  for (const Case& c : cases) {
    std::string args;
    for (const auto& a : c.args) args += a + " ";
    SCOPED_TRACE(args);
    const Outcome run = m3(c.args);
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_TRUE(firstLine(run.err).starts_with(c.first)) << run.err;
    EXPECT_FALSE(fs::exists(out)) << "no replay from a refused play";
  }
  // An unwritable default folder ($XDG_DATA_HOME is a file) fails before the game.
  ::setenv("XDG_DATA_HOME", blocked.c_str(), 1);
  const Outcome run = m3({"play", "1", "--seed", "2", "--quiet"});
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(run.code, Cli::USAGE);
  EXPECT_TRUE(firstLine(run.err).starts_with("m3: cannot create the replay folder " + blocked)) << run.err;
  EXPECT_EQ(run.out, "");
  // Nothing half-written is left anywhere.
  for (const auto& entry : fs::recursive_directory_iterator(scratch.path))
    EXPECT_EQ(entry.path().filename().string().find(".partial"), std::string::npos) << entry.path();
}

TEST(M3Play, APlayPastTheBoundOfPlayTimeStopsWithAnErrorAndNoReplay) {
  Scratch scratch;
  const std::string file = (scratch.path / "r.txt").string();
  std::ostringstream out, err;
  Cli cli(M3_TEST_CONTENT_DIR, out, err);
  cli.maxPlayFrames(300);
  EXPECT_EQ(cli.run({"play", "6", "--seed", "1", "--quiet", "--out", file}), Cli::FAILED);
  EXPECT_EQ(err.str(), "m3: level 6 with seed 1 did not end within 3 s of play time; stopped\n");
  EXPECT_FALSE(fs::exists(file));

  ASSERT_EQ(m3({"play", "6", "--seed", "1", "--quiet", "--out", file}).code, Cli::OK);
  std::ostringstream out2, err2;
  Cli short_(M3_TEST_CONTENT_DIR, out2, err2);
  short_.maxPlayFrames(300);
  EXPECT_EQ(short_.run({"replay", file}), Cli::FAILED);
  EXPECT_EQ(err2.str(), "m3: the replay '" + file + "' is refused: it did not end within 3 s of play time\n");
  EXPECT_EQ(out2.str(), "") << "nothing of a refused replay is shown";

  // The bound is play time: short display frames reach as far into the
  // game before it, give or take a move.
  std::vector<std::size_t> boards;
  for (const char* length : {"0.0166667", "0.004", "0.1"}) {
    SCOPED_TRACE(length);
    std::ostringstream shownOut, shownErr;
    Cli bounded(M3_TEST_CONTENT_DIR, shownOut, shownErr);
    bounded.maxPlayFrames(500);
    EXPECT_EQ(bounded.run({"play", "6", "--seed", "1", "--frame-time", length, "--out", file}), Cli::FAILED);
    EXPECT_EQ(shownErr.str(), "m3: level 6 with seed 1 did not end within 5 s of play time; stopped\n");
    boards.push_back(boardHashes(shownOut.str()).size());
  }
  ASSERT_GE(boards[0], 3u);
  for (std::size_t shown : boards) EXPECT_LE(shown > boards[0] ? shown - boards[0] : boards[0] - shown, 1u);
}

TEST(M3Play, AScriptedGamePlaysItsMovesFromTheFile) {
  Scratch scratch;
  // Every row and column of level 1 swapped to the right or down, many times over:
  // some moves match, the others swap back, until the level ends.
  std::string moves = "# column row direction\n";
  for (int round = 0; round < 40; ++round)
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 6; ++x) moves += std::to_string(x) + "," + std::to_string(y) + (round % 2 ? " down\n" : " right\n");
  const std::string file = scratch.file("moves", moves);
  const std::string out = (scratch.path / "scripted.txt").string();
  const Outcome run = m3({"play", "1", "--seed", "4", "--moves", file, "--quiet", "--out", out});
  ASSERT_EQ(run.code, Cli::OK) << run.err;
  EXPECT_TRUE(line(run.out, "Result: ").starts_with("Result: ")) << run.out;
  const Outcome again = m3({"replay", out, "--quiet"});
  ASSERT_EQ(again.code, Cli::OK) << again.err;
  EXPECT_EQ(line(again.out, "Result: "), line(run.out, "Result: "));
}

// Each move is named before its board; a move of the file that the game
// refuses is reported with its line and skipped, and the next one plays.
TEST(M3Play, EachMoveIsNamedAndARefusedMoveOfTheFileIsReportedAndSkipped) {
  Scratch scratch;
  const Outcome automatic = m3({"play", "1", "--seed", "4", "--out", (scratch.path / "a.txt").string()});
  ASSERT_EQ(automatic.code, Cli::OK) << automatic.err;
  const std::size_t first = automatic.out.find("\nMove: ");
  ASSERT_NE(first, std::string::npos) << automatic.out;
  const std::string move = automatic.out.substr(first + 1, automatic.out.find('\n', first + 1) - first - 1);
  ASSERT_TRUE(move.ends_with(" (auto player)")) << move;
  // "Move: column C, row R, DIR (auto player)" as a line of the file.
  int column = -1, row = -1;
  char direction[8] = {};
  ASSERT_EQ(std::sscanf(move.c_str(), "Move: column %d, row %d, %7[a-z]", &column, &row, direction), 3) << move;

  // Two like stones side by side swap to no match.
  const std::string grid = m3test::boardGrid(automatic.out, automatic.out.find("\nStart:"));
  std::istringstream rows(grid);
  std::string header, text;
  std::getline(rows, header);
  int likeColumn = -1, likeRow = -1;
  for (int y = 0; likeRow < 0 && std::getline(rows, text); ++y)
    for (std::size_t at = 5; at + 3 < text.size(); at += 3)
      if (std::isupper(static_cast<unsigned char>(text[at])) && text[at] == text[at + 3] && text[at + 1] == ' ' &&
          text[at + 4] == ' ') {
        likeColumn = static_cast<int>((at - 5) / 3);
        likeRow = y;
        break;
      }
  ASSERT_GE(likeRow, 0) << grid;

  const std::string moves = scratch.file("moves", "# refused, refused, played\n6 0 right\n" + std::to_string(likeColumn) +
                                                      " " + std::to_string(likeRow) + " right\n" +
                                                      std::to_string(column) + " " + std::to_string(row) + " " +
                                                      direction + "\n");
  const Outcome run = m3({"play", "1", "--seed", "4", "--moves", moves, "--out", (scratch.path / "m.txt").string()});
  EXPECT_EQ(run.code, Cli::FAILED);
  EXPECT_EQ(run.err,
            "m3: MOVES line 2: column 6, row 0 right refused: the stone cannot move that way (locked, blocked or at "
            "the edge); skipped\n"
            "m3: MOVES line 3: column " + std::to_string(likeColumn) + ", row " + std::to_string(likeRow) +
                " right refused: the swap makes no match; skipped\n"
                "m3: the MOVES file ran out after 3 moves (2 refused); level 1 has not ended\n");
  // The move of line 4 plays as the auto player's first one did.
  const std::string played = "\nMove: column " + std::to_string(column) + ", row " + std::to_string(row) + ", " +
                             direction + " (MOVES line 4)\n";
  ASSERT_NE(run.out.find(played), std::string::npos) << run.out;
  EXPECT_EQ(m3test::boardGrid(run.out, run.out.find(played)), m3test::boardGrid(automatic.out, first));
  // Refused moves are not shown as played.
  EXPECT_EQ(run.out.find("\nMove: "), run.out.find(played)) << run.out;
}

}  // namespace
