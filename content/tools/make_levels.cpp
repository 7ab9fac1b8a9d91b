// make_levels: builds the demo pack's location bundles from the readable
// level sources.
//
//   make_levels SOURCE_DIR OUT_DIR
//
// SOURCE_DIR holds one folder per location, "location_<id>", with level files
// "level_<n>.xml" / "level_<n>.json" (test group 0) or "level_<n>_ab<g>.xml"
// / ".json", and optionally "location_details.json". XML sources may be
// indented and commented; they are stored compact, as the game's files are.
// Every level is parsed and checked before any bundle is written, so a
// broken or unplayable source, two sources for one level, a source that is
// not a file or a level number that reaches into another location's range
// stops the build with the file's name. Writes
// OUT_DIR/locations_zip/location_<id>.zip with the default level salt.
#include <pugixml.hpp>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "foundation/misc/JsonExtension.h"
#include "vantrel/DataSources.h"
#include "vantrel/location/LevelBundleWriter.h"
#include "vantrel/location/LevelsManager.h"

namespace fs = std::filesystem;

namespace {

struct SourceError {
  std::string message;
};

std::optional<std::int32_t> number(std::string_view digits) {
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < 0) return std::nullopt;
  return value;
}

// "level_<n>" or "level_<n>_ab<g>" -> level and group.
std::optional<std::pair<std::int32_t, std::int32_t>> levelName(const std::string& stem) {
  if (!stem.starts_with("level_")) return std::nullopt;
  std::string_view rest = std::string_view(stem).substr(6);
  std::int32_t group = 0;
  if (auto ab = rest.find("_ab"); ab != std::string_view::npos) {
    auto g = number(rest.substr(ab + 3));
    if (!g) return std::nullopt;
    group = *g;
    rest = rest.substr(0, ab);
  }
  auto level = number(rest);
  if (!level || *level < 1) return std::nullopt;
  return std::make_pair(*level, group);
}

// Sources may be indented and commented, so they may be larger than the
// level files they give, but not without bound.
constexpr std::uintmax_t MAX_SOURCE_BYTES = 4 * vantrel::location::LevelsManager::MAX_LEVEL_BYTES;

std::string readFile(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) throw SourceError{"cannot read " + path.string()};
  if (size > MAX_SOURCE_BYTES)
    throw SourceError{path.string() + ": the source is " + std::to_string(size) + " bytes; a source has at most " +
                      std::to_string(MAX_SOURCE_BYTES >> 20) + " MiB"};
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError{"cannot read " + path.string()};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The level XML without white space between elements, comments or declaration.
std::string compactXml(const fs::path& path, const std::string& text) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_string(text.c_str());
  if (!parsed) throw SourceError{path.string() + ": " + parsed.description() + " at byte " + std::to_string(parsed.offset)};
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

std::string levelBody(const fs::path& path, std::int32_t level) {
  const std::string text = readFile(path);
  std::string body = path.extension() == ".xml" ? compactXml(path, text) : trimmed(text);
  if (path.extension() == ".json" && (body.empty() || body.front() == '<'))
    throw SourceError{path.string() + ": a JSON level must be a JSON object"};
  using vantrel::location::LevelsManager;
  if (const std::string problem =
          LevelsManager::oversizedLevel("its level file", LevelsManager::CHECK_VALUE_LENGTH + body.size());
      !problem.empty())
    throw SourceError{path.string() + ": " + problem};
  vantrel::DataSources check;
  std::string problem;
  std::vector<std::string> notes;
  try {
    check.parseData(body);
    if (!check.levelData() || check.levelData()->empty())
      problem = "the level has no cells";
    else
      problem = check.unplayableReason(level, &notes);
  } catch (const std::exception& e) {
    problem = e.what();
  }
  for (const std::string& note : notes) std::cerr << "make_levels: " << path.string() << ": warning: " << note << "\n";
  if (!problem.empty()) throw SourceError{path.string() + ": " + problem};
  return body;
}

// One location's sources, read and checked, not written yet.
struct Location {
  std::int32_t id = 0;
  fs::path folder;
  vantrel::location::LevelBundleWriter writer{std::string(vantrel::location::LevelsManager::DEFAULT_LEVEL_SALT)};
  // Level number -> one of its source files (for messages).
  std::map<std::int32_t, fs::path> levels;
  int files = 0;

  std::int32_t first() const { return levels.begin()->first; }
  std::int32_t last() const { return levels.rbegin()->first; }
};

bool isLevelFileName(const fs::path& path) {
  const std::string ext = path.extension().string();
  return (ext == ".xml" || ext == ".json") && levelName(path.stem().string());
}

void readLocation(Location& location) {
  std::map<std::string, fs::path> files;  // sorted, so output order never depends on the file system
  for (const auto& item : fs::directory_iterator(location.folder)) {
    std::error_code error;
    const std::string name = item.path().filename().string();
    if (item.is_regular_file(error)) {
      files.emplace(name, item.path());
    } else if (isLevelFileName(item.path()) || name == vantrel::location::LevelsManager::DESCRIPTION_FILE_NAME) {
      // Skipped, its level would be missing from the bundle without a word.
      throw SourceError{item.path().string() + ": not a file"};
    }
  }
  // Counted before any is parsed: the game reads no bundle of more.
  std::set<std::int32_t> numbers;
  for (const auto& [name, path] : files)
    if (isLevelFileName(path)) numbers.insert(levelName(path.stem().string())->first);
  if (numbers.size() > vantrel::location::LevelsManager::MAX_BUNDLE_LEVELS)
    throw SourceError{location.folder.string() + ": " + std::to_string(numbers.size()) +
                      " levels; a location holds at most " +
                      std::to_string(vantrel::location::LevelsManager::MAX_BUNDLE_LEVELS)};
  // (level, group) -> the source that gave it.
  std::map<std::pair<std::int32_t, std::int32_t>, fs::path> sources;
  for (const auto& [name, path] : files) {
    if (name == vantrel::location::LevelsManager::DESCRIPTION_FILE_NAME) {
      const std::string text = trimmed(readFile(path));
      const foundation::Value details = vantrel::misc::JsonExtension::jsonToDictionary(text);
      if (!details.isMap()) throw SourceError{path.string() + ": not a JSON object"};
      for (const auto& [key, entry] : details.asMap())
        if (!entry.isMap() || (entry.has("type") && !entry["type"].isString()))
          throw SourceError{path.string() + ": the entry \"" + key + "\" is not an object with a \"type\" text"};
      location.writer.addEntry(name, text);
      continue;
    }
    auto level = levelName(path.stem().string());
    if (!isLevelFileName(path)) {
      std::cerr << "make_levels: skipping " << path.string() << " (not a level file name)\n";
      continue;
    }
    auto [known, added] = sources.emplace(*level, path);
    if (!added)
      throw SourceError{path.string() + ": level " + std::to_string(level->first) + " of test group " +
                        std::to_string(level->second) + " is also given by " + known->second.filename().string()};
    location.writer.addLevel(level->first, level->second, levelBody(path, level->first));
    location.levels.emplace(level->first, path);
    ++location.files;
  }
  if (location.files == 0) throw SourceError{location.folder.string() + ": no level files"};
}

// The game finds a level's bundle by the first location whose range holds
// it, so the ranges must not overlap: one stray number would hide every
// level of another location.
void checkRanges(const std::map<std::int32_t, Location>& locations) {
  for (auto a = locations.begin(); a != locations.end(); ++a) {
    for (auto b = std::next(a); b != locations.end(); ++b) {
      const bool aFirst = a->second.first() <= b->second.first();
      const Location& low = aFirst ? a->second : b->second;
      const Location& high = aFirst ? b->second : a->second;
      if (low.last() < high.first()) continue;
      // Blame the levels whose removal ends the overlap, the fewer of the
      // two choices: the low location's from the high one's start, or the
      // high location's up to the low one's end.
      std::vector<std::int32_t> fromLow;
      std::vector<std::int32_t> fromHigh;
      for (const auto& [level, path] : low.levels)
        if (level >= high.first()) fromLow.push_back(level);
      for (const auto& [level, path] : high.levels)
        if (level <= low.last()) fromHigh.push_back(level);
      const bool blameLow = fromLow.size() <= fromHigh.size();
      const Location& stray = blameLow ? low : high;
      const Location& other = blameLow ? high : low;
      const std::int32_t level = blameLow ? fromLow.back() : fromHigh.front();
      throw SourceError{stray.levels.at(level).string() + ": with level " + std::to_string(level) + ", location " +
                        std::to_string(stray.id) + "'s levels (" + std::to_string(stray.first()) + " to " +
                        std::to_string(stray.last()) + ") overlap location " + std::to_string(other.id) + "'s (" +
                        std::to_string(other.first()) + " to " + std::to_string(other.last()) +
                        "); each location's levels must form a range of their own"};
    }
  }
}

void writeLocation(const Location& location, const fs::path& outDir) {
  const fs::path out = outDir / "locations_zip" / ("location_" + std::to_string(location.id) + ".zip");
  if (!location.writer.save(out.string())) throw SourceError{"cannot write " + out.string()};
  std::cout << "make_levels: " << out.string() << " (" << location.files << " levels)\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: make_levels SOURCE_DIR OUT_DIR\n";
    return 2;
  }
  const fs::path source = argv[1];
  const fs::path outDir = argv[2];
  try {
    std::error_code error;
    if (!fs::is_directory(source, error)) throw SourceError{"no source folder " + source.string()};
    fs::create_directories(outDir / "locations_zip", error);
    if (error) throw SourceError{"cannot create " + (outDir / "locations_zip").string() + ": " + error.message()};
    std::map<std::int32_t, Location> locations;
    for (const auto& item : fs::directory_iterator(source)) {
      const std::string name = item.path().filename().string();
      if (!item.is_directory() || !name.starts_with("location_")) continue;
      auto id = number(std::string_view(name).substr(9));
      if (!id || *id < 1) throw SourceError{item.path().string() + ": a location folder is location_<id>"};
      Location& location = locations[*id];
      location.id = *id;
      location.folder = item.path();
    }
    if (locations.empty()) throw SourceError{source.string() + ": no location_<id> folders"};
    // Everything is checked before the first bundle is written.
    for (auto& [id, location] : locations) readLocation(location);
    checkRanges(locations);
    for (const auto& [id, location] : locations) writeLocation(location, outDir);
    // A bundle whose sources are gone would still be read as part of the pack.
    for (const auto& item : fs::directory_iterator(outDir / "locations_zip")) {
      const std::string name = item.path().filename().string();
      if (!name.starts_with("location_") || item.path().extension() != ".zip") continue;
      auto id = number(std::string_view(name).substr(9, name.size() - 13));
      if (!id || !locations.count(*id)) fs::remove(item.path(), error);
    }
  } catch (const SourceError& e) {
    std::cerr << "make_levels: " << e.message << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "make_levels: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
