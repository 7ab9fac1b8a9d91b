/*
 * Runs the m3 command line. run() turns the arguments into options, refuses combinations that do
 * not fit, and hands over to one method per command, whose return value is the exit code. The
 * board, play and replay commands seed the global generators before a HeadlessGame is built and
 * then advance it in display frames up to a bound of play time. Play and replay do this through
 * Watch, which hooks the game's cascade ends to print boards and to note the moves used. Play
 * claims its replay file before the game starts and commits it at the end; replay compares its
 * text with what the game records again.
 */
#include "apps/m3/Cli.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>

#include "apps/m3/BoardText.h"
#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "apps/m3/ReplayFile.h"
#include "apps/m3/RuleSet.h"
#include "apps/m3/TextFile.h"
#include "apps/m3/HeadlessLevel.h"
#include "apps/m3/HeadlessReplay.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/dataSourcesObjs/StarsDataSource.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/replay/ReplayPlayer.h"
#include "vantrel/game/timeline/replay/ReplayText.h"
#include "vantrel/DataSources.h"
#include "vantrel/FieldBuilder.h"
#include "foundation/misc/GlobalRandom.h"
#include "host/engine/Random.h"
#include "vantrel/game/Combination.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/IRequirementChecker.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementCheckers.h"
#include "inject/Injector.h"
#include "vantrel/game/LevelCounter.h"

#ifndef M3_CONTENT_DIR
// An empty path means no pack folder was named at build time; defaultContentDir() then looks
// beside the executable.
#define M3_CONTENT_DIR ""
#endif

namespace m3 {

namespace {

// A level left standing when the program ends after its command: kept
// where the leak checker sees it reachable.
struct KeepIfEnding {
  // Refers to the owner's pointer, so this object has to be declared after the owner: destructors
  // run in reverse order, and the game can then be moved out before the owner would delete it.
  std::unique_ptr<HeadlessGame>& game;
  bool keep;
  ~KeepIfEnding() {
    // The vector is allocated and not deleted, so no destructor of a kept game runs at exit, and
    // the static pointer still reaches the games.
    static auto* const kept = new std::vector<std::unique_ptr<HeadlessGame>>();
    // With keep false nothing is moved, and the owner deletes the game as usual.
    if (keep && game) kept->push_back(std::move(game));
  }
};

// A whole number from 1 to the largest 32-bit int, nothing else.
std::optional<std::int32_t> positive(const std::string& text) {
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Reading must stop at the very end of the text, which refuses "12x". A value such as 2147483648
  // comes back as an out-of-range error, and "-5" is read but fails the lower bound. A leading
  // blank or plus sign is refused by from_chars itself.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

// Lists the goals as type, stone if there is one, and count, so a "moves" goal of 30 without a
// stone reads "moves 30". Null entries are passed over, and a level without goals gives "none".
std::string goalsOf(const vantrel::DataSources& level) {
  std::string text;
  for (const auto& goal : level.requirements()) {
    if (!goal) continue;
    if (!text.empty()) text += ", ";
    text += goal->getType();
    if (goal->getStone()) text += " " + *goal->getStone();
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict)
    // inside std::string's insert for a literal + a temporary string.
    text += ' ';
    text += std::to_string(goal->getCount());
  }
  return text.empty() ? "none" : text;
}

// Counts distinct regular stone kinds. The set holds the kinds' addresses, so a kind listed twice
// in the balance counts once; a level without balance data gives 0.
int coloursOf(const vantrel::DataSources& level) {
  std::set<const vantrel::game::StoneType*> kinds;
  if (level.balanceData() && level.balanceData()->stones)
    for (const auto& entry : level.balanceData()->stones->children)
      if (entry && entry->type && entry->type->regular) kinds.insert(entry->type);
  return static_cast<int>(kinds.size());
}

std::string sizeOf(const vantrel::DataSources& level) {
  const auto& size = level.levelSize();
  return size ? std::to_string(size->width) + "x" + std::to_string(size->height) : "?";
}

// The range is the one positive() accepts, so a seed printed in a heading or a file name can be
// given back with --seed.
std::int32_t freshSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::int32_t>(1, std::numeric_limits<std::int32_t>::max())(device);
}

// One move of a MOVES file. The column and row count from 0, while the line counts from 1 and is
// kept for messages about the move. The direction is not null once readMoves() has stored the
// move.
struct ScriptedMove {
  int line;
  int column;
  int row;
  const vantrel::game::Direction* direction;
};

// Takes the word by value because it lowers the case in place, so "UP" and "Up" work too. An
// unknown word gives null, which readMoves() reports with its line.
const vantrel::game::Direction* directionNamed(std::string word) {
  // The cast to unsigned char is needed: tolower() is undefined for negative values, which a byte
  // outside ASCII can have as a plain char.
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  using vantrel::game::Direction;
  if (word == "up" || word == "top" || word == "u") return Direction::TOP;
  if (word == "down" || word == "bottom" || word == "d") return Direction::BOTTOM;
  if (word == "left" || word == "l") return Direction::LEFT;
  if (word == "right" || word == "r") return Direction::RIGHT;
  return nullptr;
}

// Gives the word that directionNamed() reads back as the same direction, so a move copied from the
// output can go into a MOVES file.
const char* directionWord(const vantrel::game::Direction* direction) {
  using vantrel::game::Direction;
  if (direction == Direction::TOP) return "up";
  if (direction == Direction::BOTTOM) return "down";
  if (direction == Direction::LEFT) return "left";
  if (direction == Direction::RIGHT) return "right";
  return "?";
}

// "COLUMN ROW DIRECTION" a line (commas allowed); blank lines and "#" comments skipped.
std::optional<std::string> readMoves(const std::string& file, std::vector<ScriptedMove>& moves) {
  const TextFile read = readTextFile(file, Cli::MAX_MOVES_BYTES, "the MOVES file");
  // Reading problems come back as the text of the message; the caller decides on the exit code.
  if (read.error) return read.error;
  std::istringstream in(read.text);
  std::string line;
  // Counts skipped lines as well, so the number in a message is the line's number in the file.
  for (int number = 1; std::getline(in, line); ++number) {
    // The comment goes before the line is split into words; "3 4 up # first" leaves three words,
    // and a line that holds nothing else is left blank.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    // Commas become blanks, so "3,4,up" splits into the same words as "3 4 up".
    for (char& c : line)
      if (c == ',' || c == '\r' || c == '\t') c = ' ';
    std::istringstream words(line);
    std::string column, row, direction, extra;
    if (!(words >> column)) continue;
    const std::string where = "MOVES line " + std::to_string(number) + ": ";
    // Reading a fourth word must fail: "3 4 up left" is refused instead of being played as "3 4
    // up".
    if (!(words >> row >> direction) || (words >> extra))
      return where + "a move is COLUMN ROW DIRECTION (up, down, left or right)";
    int c = -1, r = -1;
    // Differs from positive() in letting 0 through, since columns and rows start there.
    auto number_ = [](const std::string& t, int& v) {
      auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), v);
      return error == std::errc() && end == t.data() + t.size() && v >= 0;
    };
    if (!number_(column, c) || !number_(row, r)) return where + "column and row are numbers from 0";
    const auto* d = directionNamed(direction);
    if (!d) return where + "'" + direction + "' is no direction (up, down, left or right)";
    // Only the lower bound is known to hold here. The level is not loaded yet, so play() checks
    // the move against the board's size.
    moves.push_back({number, c, r, d});
  }
  // A file of blank lines and comments is refused here, before a game is started for it.
  if (moves.empty()) return "the MOVES file '" + file + "' holds no move";
  return std::nullopt;
}

// The level as every command starts it: read as the game plays it, the
// draws outside the level's replay (the hint analysis among them) seeded
// too, then wired and built.
std::unique_ptr<HeadlessGame> startLevel(vantrel::DataSources& level, std::int32_t number, std::int32_t seed,
                                         RuleSet rules) {
  HeadlessGame::prepare(level);
  // Both global generators get the seed before the game is constructed, because draws made during
  // the build would otherwise differ from run to run. replay() repeats these steps for its own
  // game, so a change to them belongs in both places.
  vantrel::misc::GlobalRandom::instance().seed(static_cast<std::uint32_t>(seed));
  host::engine::Random::seed(static_cast<std::uint32_t>(seed));
  auto game = std::make_unique<HeadlessGame>(rules, level, number, seed);
  // No command reads the cascade trace.
  game->traceCascades = false;
  return game;
}

// What a heading adds for a game under the title's rules; nothing for the
// engine's, whose output stays as it always was.
std::string rulesNote(RuleSet rules) { return rules == RuleSet::Title ? std::string(", ") + ruleSetName(rules) : ""; }

// Counts the stars from the level's thresholds. With silver at 2000 and gold at 5000, a score of
// 4999 gives 2 and 1999 gives 1. A threshold of 0 is never reached, and a level without star data
// gives one star for any score above 0.
int starsOf(const vantrel::DataSources& level, int score) {
  const auto& stars = level.starsData();
  if (!stars) return score > 0 ? 1 : 0;
  return score >= stars->gold && stars->gold > 0 ? 3 : score >= stars->silver && stars->silver > 0 ? 2 : 1;
}

using Checkers = vantrel::game::requirements::RequirementCheckers::CheckersMap;

std::string progressOf(const vantrel::DataSources& level, const m3::HeadlessGame& game, Checkers& checkers) {
  std::string text = "Moves left: " + std::to_string(game.movesLeft()) + "  Score: " + std::to_string(game.scores());
  std::string goals;
  for (const auto& goal : level.requirements()) {
    // The "moves" goal is left out because the moves left already head the line.
    if (!goal || goal->getType() == "moves") continue;
    goals += goals.empty() ? "" : ", ";
    goals += goal->getType();
    if (goal->getStone()) goals += " " + *goal->getStone();
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict)
    // inside std::string's insert for a literal + a temporary string.
    goals += ' ';
    // A goal type with a checker shows progress and target, such as 12/20; one without a checker
    // shows the target alone.
    const auto checker = checkers.find(goal->getType());
    if (checker != checkers.end() && checker->second) {
      goals += std::to_string(checker->second->count(*goal, *game.counter));
      goals += '/';
    }
    goals += std::to_string(goal->getCount());
  }
  return text + "  Goals: " + (goals.empty() ? "none" : goals) + "\n";
}

// "--boosters makeSuper,explodeSquare": the start boosters' names, each once.
std::optional<std::string> startBoosterNames(const std::string& list, std::vector<std::string>& names) {
  const std::string wrong = "--boosters takes start boosters separated by commas: makeSuper, makeIceCream, explodeSquare";
  names.clear();
  std::istringstream in(list);
  for (std::string name; std::getline(in, name, ',');) {
    if (name != "makeSuper" && name != "makeIceCream" && name != "explodeSquare") return wrong;
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  // getline() yields no last empty part, so "makeSuper," passes the loop and is caught by its
  // final comma. The emptiness test has to come first: back() on an empty list would be undefined.
  // An empty part elsewhere, as in ",makeSuper", already failed the name test.
  if (names.empty() || list.back() == ',') return wrong;
  return std::nullopt;
}

// The first header field in which the replay differs from what the pack
// built for it, named; none when they agree.
std::optional<std::string> headerDifference(const std::string& text, const std::string& built, std::int32_t level) {
  using vantrel::game::timeline::replay::ReplayText;
  // Splits at commas and keeps empty fields: "a,,c" gives three parts. The parts are views into
  // the caller's strings and are valid no longer than those.
  auto fields = [](std::string_view header) {
    std::vector<std::string_view> parts;
    for (;;) {
      const std::size_t comma = header.find(',');
      parts.push_back(header.substr(0, comma));
      if (comma == std::string_view::npos) return parts;
      header.remove_prefix(comma + 1);
    }
  };
  // The header runs to the first ';'. A text without one counts as header in full, since find()
  // then returns npos.
  const std::vector<std::string_view> want = fields(std::string_view(text).substr(0, text.find(';')));
  const std::vector<std::string_view> got = fields(std::string_view(built).substr(0, built.find(';')));
  // Fields are compared as text and counted from 1, the numbering headerFieldName() is called
  // with.
  for (std::size_t n = 1; n <= want.size() && n <= got.size(); ++n)
    if (want[n - 1] != got[n - 1])
      return "its header's " + std::string(ReplayText::headerFieldName(n)) + " " + std::string(want[n - 1]) +
             " is not the " + std::string(got[n - 1]) + " that level " + std::to_string(level) +
             " of the demo pack is played with";
  // Tested after the common fields, so that a differing field is named before a mere difference in
  // length.
  if (want.size() != got.size())
    return "its header has " + std::to_string(want.size()) + " fields, not " + std::to_string(got.size());
  return std::nullopt;
}

// Records of the console's cheats: a replay that holds one is no clean game.
bool holdsCheats(const std::vector<std::string>& records) {
  for (const std::string& record : records) {
    // A record's type is the part before its first comma, or the whole record when it has none.
    const std::string_view type = std::string_view(record).substr(0, record.find(','));
    if (type == vantrel::game::timeline::ReplayRecorder::RECORD_CONTROL_CHEAT ||
        type == vantrel::game::timeline::ReplayRecorder::RECORD_SHIFT_CHEAT ||
        type == vantrel::game::timeline::ReplayRecorder::RECORD_REMOVE_MOVES_CHEAT)
      return true;
  }
  return false;
}

}  // namespace

Cli::Cli(std::string contentDir, std::ostream& out, std::ostream& err)
    : _contentDir(std::move(contentDir)), _out(out), _err(err) {}

// Looks for the pack in a fixed order: the folder set at build time, then "content" beside the
// executable, then "content" one folder up. If none is there it returns a path all the same, so
// that opening the pack can fail with a path to name.
std::string Cli::defaultContentDir(const char* argv0) {
  namespace fs = std::filesystem;
  // Passing an error code selects the filesystem calls that do not throw; a path that cannot be
  // examined then simply counts as no folder.
  std::error_code error;
  const std::string built = M3_CONTENT_DIR;
  if (!built.empty() && fs::is_directory(built, error)) return built;
  if (argv0 && *argv0) {
    const fs::path exe = fs::absolute(argv0, error).parent_path();
    // For /opt/m3/bin/m3 this tries /opt/m3/bin/content, then /opt/m3/content. A folder counts
    // only if it holds "locations_zip", so an unrelated "content" folder is passed over.
    for (const fs::path& candidate : {exe / "content", exe.parent_path() / "content"})
      if (fs::is_directory(candidate / "locations_zip", error)) return candidate.string();
  }
  return built.empty() ? "content" : built;
}

// Takes the stream as an argument because the same text answers --help on the output and follows a
// usage error on the error stream.
void Cli::printUsage(std::ostream& out) {
  out << "Usage: m3 [options] [command [arguments]]\n"
         "\n"
         "The match-3 game and its headless tools. Without any argument m3 starts\n"
         "the game as the title does (m3start --title): its preloader, then the\n"
         "first state, in a window where there is a display, else headless. With\n"
         "options but no command it plays level 1 with auto moves and shows the\n"
         "board move by move.\n"
         "\n"
         "Commands:\n"
         "  play [LEVEL]            play a level headless to its end, or by mouse in a\n"
         "                          window with --window (m3 play --help)\n"
         "  replay FILE             play a replay text back (m3 replay --help)\n"
         "  levels                  list the demo pack's levels\n"
         "  board LEVEL [--seed N]  build a level's board and print it; the same\n"
         "                          seed (1 to 2147483647) prints the same board\n"
         "\n"
         "Options:\n"
         "  --content DIR    read the demo pack from DIR (default: the pack built with m3)\n"
         "  --title          play, replay and board: the level under the title's rules\n"
         "                   (its game constants over the title's level wiring), as\n"
         "                   the game itself plays it; without it, the engine's\n"
         "  -h, --help       show this help (or a command's) and exit\n"
         "  -V, --version    show the version and exit\n"
         "\n"
         "Exit codes: 0 done (a level played to its end, won or lost); 1 bad content\n"
         "(a pack or level that cannot be read or played), a refused replay or a play\n"
         "that cannot end; 2 bad arguments, a file or folder named on the command line\n"
         "that cannot be read or written, or no folder for replays; 3 a replay that\n"
         "plays back as recorded but holds console cheats. Arguments and files are\n"
         "checked before a game is played. Paths are taken as given, relative to the\n"
         "current folder.\n";
}

// Returns false for a word that is no command, on which run() prints the general help instead.
bool Cli::printCommandUsage(std::ostream& out, const std::string& command) {
  if (command == "play") {
    out << "Usage: m3 play [LEVEL] [--seed S] [--moves auto|hint|FILE] [--frame-time S]\n"
           "               [--boosters LIST] [--swap-booster N] [--out FILE] [--quiet]\n"
           "               [--title]\n"
           "       m3 play [LEVEL] [--seed S] --window [--window-size WxH] [--frames N]\n"
           "               [--screenshot FILE] [--boosters LIST] [--out FILE]\n"
           "               [--board-screen]\n"
           "\n"
           "Plays LEVEL (default 1) of the demo pack headless to its end, won or lost,\n"
           "the bonus play-out included, and writes the replay text of the game.\n"
           "\n"
           "  --seed S         the level's seed, 1 to 2147483647 (default: a fresh one);\n"
           "                   the same level and seed play the same game\n"
           "  --moves auto     a seeded player picks each move (the default)\n"
           "  --moves hint     each move is the one the game would hint: the best move\n"
           "                   of the move analysis (with the same seed, the same game)\n"
           "  --moves FILE     the moves of FILE (a regular file or a pipe of at most\n"
           "                   1 MiB), one a line: COLUMN ROW DIRECTION (from 0; up,\n"
           "                   down, left or right), '#' starts a comment. A move the\n"
           "                   game refuses (no match, or a stone that cannot move) is\n"
           "                   reported with its line on the error stream and skipped\n"
           "  --frame-time S   seconds of one display frame, 0.001 to 0.1 (default\n"
           "                   1/60). The moves, boards and result stay the same; the\n"
           "                   frame numbers in the replay text follow the frames\n"
           "  --boosters LIST  start boosters chosen before the level, of those it offers\n"
           "                   (comma-separated: makeSuper, makeIceCream, explodeSquare;\n"
           "                   a level that names none offers all three); the replay\n"
           "                   records the choice\n"
           "  --swap-booster N  before move N (from 1) the swap booster exchanges two\n"
           "                   stones the seeded player picks; the replay records it\n"
           "  --out FILE       write the replay to FILE (a regular file: a folder, FIFO\n"
           "                   or device is refused; a symbolic link is followed and\n"
           "                   stays; the rights of a file replaced stay). Default: a\n"
           "                   new file named by level, seed and time in\n"
           "                   $XDG_DATA_HOME/m3/replays/ (else $HOME/.local/share/\n"
           "                   m3/replays/; without either, --out is needed)\n"
           "  --quiet          print only the result and the replay's path\n"
           "  --title          headless: the level under the title's rules, as the game\n"
           "                   itself plays it (its game constants: the stone kinds'\n"
           "                   explosion waits and fall delays, lined motion moves,\n"
           "                   cleared ice and puddles flying to their goals); the\n"
           "                   replay's header ends in \"title\", so that it replays\n"
           "                   under them. Without it: the engine's constants\n"
           "\n"
           "Without --quiet each move is named (column, row, direction, and whether it\n"
           "came from the MOVES file, the hint or the auto player) and the board is\n"
           "shown after it with the moves left, the goals' progress and the score. A\n"
           "play that runs past 10 minutes of play time without ending is stopped\n"
           "(exit code 1). Two plays given one --out at once: the second fails.\n"
           "\n"
           "  --window         play LEVEL by mouse in a window instead: drag a stone more\n"
           "                   than 20 units towards a neighbour, or click a stone and\n"
           "                   then a neighbour, to swap them; close the window to stop.\n"
           "                   Without a display it says so (exit code 1)\n"
           "  --window-size WxH  with --window: the window's width and height in pixels,\n"
           "                   each 64 to 8192 (default: the board's section with a\n"
           "                   margin); the board is scaled to fit and centred\n"
           "  --board-screen   with --window: the board screen stands around the board\n"
           "                   (goals, moves, score, boosters, hero, settings; the\n"
           "                   screen of a boss or opponent level for those), the\n"
           "                   board on its field anchor; the window 1280x720 unless\n"
           "                   --window-size says otherwise\n"
           "  --frames N       with --window: stop after N frames\n"
           "  --out FILE       with --window: the game's replay text goes to FILE when\n"
           "                   the window closes\n"
           "  --screenshot FILE  with --window: save the last frame as PNG (stops after\n"
           "                   3 frames unless --frames says otherwise)\n";
    return true;
  }
  if (command == "replay") {
    out << "Usage: m3 replay FILE [--quiet] [--frame-time S] [--title]\n"
           "\n"
           "Plays the replay text in FILE (a regular file or a pipe of at most 1 MiB)\n"
           "back on the level it names, as its header says (seed, lose streak, start\n"
           "boosters, reload flag, ease index), and prints the result line. A text\n"
           "that is damaged, whose header differs from what the demo pack builds (the\n"
           "field is named), or whose moves do not replay as recorded is refused.\n"
           "A text recorded under the title's rules (m3 play --title: its header ends\n"
           "in \"title\") is played under them, any other under the engine's.\n"
           "\n"
           "  --quiet          print only the result\n"
           "  --frame-time S   as for play\n"
           "  --title          the text must be one recorded under the title's rules;\n"
           "                   one recorded under the engine's is not played (exit 2)\n"
           "\n"
           "Exit codes: 0 the game replayed as recorded, 1 refused, 2 bad arguments, a\n"
           "FILE that cannot be read or --title on a text of the engine's rules, 3 the\n"
           "game replayed as recorded but holds\n"
           "console cheats (its result line ends \"played with cheats\"): not a clean\n"
           "result.\n";
    return true;
  }
  if (command == "board") {
    out << "Usage: m3 board LEVEL [--seed N] [--title]\n"
           "\n"
           "Builds a level's board as play starts it and prints it: the same level and\n"
           "seed (1 to 2147483647) print the board `m3 play LEVEL --seed N` starts on.\n"
           "With --title the level is built under the title's rules, as\n"
           "`m3 play --title` starts it.\n";
    return true;
  }
  if (command == "levels") {
    out << "Usage: m3 levels\n\nLists the demo pack's levels.\n";
    return true;
  }
  return false;
}

// A relative path in either variable counts as unset, which for XDG_DATA_HOME is what the XDG base
// directory rules ask. An empty result means there is no folder, and play() then asks for --out.
std::string Cli::defaultReplayDir() {
  namespace fs = std::filesystem;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data && fs::path(data).is_absolute())
    return (fs::path(data) / "m3" / "replays").string();
  // Not the current folder instead: replays would land wherever m3 ran.
  if (const char* home = std::getenv("HOME"); home && *home && fs::path(home).is_absolute())
    return (fs::path(home) / ".local" / "share" / "m3" / "replays").string();
  return "";
}

// The runner is a static inside the function, so it is initialised on first use and can be set
// even while other static objects are still being constructed. Returning a reference lets
// setWindowRunner() assign through it. Null stands for a build without a window, which play()
// reports.
Cli::WindowRunner& Cli::windowRunner() {
  static WindowRunner runner = nullptr;
  return runner;
}

void Cli::setWindowRunner(WindowRunner runner) { windowRunner() = runner; }

// Messages carry names and words from outside: shown escaped.
int Cli::usageError(const std::string& message) {
  _err << "m3: " << printable(message) << "\n\n";
  printUsage(_err);
  return USAGE;
}

// Shares its exit code with usageError() but leaves out the usage text: the command line is well
// formed, and only what it names is wrong.
int Cli::badInput(const std::string& message) {
  _err << "m3: " << printable(message) << "\n";
  return USAGE;
}

// Reads one or more frame lengths separated by commas; Watch goes through them in turn.
bool Cli::parseFrameTimes(const std::string& text) {
  std::vector<float> lengths;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, ',');) {
    char* end = nullptr;
    const double value = std::strtod(part.c_str(), &end);
    // The range test is written as a negated "inside" because strtod() also reads "nan", for which
    // every comparison is false: testing for "outside" would let it pass. The end pointer refuses
    // trailing text such as "0.01s".
    if (part.empty() || end != part.c_str() + part.size() || !(value >= MIN_FRAME_TIME && value <= MAX_FRAME_TIME))
      return false;
    lengths.push_back(static_cast<float>(value));
  }
  if (lengths.empty()) return false;
  // Replaced only once the whole text has been accepted, so a bad one leaves the earlier lengths
  // in place. The list stored is never empty, which Watch needs for front() and for its modulo.
  _frameTimes = std::move(lengths);
  return true;
}

int Cli::failed(const std::string& message) {
  _err << "m3: " << printable(message) << "\n";
  return FAILED;
}

// Works in four steps: scan the arguments, answer --help, check the options against the command
// and each other, then dispatch. The scan only collects text, and values are mostly parsed later.
// A new option therefore needs its slot here, a check that it fits the command, and a line in the
// help.
int Cli::run(const std::vector<std::string>& args) {
  std::vector<std::string> words;
  // Optional strings tell an option left out from one given with an empty value; the checks below
  // give some empty values their own message.
  std::optional<std::string> seed, moves, out, frameTime, frameTimes, boosters;
  bool quiet = false;
  bool help = false;
  bool window = false;
  bool holdChain = false;
  bool wandTap = false;
  bool contentGiven = false;
  bool autoMoves = false;
  bool fixedFrames = false;
  bool boardScreen = false;
  bool title = false;
  std::optional<std::string> drawEvery;
  std::optional<std::string> framesText, screenshot, burstShot, bonusShots, windowSize, swapBooster;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "--help") {
      // Only noted here, because the command may come later: "m3 --help play" and "m3 play --help"
      // give the same text.
      help = true;
      continue;
    }
    if (arg == "-V" || arg == "--version") {
      // Answered at once, unlike --help: arguments after it are not looked at, while a bad one
      // before it has already been refused.
      _out << "m3 " << VERSION << "\n";
      return OK;
    }
    if (arg == "--quiet" || arg == "-q") {
      quiet = true;
      continue;
    }
    // The window's options.
    if (arg == "--window") {
      window = true;
      continue;
    }
    if (arg == "--board-screen") {
      boardScreen = true;
      continue;
    }
    if (arg == "--title") {
      title = true;
      continue;
    }
    // Hidden: the wand used by mouse on the board screen, for the window's tests.
    if (arg == "--wand-tap") {
      wandTap = true;
      continue;
    }
    // Hidden: a chain held in the window, for tests of its picture.
    if (arg == "--hold-chain") {
      holdChain = true;
      continue;
    }
    // Hidden: the seeded player's moves in the window, for tests of its pictures.
    if (arg == "--auto-moves") {
      autoMoves = true;
      continue;
    }
    // Hidden: frames of 1/60 s drawn without waiting, for the window's tests.
    if (arg == "--fixed-frames") {
      fixedFrames = true;
      continue;
    }
    // Hidden: with --fixed-frames, only every N-th frame drawn, for tests that
    // compare a whole game and probe no picture.
    if (arg == "--draw-every") {
      if (i + 1 >= args.size()) return usageError("option '" + arg + "' needs a value");
      // Steps past the value, so that the loop does not read it as an argument of its own. The
      // next argument is taken whatever it looks like, even with a leading dash.
      drawEvery = args[++i];
      continue;
    }
    // Hidden: the picture of the first seeded move's bursts, for its test.
    if (arg == "--burst-shot") {
      if (i + 1 >= args.size()) return usageError("option '" + arg + "' needs a value");
      burstShot = args[++i];
      continue;
    }
    // Hidden: two pictures each of the first line and bomb bursts, for their test.
    if (arg == "--bonus-shots") {
      if (i + 1 >= args.size()) return usageError("option '" + arg + "' needs a value");
      bonusShots = args[++i];
      continue;
    }
    if (arg == "--swap-booster") {
      if (i + 1 >= args.size()) return usageError("option '" + arg + "' needs a value");
      swapBooster = args[++i];
      continue;
    }
    // These three take their value from the next argument only; the options in the table below
    // also accept the "--seed=7" form.
    if (arg == "--frames" || arg == "--screenshot" || arg == "--window-size") {
      if (i + 1 >= args.size()) return usageError("option '" + arg + "' needs a value");
      (arg == "--frames" ? framesText : arg == "--screenshot" ? screenshot : windowSize) = args[++i];
      continue;
    }
    bool matched = false;
    // A null slot marks --content, which writes the member directly and not an optional. The cast
    // gives that pair the same type as the others, without which the braced list could not be
    // deduced.
    for (auto [name, slot] : {std::pair{"--content", (std::optional<std::string>*)nullptr}, std::pair{"--seed", &seed},
                              std::pair{"--moves", &moves}, std::pair{"--out", &out},
                              std::pair{"--frame-time", &frameTime}, std::pair{"--frame-times", &frameTimes},
                              std::pair{"--boosters", &boosters}}) {
      const std::string option = name;
      std::optional<std::string> value;
      if (arg == option) {
        if (i + 1 >= args.size()) return usageError("option '" + arg + "' needs a value");
        value = args[++i];
      } else if (arg.starts_with(option + "=")) {
        // The prefix tested includes the '=', so "--frame-times=0.01" does not match --frame-time.
        // An option ending in '=' gives an empty value, which still counts as given.
        value = arg.substr(option.size() + 1);
      } else {
        continue;
      }
      if (slot) {
        *slot = *value;
      } else {
        _contentDir = *value;
        contentGiven = true;
      }
      matched = true;
      break;
    }
    if (matched) continue;
    // "-1" is a number for the command to refuse, not an option.
    if (arg.size() > 1 && arg[0] == '-' && !std::isdigit(static_cast<unsigned char>(arg[1])))
      return usageError("unknown option '" + arg + "'");
    // A lone "-" and a word such as "-1" also land here, for the command to judge.
    words.push_back(arg);
  }
  // Comes before the checks, so help is shown even when the other options do not fit together.
  if (help) {
    if (words.empty() || !printCommandUsage(_out, words[0])) printUsage(_out);
    return OK;
  }

  // Without a command: the game itself, level 1 with auto moves.
  const std::string command = words.empty() ? "play" : words[0];
  // The checks from here on look only at options, command and paths, so a wrong combination is
  // refused before a pack is opened.
  if (command != "play" && (moves || out)) return usageError(std::string(moves ? "--moves" : "--out") + " belongs to the play command");
  if ((frameTime || frameTimes) && command != "play" && command != "replay")
    return usageError("--frame-time belongs to the play and replay commands");
  if (frameTime && !parseFrameTimes(*frameTime))
    return usageError("--frame-time must be a number of seconds from 0.001 to 0.1, not '" + *frameTime + "'");
  // Parsed after --frame-time into the same member, so with both given the list is the one used.
  if (frameTimes && !parseFrameTimes(*frameTimes))
    return usageError("--frame-times must be seconds from 0.001 to 0.1, separated by commas");
  if (quiet && command != "play" && command != "replay") return usageError("--quiet belongs to the play and replay commands");
  if ((window || framesText || screenshot) && command != "play")
    return usageError("--window, --frames and --screenshot belong to the play command");
  if ((framesText || screenshot) && !window) return usageError("--frames and --screenshot need --window");
  if (windowSize && !window) return usageError("--window-size needs --window");
  if (holdChain && !window) return usageError("--hold-chain needs --window");
  if (boardScreen && !window) return usageError("--board-screen needs --window");
  // Testing for --board-screen is enough: the check before has already refused that option without
  // --window. --draw-every relies on --fixed-frames in the same way, so these checks have to keep
  // their order.
  if (wandTap && !boardScreen) return usageError("--wand-tap needs --window and --board-screen");
  if (autoMoves && !window) return usageError("--auto-moves needs --window");
  if (fixedFrames && !window) return usageError("--fixed-frames needs --window");
  if (drawEvery && !fixedFrames) return usageError("--draw-every needs --fixed-frames");
  if (burstShot && (!window || !screenshot)) return usageError("--burst-shot needs --window and --screenshot");
  if (bonusShots && (!window || !screenshot || !autoMoves))
    return usageError("--bonus-shots needs --window, --screenshot and --auto-moves");
  if (window && (moves || quiet)) return usageError("--moves and --quiet belong to headless play");
  if (swapBooster && command != "play") return usageError("--swap-booster belongs to the play command");
  if (swapBooster && window && !autoMoves) return usageError("--swap-booster in the window needs --auto-moves");
  if (out && out->empty()) return usageError("--out needs a file name");
  if (out && out->back() == '/')
    return usageError("--out '" + *out + "' ends in '/': it names the replay's file, not a folder");
  if (moves && moves->empty()) return usageError("--moves needs auto, hint or a file name");
  // A pack folder named that is not there is a wrong argument; one that
  // holds no usable pack is bad content.
  if (contentGiven) {
    struct stat info {};
    if (::stat(_contentDir.c_str(), &info) != 0)
      return badInput("cannot read the pack folder '" + _contentDir + "': " + std::strerror(errno));
    if (!S_ISDIR(info.st_mode)) return badInput("cannot read the pack folder '" + _contentDir + "': it is not a folder");
  }
  if (boosters && command != "play") return usageError("--boosters belongs to the play command");
  if (title && command != "play" && command != "replay" && command != "board")
    return usageError("--title belongs to the play, replay and board commands");
  if (title && window) return usageError("--title belongs to headless play, not to --window");
  if (command == "levels") {
    if (words.size() > 1) return usageError("levels takes no arguments");
    if (seed) return usageError("--seed belongs to the board and play commands");
    return levels();
  }
  if (command == "board") {
    if (words.size() != 2) return usageError("board takes one LEVEL number");
    // A null seed pointer stands for "none given" and makes the command draw a fresh one.
    return board(words[1], seed ? &*seed : nullptr, title);
  }
  if (command == "play") {
    // The first word is the command itself, so two words mean one LEVEL. With options alone there
    // are no words at all, and the level stays at its default.
    if (words.size() > 2) return usageError("play takes at most one LEVEL number");
    PlayOptions options;
    options.window = window;
    options.holdChain = holdChain;
    options.wandTap = wandTap;
    options.autoMoves = autoMoves;
    options.fixedFrames = fixedFrames;
    options.boardScreen = boardScreen;
    options.title = title;
    if (drawEvery) {
      const std::optional<std::int32_t> n = positive(*drawEvery);
      if (!n) return usageError("--draw-every must be a number from 1 to 2147483647, not '" + *drawEvery + "'");
      options.drawEvery = *n;
    }
    if (burstShot) {
      const std::optional<std::int32_t> n = positive(*burstShot);
      if (!n) return usageError("--burst-shot must be a number from 1 to 2147483647, not '" + *burstShot + "'");
      options.burstShot = *n;
    }
    if (bonusShots) {
      // Splits at the first comma, so in "2,20,30" the second part is "20,30", which positive()
      // refuses. Equal steps are refused as well.
      const std::size_t comma = bonusShots->find(',');
      const std::optional<std::int32_t> first =
          comma == std::string::npos ? std::nullopt : positive(bonusShots->substr(0, comma));
      const std::optional<std::int32_t> second =
          comma == std::string::npos ? std::nullopt : positive(bonusShots->substr(comma + 1));
      if (!first || !second || *first >= *second)
        return usageError("--bonus-shots must be two rising frame steps such as 2,20, not '" + *bonusShots + "'");
      options.bonusShots = {*first, *second};
    }
    if (swapBooster) {
      const std::optional<std::int32_t> n = positive(*swapBooster);
      if (!n) return usageError("--swap-booster must be a move number from 1 to 2147483647, not '" + *swapBooster + "'");
      options.swapBooster = *n;
    }
    if (windowSize) {
      int w = 0, h = 0;
      // Catches text after the size: for "640x480" sscanf() reads two items and leaves this
      // untouched, for "640x480p" it reads three and the test fails. The test of the first
      // character adds what %d lets through, a leading blank or sign.
      char tail = 0;
      if (std::sscanf(windowSize->c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 64 || h < 64 || w > 8192 ||
          h > 8192 || !std::isdigit(static_cast<unsigned char>((*windowSize)[0])))
        return usageError("--window-size must be WIDTHxHEIGHT in pixels, each 64 to 8192, not '" + *windowSize + "'");
      options.width = w;
      options.height = h;
    }
    if (framesText) {
      const std::optional<std::int32_t> n = positive(*framesText);
      if (!n) return usageError("--frames must be a number from 1 to 2147483647, not '" + *framesText + "'");
      options.frames = *n;
    }
    if (screenshot) {
      if (screenshot->empty()) return usageError("--screenshot needs a file name");
      options.screenshot = *screenshot;
      // Has to follow the parsing of --frames: 0 still means that no count was given, and one that
      // was given is kept.
      if (options.frames == 0) options.frames = 3;
    }
    if (words.size() == 2) options.level = words[1];
    // The seed and the output path are passed as pointers to locals of this method; they stay
    // valid because play() runs to its end inside this call.
    options.seed = seed ? &*seed : nullptr;
    if (moves) options.moves = *moves;
    options.out = out ? &*out : nullptr;
    options.quiet = quiet;
    if (boosters) {
      if (auto problem = startBoosterNames(*boosters, options.boosters)) return usageError(*problem);
    }
    return play(options);
  }
  if (command == "replay") {
    if (words.size() != 2) return usageError("replay takes one FILE");
    if (seed) return usageError("--seed belongs to the board and play commands");
    return replay(words[1], quiet, title);
  }
  return usageError("unknown command '" + command + "'");
}

// Prints problems and warnings without stopping, as the listing goes on past a damaged part. The
// other commands print the warnings alone.
void Cli::reportPack(const ContentPack& pack) {
  for (const std::string& problem : pack.problems()) _err << "m3: " << printable(problem) << "\n";
  for (const std::string& warning : pack.warnings()) _err << "m3: warning: " << printable(warning) << "\n";
}

int Cli::levels() {
  try {
    ContentPack pack(_contentDir);
    reportPack(pack);
    // One level at a time: only its row is kept, so that the count of the
    // readable levels can head the listing without holding every level.
    std::vector<std::string> rows;
    int readable = 0;
    for (const ContentPack::Level& entry : pack.levels()) {
      // The number and location are written before the level is loaded, so a level that cannot be
      // read still keeps its place in the listing, with "unreadable" behind them.
      std::ostringstream row;
      row << std::setw(5) << entry.number << "  " << std::setw(8) << entry.location << "  ";
      try {
        // Declared inside the try block, so this reference to the level is released at the end of
        // each pass.
        const std::shared_ptr<vantrel::DataSources> level = pack.load(entry.number);
        // Only the kind is set to the left; without the switch back to the right, the size and the
        // colours would lose their alignment.
        row << std::left << std::setw(10) << pack.kind(entry.number) << std::right << std::setw(6) << sizeOf(*level)
            << std::setw(9) << coloursOf(*level) << "  " << goalsOf(*level) << "\n";
        // Counted last, so a level whose row fails half way is not taken as readable.
        ++readable;
      } catch (const std::exception& e) {
        _err << "m3: " << printable(e.what()) << "\n";
        row << "unreadable\n";
      }
      rows.push_back(row.str());
    }
    _out << "Demo pack: " << readable << " levels in " << pack.locationCount() << " locations ("
         << printable(pack.dir()) << ")\n\n";
    // The gaps match the widths used for the rows: 5, 8, 10, 6 and 9 characters, with two blanks
    // after the first, second and fifth. A change to one needs the other.
    _out << "level  location  kind        size  colours  goals\n";
    for (const std::string& row : rows) _out << row;
    // The listing is printed in full either way; the exit code alone tells a script that a level
    // or a part of the pack could not be read.
    const bool broken = readable < static_cast<int>(rows.size()) || !pack.problems().empty();
    return broken ? FAILED : OK;
  } catch (const PackError& e) {
    return failed(e.what());
  }
}

// Builds a level, lets it settle without a move, and prints the result. Both numbers are checked
// before the pack is opened.
int Cli::board(const std::string& levelText, const std::string* seedText, bool title) {
  const std::optional<std::int32_t> number = positive(levelText);
  if (!number) return usageError("LEVEL must be a level number, not '" + levelText + "'");
  std::int32_t seed = 0;
  if (seedText) {
    const std::optional<std::int32_t> given = positive(*seedText);
    if (!given) return usageError("--seed must be a number from 1 to 2147483647, not '" + *seedText + "'");
    seed = *given;
  } else {
    // The heading prints the seed, so a board drawn at random can be built again.
    seed = freshSeed();
  }
  try {
    ContentPack pack(_contentDir);
    for (const std::string& warning : pack.warnings()) _err << "m3: warning: " << printable(warning) << "\n";
    // A level missing from a sound pack is a wrong argument. If the pack has problems, the level
    // may be missing because of them, so load() is left to report that as bad content.
    if (!pack.find(*number) && pack.problems().empty())
      return badInput("level " + std::to_string(*number) + " is not in the demo pack");
    auto level = pack.load(*number);
    // Built and settled as play starts it, so that moves planned on it hold.
    const RuleSet rules = title ? RuleSet::Title : RuleSet::Engine;
    auto owned = startLevel(*level, *number, seed, rules);
    HeadlessGame& game = *owned;
    // Declared after the owner, so on every return below it acts first and can take the game over.
    const KeepIfEnding keep{owned, _endsProcess};
    double seconds = 0;
    // Time is counted by adding up frame lengths, not by the clock, so the bound falls on the same
    // frame on a slow machine as on a fast one.
    while (game.busy()) {
      if (seconds >= maxPlaySeconds())
        return failed("level " + std::to_string(*number) + " with seed " + std::to_string(seed) +
                      " did not settle within " + std::to_string(_maxPlayFrames / 100) + " s of play time");
      game.displayFrame(HeadlessGame::DISPLAY_FRAME);
      seconds += HeadlessGame::DISPLAY_FRAME;
    }
    _out << "Level " << *number << " (location " << pack.find(*number)->location << ", " << pack.kind(*number)
         << "), " << sizeOf(*level) << ", " << coloursOf(*level) << " colours, seed " << seed << rulesNote(rules)
         << "\n";
    _out << "Goals: " << goalsOf(*level) << "\n\n";
    _out << BoardText::render(*game.field) << "\n";
    _out << "Possible moves: " << game.possibleMoves().size() << "\n";
    if (vantrel::FieldBuilder::haveCombinations(*game.field, false)) _out << "A line already stands on the board.\n";
    return OK;
  } catch (const PackError& e) {
    // A pack's own message goes out as it stands; other exceptions get the level's number put in
    // front, since their text may not name it.
    return failed(e.what());
  } catch (const std::exception& e) {
    return failed("level " + std::to_string(*number) + " cannot be built: " + e.what());
  }
}

}  // namespace m3

namespace m3 {

namespace {

// What the player sees while a game runs: the board after each settled
// move, and the moves used when the level's end was decided (the bonus
// play-out spends the rest afterwards).
struct Watch {
  // Borrows all it is given, the frame lengths included, so the game, the level, the stream and
  // that list have to outlive it.
  Watch(HeadlessGame& game, const vantrel::DataSources& level, std::ostream& out, bool quiet, double maxSeconds,
        const std::vector<float>& frameTimes)
      : game(game), level(level), out(out), quiet(quiet), maxSeconds(maxSeconds), frameTimes(frameTimes) {
    // The callback holds this object's address. A Watch must therefore not be copied or moved once
    // built, which is why replay() constructs its own in place.
    game.onCascadeEnd = [this] { cascadeEnd(); };
    checkers = game.injector->getInstance<vantrel::game::requirements::RequirementCheckers>()->createCheckersMap();
  }
  // Writes to the game, so the game must still exist: a Watch has to go before the game it
  // watches.
  ~Watch() { game.onCascadeEnd = nullptr; }
  void cascadeEnd() {
    // The count follows the game until the first cascade end at which the status is no longer 0,
    // and is then frozen. If a level is won with move 18 and the play-out spends 7 more, the
    // result line still says 18.
    if (!decided) {
      used = game.movesUsed();
      decided = game.status() != 0;
    }
    if (!quiet) show();
  }
  void show() {
    if (!move.empty()) out << "\n" << move << "\n";
    // Each heading is printed once. Boards that follow from the same move, as in the bonus
    // play-out, come without one.
    move.clear();
    out << "\n" << BoardText::render(*game.field, false) << progressOf(level, game, checkers);
  }
  // The move about to be played, shown before the board it leads to.
  void played(const char* source) {
    // Stores the text only; the next show() prints it. So this has to be called after the move is
    // started and before settle() runs the frames that lead to its board.
    const HeadlessGame::Drag& drag = game.lastDrag();
    move = "Move: column " + std::to_string(drag.column) + ", row " + std::to_string(drag.row) + ", " +
           directionWord(drag.direction) + " (" + source + ")";
  }
  // Display frames until nothing runs (and, for hinted moves, no move
  // analysis is under way); false when the bound of play time is reached.
  bool settle() {
    while (game.busy() || (waitForHints && game.analysing())) {
      if (!inTime()) return false;
      // Tries the quick way first and plays a single frame when that passes none, so each round of
      // the loop moves time on and the bound is reached in the end.
      if (!idleFrames()) frame();
    }
    return true;
  }
  // Frames of one length in which nothing but counting happens, passed
  // together as the game's own settle passes them; false when the next
  // frame has work (or its length differs from the ones after it).
  bool idleFrames() {
    // With mixed lengths the frames cannot be passed as one run, since they are counted with a
    // single length.
    if (!uniform) return false;
    const float length = frameTimes.front();
    // Well inside the play time left, so that each passed frame would have
    // found time left; the last few frames are played one by one.
    const double ahead = (maxSeconds - seconds) / static_cast<double>(length) - 2;
    if (!(ahead >= 1)) return false;
    // The cap is applied before the cast, so a very large quotient does not overflow the int. The
    // game may pass fewer frames than asked for.
    const int steps = game.passIdleFrames(ahead < MOST_PASSED ? static_cast<int>(ahead) : MOST_PASSED, length);
    if (steps == 0) return false;
    // The sums as frame() makes them, one frame at a time.
    for (int n = 0; n < steps; ++n) seconds += length;
    // Kept in step although nothing was drawn, because frame() chooses its next length from this
    // count.
    frames += steps;
    return true;
  }
  static constexpr int MOST_PASSED = 1 << 20;
  // Whether play time is left: counted in seconds, so that short display
  // frames get as long as the default ones.
  bool inTime() const { return seconds < maxSeconds; }
  // One display frame of the next length.
  void frame() {
    // Goes round the list: with two lengths, frames 0, 1 and 2 take the first, the second and the
    // first again.
    const float length = frameTimes[static_cast<std::size_t>(frames) % frameTimes.size()];
    game.displayFrame(length);
    ++frames;
    seconds += length;
  }
  // `replayLine`: where the replay went; null where none is written.
  // `remark` closes the result line (", played with cheats").
  void result(const std::string* replayLine, const std::string& remark = "") {
    // Above 0 is won, and everything else is printed as lost. A game still running has status 0,
    // so callers make sure the level has ended before they come here.
    const int status = game.status();
    const int score = game.scores();
    // A lost level shows 0 stars whatever its score; starsOf() knows only scores and would give at
    // least one where thresholds exist.
    out << "Result: " << (status > 0 ? "won" : "lost") << ", score " << score << ", "
        << (status > 0 ? starsOf(level, score) : 0) << " stars, " << used << " moves used" << remark << "\n";
    if (replayLine) out << "Replay: " << printable(*replayLine) << "\n";
  }

  HeadlessGame& game;
  const vantrel::DataSources& level;
  std::ostream& out;
  bool quiet;
  double maxSeconds;
  // Has to stay declared before the flag below, whose initialiser reads it: members are
  // initialised in the order of their declaration.
  const std::vector<float>& frameTimes;
  // Every display frame takes the same time.
  const bool uniform = std::adjacent_find(frameTimes.begin(), frameTimes.end(), std::not_equal_to<>()) ==
                       frameTimes.end();
  // Set for hinted play, where settle() also waits for the move analysis, so that it is finished
  // when the next hint is asked for.
  bool waitForHints = false;
  Checkers checkers;
  bool decided = false;
  // Moves used at the latest cascade end before the level was decided, or at the one that decided
  // it.
  int used = 0;
  int frames = 0;
  // A double summing float lengths; both ways of passing frames add them one at a time, so the
  // rounding is the same and the bound does not shift.
  double seconds = 0;
  std::string move;
};

// UTC time to the second, in 16 characters, which leaves room in the buffer. The fixed width makes
// replays of one level and seed sort by age.
std::string stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

// Plays one level to its end. What can be checked without a game comes first: the numbers, the
// moves file, the replay's path, the level and the boosters. Then the loop makes one move per
// round and lets the board settle, and at last the replay is written.
int Cli::play(const PlayOptions& options) {
  const std::optional<std::int32_t> number = positive(options.level);
  if (!number) return usageError("LEVEL must be a level number, not '" + options.level + "'");
  std::int32_t seed = 0;
  if (options.seed) {
    const std::optional<std::int32_t> given = positive(*options.seed);
    if (!given) return usageError("--seed must be a number from 1 to 2147483647, not '" + *options.seed + "'");
    seed = *given;
  } else {
    seed = freshSeed();
  }
  if (options.window) {
    // Window play leaves here, before any replay path is made up or claimed; the runner's return
    // value becomes the exit code.
    if (!windowRunner()) return failed("this build of m3 has no window back-end");
    WindowOptions window;
    window.contentDir = _contentDir;
    window.level = *number;
    window.seed = seed;
    window.frames = options.frames;
    window.screenshot = options.screenshot;
    window.holdChain = options.holdChain;
    window.wandTap = options.wandTap;
    window.autoMoves = options.autoMoves;
    window.burstShot = options.burstShot;
    window.bonusShots = options.bonusShots;
    window.width = options.width;
    window.height = options.height;
    window.boosters = options.boosters;
    window.swapBooster = options.swapBooster;
    window.fixedFrames = options.fixedFrames;
    window.boardScreen = options.boardScreen;
    window.drawEvery = options.drawEvery;
    // Without --out no path is filled in: the default replay folder serves headless play only.
    if (options.out) window.replayOut = *options.out;
    return windowRunner()(window, _out, _err);
  }
  // Anything but these two words is a file name, so a moves file called "auto" has to be given as
  // "./auto".
  const bool automatic = options.moves == "auto";
  const bool hinted = options.moves == "hint";
  std::vector<ScriptedMove> script;
  if (!automatic && !hinted)
    if (auto problem = readMoves(options.moves, script)) return badInput(*problem);
  std::string replayPath;
  if (options.out) {
    replayPath = *options.out;
  } else {
    const std::string folder = defaultReplayDir();
    if (folder.empty())
      return badInput("no folder for replays: neither XDG_DATA_HOME nor HOME is set to an absolute path; "
                      "give --out FILE");
    // Level 3 with seed 42 gives "level_3_seed_42_", then the time and ".txt". Two plays started
    // within one second get the same name, which the claim below settles.
    replayPath = (std::filesystem::path(folder) /
                  ("level_" + std::to_string(*number) + "_seed_" + std::to_string(seed) + "_" + stamp() + ".txt"))
                     .string();
  }
  try {
    ContentPack pack(_contentDir);
    for (const std::string& warning : pack.warnings()) _err << "m3: warning: " << printable(warning) << "\n";
    if (!pack.find(*number) && pack.problems().empty())
      return badInput("level " + std::to_string(*number) + " is not in the demo pack");
    auto level = pack.load(*number);
    const auto& size = level->levelSize();
    // Counting from 0, a board 9 wide takes columns 0 to 8, so a column equal to the width is
    // already off. A level without a size refuses every scripted move.
    for (const ScriptedMove& move : script)
      if (!size || move.column >= size->width || move.row >= size->height)
        return badInput("MOVES line " + std::to_string(move.line) + ": column " + std::to_string(move.column) +
                        ", row " + std::to_string(move.row) + " is off the " + sizeOf(*level) + " board");
    // Before the game: a path that cannot be written fails at once. A
    // fresh name of the replay folder that is taken gets a number.
    std::string problem;
    // A name the user gave must not be swapped for another, so there a taken one is an error; only
    // a name made up here may move on to the next.
    const std::unique_ptr<ReplayFile> replayFile =
        ReplayFile::claim(replayPath, options.out ? ReplayFile::Taken::Fail : ReplayFile::Taken::NextName, problem);
    if (!replayFile) return badInput(problem);

    foundation::Value chosen = foundation::Value::map();
    for (const std::string& name : options.boosters) {
      // Asked of the loaded level, since the names were so far only checked for spelling.
      if (!HeadlessLevel::startBoostersOf(*level)->isAvailable(name))
        return badInput("level " + std::to_string(*number) + " does not offer the start booster " + name);
      chosen.set(name, true);
    }
    // Chosen for this game only.
    const ChosenStartBoosters chosenBoosters(chosen);

    const RuleSet rules = options.title ? RuleSet::Title : RuleSet::Engine;
    auto owned = startLevel(*level, *number, seed, rules);
    HeadlessGame& game = *owned;
    const KeepIfEnding keep{owned, _endsProcess};
    // Declared after the game's owner and the keeper, so it is destroyed before both and can still
    // clear its callback in a living game.
    Watch watch(game, *level, _out, options.quiet, maxPlaySeconds(), _frameTimes);
    watch.waitForHints = hinted;
    if (!options.quiet) {
      _out << "Level " << *number << " (location " << pack.find(*number)->location << ", " << pack.kind(*number)
           << "), " << sizeOf(*level) << ", " << coloursOf(*level) << " colours, seed " << seed << rulesNote(rules)
           << "\n";
      _out << BoardText::legend() << "\n";
    }
    const std::string stuck = "level " + std::to_string(*number) + " with seed " + std::to_string(seed) +
                              " did not end within " + std::to_string(_maxPlayFrames / 100) +
                              " s of play time; stopped";
    // The board has to come to rest before the first move is chosen; a level that never does is
    // stopped here and not in the loop.
    if (!watch.settle()) return failed(stuck);
    if (!options.quiet) {
      _out << "\nStart:";
      watch.show();
    }
    // The player's choices get a generator of their own, seeded like the level, so the same level
    // and seed lead to the same picks.
    vantrel::game::generators::RandomGenerator choice;
    choice.initSeed(seed);
    std::size_t next = 0;
    int refusedMoves = 0;
    // 0 means that no swap booster was asked for, and the step then counts as done from the start.
    bool swapped = options.swapBooster == 0;
    while (game.status() == 0) {
      // One more than the moves used is the number of the move about to be played, so N = 1 acts
      // before the first. The test is "at least" and not "equal", so a count that jumps past N
      // still triggers it.
      if (!swapped && game.movesUsed() + 1 >= options.swapBooster) {
        // Marked before the attempt, so it is tried once only. If the booster cannot be used, the
        // round goes on with an ordinary move.
        swapped = true;
        if (game.useSwapBooster(choice)) {
          watch.played("swap booster");
          if (!watch.settle()) return failed(stuck);
          // Back to the loop's test, since the exchange itself may have ended the level.
          continue;
        }
      }
      if (hinted) {
        if (!game.playHintMove(choice))
          return failed("level " + std::to_string(*number) + " with seed " + std::to_string(seed) +
                        ": no move is possible and the level does not end");
        // A hinted round can still fall back on the seeded player; the label tells which of the
        // two chose the move.
        watch.played(game.lastDrag().hinted ? "hint" : "auto player, no hint at hand");
      } else if (automatic) {
        if (!game.playRandomMove(choice))
          return failed("level " + std::to_string(*number) + " with seed " + std::to_string(seed) +
                        ": no move is possible and the level does not end");
        watch.played("auto player");
      } else {
        // The level has not ended, so there is no result: this returns before the commit, and no
        // replay text is written.
        if (next >= script.size())
          return failed("the MOVES file ran out after " + std::to_string(script.size()) + " moves (" +
                        std::to_string(refusedMoves) + " refused); level " + std::to_string(*number) +
                        " has not ended");
        const ScriptedMove& move = script[next++];
        const std::string where = "MOVES line " + std::to_string(move.line) + ": column " +
                                  std::to_string(move.column) + ", row " + std::to_string(move.row) + " " +
                                  directionWord(move.direction) + " refused: ";
        const auto& stone = game.field->getStone(move.column, move.row);
        // Checked when the move's turn comes, because which cells hold a stone depends on the
        // moves before it.
        if (!stone || stone->stoneType() == vantrel::game::StoneType::EMPTY) {
          _err << "m3: " << where << "no stone there; skipped\n";
          ++refusedMoves;
          continue;
        }
        // Both counts are taken before the drag. Compared after settling, they tell an accepted
        // move, a swap that was taken back, and a drag that did nothing.
        const int used = game.movesUsed();
        const std::size_t recorded = HeadlessGame::replayText().size();
        game.drag(stone, move.direction);
        watch.played(("MOVES line " + std::to_string(move.line)).c_str());
        if (!watch.settle()) return failed(stuck);
        // A swap that counts as a move used one; a refused one records a
        // swap back, or nothing where the stone cannot move at all.
        if (game.movesUsed() == used && game.status() == 0) {
          _err << "m3: " << where
               << (HeadlessGame::replayText().size() != recorded
                       ? "the swap makes no match; skipped\n"
                       : "the stone cannot move that way (locked, blocked or at the edge); skipped\n");
          // Drops the heading that played() stored, so that no later board is shown under a
          // refused move.
          watch.move.clear();
          ++refusedMoves;
        }
        // This branch has already settled the board; the shared settle() below serves the hinted
        // and automatic moves.
        continue;
      }
      if (!watch.settle()) return failed(stuck);
    }

    // Returns the problem's text when writing fails and nothing on success, so a set value here
    // means failure.
    const std::optional<std::string> written = replayFile->commit(game.recordedText());
    if (!options.quiet) _out << "\n";
    const std::string notWritten = "not written";
    // The result is printed even when the replay could not be written, since the game was played;
    // the error and its exit code follow.
    watch.result(written ? &notWritten : &replayFile->path());
    if (written) return badInput(*written);
    return OK;
  } catch (const PackError& e) {
    return failed(e.what());
  } catch (const std::exception& e) {
    return failed("level " + std::to_string(*number) + " cannot be played: " + e.what());
  }
}

// Plays a recorded game again and accepts it only if the game records the very same text. The
// cheap checks come first: the text's form, its seed, the rules, the level, the boosters and the
// header. Output is held back until all of them and the playback have passed.
int Cli::replay(const std::string& file, bool quiet, bool title) {
  const TextFile read = readTextFile(file, MAX_REPLAY_BYTES, "the replay");
  if (read.error) return badInput(*read.error);
  // A copy that loses its trailing white space: the comparison at the end is exact, and a final
  // line break from an editor must not fail it.
  std::string text = read.text;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  const std::string refused = "the replay '" + file + "' is refused: ";
  if (text.empty()) return failed(refused + "it is empty");
  const auto parsed = vantrel::game::timeline::replay::ReplayText::read(text);
  if (parsed.error) return failed(refused + *parsed.error);
  // ReplayText can hand back a seed below 1; play() does not accept one, so no level here starts
  // from it.
  if (parsed.seed < 1) return failed(refused + "its seed " + std::to_string(parsed.seed) + " is not from 1 to 2147483647");
  // Played by the rules the text names; --title only insists on them.
  const RuleSet rules = ReplayRules::of(text);
  if (title && rules != RuleSet::Title)
    return badInput("the replay '" + file + "' was recorded under " + ruleSetName(rules) +
                    ", not under the title's rules that --title asks for; replay it without --title");
  try {
    ContentPack pack(_contentDir);
    for (const std::string& warning : pack.warnings()) _err << "m3: warning: " << printable(warning) << "\n";
    std::shared_ptr<vantrel::DataSources> level;
    try {
      // Has its own try block so that a level the pack cannot load is reported as a refusal of
      // this replay, not as a bare pack error.
      level = pack.load(parsed.level);
    } catch (const PackError& e) {
      return failed(refused + e.what());
    }
    HeadlessGame::prepare(*level);
    // Checked against the level because the header comes from a file and can name a booster that
    // this level does not offer.
    const auto offered = HeadlessLevel::startBoostersOf(*level);
    for (const auto& [name, chosen] : {std::pair{"makeSuper", parsed.makeSuper},
                                       std::pair{"makeIceCream", parsed.makeIceCream},
                                       std::pair{"explodeSquare", parsed.explodeSquare}})
      if (chosen && !offered->isAvailable(name))
        return failed(refused + "its header chooses the start booster " + name + ", which level " +
                      std::to_string(parsed.level) + " does not offer");
    // The same two generators and the same seed as in startLevel(), set before the game is built,
    // so that draws outside the recorded moves repeat as well.
    vantrel::misc::GlobalRandom::instance().seed(static_cast<std::uint32_t>(parsed.seed));
    host::engine::Random::seed(static_cast<std::uint32_t>(parsed.seed));
    // Shown only once the replay is accepted.
    std::ostringstream shown;
    // Optional because the game comes into being only inside the callback below, while the watch
    // has to live on after it.
    std::optional<Watch> watch;
    std::optional<std::string> difference;
    // Opened as the text's header asks, and its records played back fast.
    HeadlessReplay replayed(rules, *level, text, true, [&](HeadlessGame& game, const std::string& built) {
      // Before any move: a header the pack does not build would fail only at the end.
      difference = headerDifference(text, built, parsed.level);
      // False tells the caller not to go on; the message is kept outside the callback and tested
      // before started(), so the differing field is named and not just a level that did not start.
      if (difference) return false;
      // Built in place, as its callback holds its own address, and given the buffer for a stream,
      // so its boards are held back with the rest.
      watch.emplace(game, *level, shown, quiet, maxPlaySeconds(), _frameTimes);
      if (!quiet)
        shown << "Replay of level " << parsed.level << ", seed " << parsed.seed << ", " << parsed.records.size()
              << " records" << rulesNote(rules) << "\n"
              << BoardText::legend() << "\n";
      return true;
    });
    const KeepIfEnding keep{replayed.game, _endsProcess};
    // The watch lets go of the game before the game goes.
    struct Unwatch {
      // The watch is declared before the replayed game, so on its own it would be destroyed after
      // it and then write to a game that is gone. This guard is declared last and empties it
      // first, on every return below.
      std::optional<Watch>& watch;
      ~Unwatch() { watch.reset(); }
    } unwatch{watch};
    if (difference) return failed(refused + *difference);
    if (!replayed.started()) return failed(refused + "its level did not start");
    HeadlessGame& game = *replayed.game;
    auto& player = replayed.player();
    while (player.actionStep() < player.stepCount() && watch->inTime()) watch->frame();
    // Both parts are needed: all recorded steps were taken, and the board came to rest after the
    // last one. If time ran out first, settle() is not called at all.
    const bool done = player.actionStep() >= player.stepCount() && watch->settle();
    player.stop();
    if (!done)
      return failed(refused + "it did not end within " + std::to_string(_maxPlayFrames / 100) + " s of play time");
    // A record that is not legal on the rebuilt board plays as something else.
    if (const std::string again = game.recordedText(); again != text) {
      // Splits at ';', which makes part 0 the header and part n the n-th record.
      auto records = [](const std::string& t) {
        std::vector<std::string> parts;
        std::istringstream in(t);
        for (std::string part; std::getline(in, part, ';');) parts.push_back(part);
        return parts;
      };
      const auto want = records(text);
      const auto got = records(again);
      // Starts past the header, which has already been compared. If one text is the beginning of
      // the other, the search stops at the first missing record: 5 records against 3 equal ones
      // gives 4.
      std::size_t n = 1;
      while (n < want.size() && n < got.size() && want[n] == got[n]) ++n;
      return failed(refused + "its moves do not replay on level " + std::to_string(parsed.level) +
                    " as they were recorded (from record " + std::to_string(n) + " on)");
    }
    // The text matched, but it can be that of a game broken off early, for which there is no
    // result to print.
    if (game.status() == 0) return failed(refused + "it stops before level " + std::to_string(parsed.level) + " ends");
    // It replays, but the console changed the game: no clean result.
    const bool cheated = holdsCheats(parsed.records);
    if (!quiet) shown << "\n";
    // It writes no replay: no "Replay:" line.
    watch->result(nullptr, cheated ? ", played with cheats" : "");
    // Reached only by an accepted replay; a refused one leaves the output empty and writes to the
    // error stream alone.
    _out << shown.str();
    // A replay with cheats prints its result too, and the exit code keeps it apart from a clean
    // one.
    return cheated ? CHEATED : OK;
  } catch (const PackError& e) {
    return failed(e.what());
  } catch (const std::exception& e) {
    return failed(refused + e.what());
  }
}

}  // namespace m3
