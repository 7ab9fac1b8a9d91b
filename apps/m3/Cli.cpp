#include "apps/m3/Cli.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iomanip>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <set>

#include "apps/m3/BoardText.h"
#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessLevel.h"
#include "vantrel/DataSources.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/LevelRequirement.h"

#ifndef M3_CONTENT_DIR
#define M3_CONTENT_DIR ""
#endif

namespace m3 {

namespace {

// A whole number from 1 to the largest 32-bit int, nothing else.
std::optional<std::int32_t> positive(const std::string& text) {
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

std::string goalsOf(const vantrel::DataSources& level) {
  std::string text;
  for (const auto& goal : level.requirements()) {
    if (!goal) continue;
    if (!text.empty()) text += ", ";
    text += goal->getType();
    if (goal->getStone()) text += " " + *goal->getStone();
    text += " " + std::to_string(goal->getCount());
  }
  return text.empty() ? "none" : text;
}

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

std::int32_t freshSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::int32_t>(1, std::numeric_limits<std::int32_t>::max())(device);
}

}  // namespace

Cli::Cli(std::string contentDir, std::ostream& out, std::ostream& err)
    : _contentDir(std::move(contentDir)), _out(out), _err(err) {}

std::string Cli::defaultContentDir(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code error;
  const std::string built = M3_CONTENT_DIR;
  if (!built.empty() && fs::is_directory(built, error)) return built;
  if (argv0 && *argv0) {
    const fs::path exe = fs::absolute(argv0, error).parent_path();
    for (const fs::path& candidate : {exe / "content", exe.parent_path() / "content"})
      if (fs::is_directory(candidate / "locations_zip", error)) return candidate.string();
  }
  return built.empty() ? "content" : built;
}

void Cli::printUsage(std::ostream& out) {
  out << "Usage: m3 [options] [command [arguments]]\n"
         "\n"
         "The match-3 game and its headless tools.\n"
         "\n"
         "Commands:\n"
         "  levels                  list the demo pack's levels\n"
         "  board LEVEL [--seed N]  build a level's board and print it; the same\n"
         "                          seed (1 to 2147483647) prints the same board\n"
         "\n"
         "Options:\n"
         "  --content DIR    read the demo pack from DIR (default: the pack built with m3)\n"
         "  -h, --help       show this help and exit\n"
         "  -V, --version    show the version and exit\n";
}

int Cli::usageError(const std::string& message) {
  _err << "m3: " << message << "\n\n";
  printUsage(_err);
  return USAGE;
}

int Cli::failed(const std::string& message) {
  _err << "m3: " << message << "\n";
  return FAILED;
}

int Cli::run(const std::vector<std::string>& args) {
  std::vector<std::string> words;
  std::optional<std::string> seed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "--help") {
      printUsage(_out);
      return OK;
    }
    if (arg == "-V" || arg == "--version") {
      _out << "m3 " << VERSION << "\n";
      return OK;
    }
    if (arg == "--content" || arg == "--seed") {
      if (i + 1 >= args.size()) return usageError("option '" + arg + "' needs a value");
      if (arg == "--content")
        _contentDir = args[++i];
      else
        seed = args[++i];
      continue;
    }
    if (arg.starts_with("--content=")) {
      _contentDir = arg.substr(10);
      continue;
    }
    if (arg.starts_with("--seed=")) {
      seed = arg.substr(7);
      continue;
    }
    if (arg.size() > 1 && arg[0] == '-') return usageError("unknown option '" + arg + "'");
    words.push_back(arg);
  }

  if (words.empty()) {
    if (seed) return usageError("--seed belongs to the board command");
    return summary();
  }
  const std::string& command = words[0];
  if (command == "levels") {
    if (words.size() > 1) return usageError("levels takes no arguments");
    if (seed) return usageError("--seed belongs to the board command");
    return levels();
  }
  if (command == "board") {
    if (words.size() != 2) return usageError("board takes one LEVEL number");
    return board(words[1], seed ? &*seed : nullptr);
  }
  return usageError("unknown command '" + command + "'");
}

void Cli::reportPack(const ContentPack& pack) {
  for (const std::string& problem : pack.problems()) _err << "m3: " << problem << "\n";
  for (const std::string& warning : pack.warnings()) _err << "m3: warning: " << warning << "\n";
}

int Cli::summary() {
  _out << "m3 " << VERSION << ": the match-3 game and its headless tools.\n";
  try {
    ContentPack pack(_contentDir);
    reportPack(pack);
    int readable = 0;
    for (const ContentPack::Level& entry : pack.levels()) {
      try {
        pack.load(entry.number);
        ++readable;
      } catch (const PackError&) {
      }
    }
    _out << "Demo pack: " << readable << " levels in " << pack.locationCount() << " locations (" << pack.dir()
         << ")";
    if (readable < static_cast<int>(pack.levels().size()) || !pack.problems().empty())
      _out << "; some cannot be read (m3 levels tells why)";
    _out << ".\n";
  } catch (const PackError& e) {
    _out << "Demo pack: none (" << e.what() << ").\n";
  }
  _out << "\n";
  printUsage(_out);
  return OK;
}

int Cli::levels() {
  try {
    ContentPack pack(_contentDir);
    reportPack(pack);
    struct Row {
      const ContentPack::Level* entry;
      std::shared_ptr<vantrel::DataSources> level;
    };
    // Loaded first, so that the count holds only the levels that can be read.
    std::vector<Row> rows;
    int readable = 0;
    for (const ContentPack::Level& entry : pack.levels()) {
      Row row{&entry, nullptr};
      try {
        row.level = pack.load(entry.number);
        ++readable;
      } catch (const std::exception& e) {
        _err << "m3: " << e.what() << "\n";
      }
      rows.push_back(std::move(row));
    }
    _out << "Demo pack: " << readable << " levels in " << pack.locationCount() << " locations (" << pack.dir()
         << ")\n\n";
    _out << "level  location  kind        size  colours  goals\n";
    for (const Row& row : rows) {
      _out << std::setw(5) << row.entry->number << "  " << std::setw(8) << row.entry->location << "  ";
      if (!row.level) {
        _out << "unreadable\n";
        continue;
      }
      _out << std::left << std::setw(10) << pack.kind(row.entry->number) << std::right << std::setw(6)
           << sizeOf(*row.level) << std::setw(9) << coloursOf(*row.level) << "  " << goalsOf(*row.level) << "\n";
    }
    const bool broken = readable < static_cast<int>(rows.size()) || !pack.problems().empty();
    return broken ? FAILED : OK;
  } catch (const PackError& e) {
    return failed(e.what());
  }
}

int Cli::board(const std::string& levelText, const std::string* seedText) {
  const std::optional<std::int32_t> number = positive(levelText);
  if (!number) return usageError("LEVEL must be a level number, not '" + levelText + "'");
  std::int32_t seed = 0;
  if (seedText) {
    const std::optional<std::int32_t> given = positive(*seedText);
    if (!given) return usageError("--seed must be a number from 1 to 2147483647, not '" + *seedText + "'");
    seed = *given;
  } else {
    seed = freshSeed();
  }
  try {
    ContentPack pack(_contentDir);
    for (const std::string& warning : pack.warnings()) _err << "m3: warning: " << warning << "\n";
    auto level = pack.load(*number);
    HeadlessLevel built(*level, *number, seed);
    _out << "Level " << *number << " (location " << pack.find(*number)->location << ", " << pack.kind(*number)
         << "), " << sizeOf(*level) << ", " << coloursOf(*level) << " colours, seed " << seed << "\n";
    _out << "Goals: " << goalsOf(*level) << "\n\n";
    _out << BoardText::render(built.field()) << "\n";
    _out << "Possible moves: " << built.possibleMoves() << "\n";
    if (built.hasReadyMatch()) _out << "A line already stands on the board.\n";
    return OK;
  } catch (const PackError& e) {
    return failed(e.what());
  } catch (const std::exception& e) {
    return failed("level " + std::to_string(*number) + " cannot be built: " + e.what());
  }
}

}  // namespace m3
