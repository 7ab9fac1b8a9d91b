/*
 * Turns a folder of zip bundles into a sorted list of playable levels and builds one level's data
 * on request. The constructor does the scanning: it reads each bundle, lets the manager register
 * it under a name, works out which level numbers it holds and publishes the level ranges. Bundles
 * that fail are unregistered and noted as text, which later error messages repeat. Registrations
 * and ranges live in static tables of the asset and location managers, so the destructor takes
 * them out again.
 */
#include "apps/m3/ContentPack.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "foundation/Value.h"
#include "foundation/misc/JsonCodec.h"
#include "vantrel/DataSources.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/loader/ZipAssetWrapper.h"
#include "vantrel/location/LevelsManager.h"
#include "vantrel/location/LocationManager.h"

namespace m3 {

namespace fs = std::filesystem;
using vantrel::location::LevelsManager;

namespace {

// The number between prefix and suffix when the name is exactly that; -1 otherwise.
std::int32_t numberIn(std::string_view name, std::string_view prefix, std::string_view suffix) {
  // The size test leaves at least one character between prefix and suffix, so digits.front() below
  // is valid: "location_.zip" gives -1, "location_12.zip" gives 12.
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) return -1;
  const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  // One number has one spelling: "location_07.zip" is refused and cannot compete with
  // "location_7.zip" for id 7.
  if (digits.front() == '0' && digits.size() > 1) return -1;
  std::int32_t value = -1;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first character that is no digit, so "12a" parses as 12 with the end
  // short of the text. Zero, negative and overflowing numbers are refused too.
  if (error != std::errc() || end != digits.data() + digits.size() || value < 1) return -1;
  return value;
}

}  // namespace

ContentPack::ContentPack(std::string dir)
    : _dir(std::move(dir)), _manager(std::make_shared<vantrel::location::LevelsManager>()) {
  const fs::path bundles = fs::path(_dir) / "locations_zip";
  std::error_code error;
  if (!fs::is_directory(bundles, error)) throw PackError("no demo pack in " + _dir + " (no locations_zip folder)");

  // Sorted by id, since a directory is listed in no fixed order. The order decides which bundle
  // keeps a level found in two.
  std::map<std::int32_t, fs::path> files;
  for (const auto& item : fs::directory_iterator(bundles, error)) {
    const std::int32_t id = numberIn(item.path().filename().string(), "location_", ".zip");
    if (id > 0) files.emplace(id, item.path());
  }

  vantrel::location::LocationManager::LocationList ranges;
  std::map<std::int32_t, std::int32_t> owner;
  for (const auto& [id, path] : files) {
    const std::string name = _manager->getLibForLocation(id);
    std::optional<std::string> cause = readBundle(path, name);
    // 0 stands for "no level yet"; numberIn never answers a level below 1.
    std::int32_t first = 0;
    std::int32_t last = 0;
    if (!cause) {
      const auto bundle = vantrel::loader::AssetManager::getAssetByName(name);
      std::vector<std::int32_t> held;
      for (const std::string& entry : bundle->getFileList())
        if (const std::int32_t level = numberIn(entry, "level_", "_ab0.xml"); level > 0) held.push_back(level);
      if (held.size() > LevelsManager::MAX_BUNDLE_LEVELS) {
        cause = "holds " + std::to_string(held.size()) + " levels; a bundle holds at most " +
                std::to_string(LevelsManager::MAX_BUNDLE_LEVELS);
        // Cleared so that the refused bundle claims no level in `owner`, which would keep a later
        // bundle from supplying it.
        held.clear();
      }
      for (const std::int32_t level : held) {
        // A level in two bundles belongs to the first.
        if (!owner.emplace(level, id).second) continue;
        // Only levels this bundle owns widen its range: if it holds 20 to 30 and an earlier one
        // has 20, the range is 21 to 30.
        first = first == 0 ? level : std::min(first, level);
        last = std::max(last, level);
      }
      // Also reached when earlier bundles own all its levels. The test of `cause` keeps the
      // message about too many levels, which leaves `first` at 0 as well.
      if (!cause && first == 0) cause = "holds no level";
    }
    if (cause) {
      // readBundle can fail after the manager has registered the bundle, so the name is taken out
      // here.
      vantrel::loader::AssetManager::removeAssets(name);
      _problems.push_back(name + " " + *cause);
      continue;
    }
    _locations.push_back(id);
    if (auto warning = detailsProblem(name)) _warnings.push_back(name + ": " + *warning);
    // The manager finds a level's bundle by the first range that holds it.
    for (const auto& earlier : ranges)
      if (first <= earlier->levelEnd && earlier->levelBegin <= last)
        _problems.push_back(name + " holds levels " + std::to_string(first) + " to " + std::to_string(last) +
                            ", which overlap location " + std::to_string(earlier->location) + "'s levels " +
                            std::to_string(earlier->levelBegin) + " to " + std::to_string(earlier->levelEnd));
    // A bundle whose range overlaps stays in use; the overlap is only reported. Ranges 1 to 20 and
    // 15 to 30 overlap, since 15 <= 20 and 1 <= 30.
    ranges.push_back(std::make_shared<vantrel::domain::LocationData>(id, first, last));
  }
  vantrel::location::LocationManager::setLocations(ranges);
  // The map runs by level number, which gives `_levels` the order find() needs for its binary
  // search.
  for (const auto& [level, id] : owner) _levels.push_back({level, id});
  if (_levels.empty()) {
    std::string message = "no demo pack in " + _dir + " (its bundles hold no levels)";
    for (const std::string& problem : _problems) message += "; " + problem;
    throw PackError(message);
  }
}

std::optional<std::string> ContentPack::readBundle(const fs::path& path, const std::string& name) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return "is not a file";
  // Read in one go: a character-by-character read cost more than opening
  // the archive.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::string("cannot be read: ") + std::strerror(errno);
  const std::streamoff size = in.tellg();
  // Tested before the cast below, which would turn -1 into a huge unsigned size.
  if (size < 0) return std::string("cannot be read: ") + std::strerror(errno);
  if (static_cast<std::uint64_t>(size) > MAX_BUNDLE_BYTES)
    return "is " + std::to_string(size) + " bytes; a bundle has at most " + std::to_string(MAX_BUNDLE_BYTES >> 20) +
           " MiB";
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return std::string("cannot be read: ") + std::strerror(errno);
  if (bytes.empty()) return "is empty";
  _manager->decode(foundation::Value(std::move(bytes)), name);
  // The result of decode is judged by whether an asset now stands under the name.
  const auto bundle = vantrel::loader::AssetManager::getAssetByName(name);
  if (!bundle) return "cannot be read";
  if (const auto* zip = dynamic_cast<const vantrel::loader::ZipAssetWrapper*>(bundle.get());
      zip && !zip->openError().empty())
    return zip->openError() == "Not a zip archive" ? "is not a zip archive (truncated, or no bundle at all)"
                                                   : "is a damaged zip archive (" + zip->openError() + ")";
  return std::nullopt;
}

// A bundle without the table is fine, as is an entry without "type". Only the first bad entry is
// named.
std::optional<std::string> ContentPack::detailsProblem(const std::string& name) {
  const auto bundle = vantrel::loader::AssetManager::getAssetByName(name);
  const char* file = vantrel::location::LevelsManager::DESCRIPTION_FILE_NAME;
  if (!bundle || !bundle->hasFile(file)) return std::nullopt;
  const std::string ignored = "; its level kinds are ignored";
  foundation::Value table;
  try {
    table = vantrel::misc::JsonCodec::jsonDecode(bundle->getText(file));
  } catch (const std::exception& e) {
    return std::string(file) + " is broken (" + e.what() + ")" + ignored;
  }
  if (!table.isMap()) return std::string(file) + " is not a JSON object" + ignored;
  for (const auto& [key, entry] : table.asMap())
    if (!entry.isMap() || (entry.has("type") && !entry["type"].isString()))
      return std::string(file) + ": the entry \"" + key + "\" is not an object with a \"type\" text; it is ignored";
  return std::nullopt;
}

ContentPack::~ContentPack() {
  for (std::int32_t id : _locations) vantrel::loader::AssetManager::removeAssets(_manager->getLibForLocation(id));
  vantrel::location::LocationManager::setLocations({});
}

const ContentPack::Level* ContentPack::find(std::int32_t number) const {
  // With levels 1, 2 and 5, a search for 3 stops at 5; the comparison of numbers then makes the
  // answer null.
  auto it = std::lower_bound(_levels.begin(), _levels.end(), number,
                             [](const Level& level, std::int32_t n) { return level.number < n; });
  return it != _levels.end() && it->number == number ? &*it : nullptr;
}

std::shared_ptr<vantrel::DataSources> ContentPack::load(std::int32_t number) const {
  const Level* level = find(number);
  // Ranges may span gaps, so the manager alone could answer another bundle's entry.
  if (!level || !_manager->hasLevel(number)) {
    std::string message = "level " + std::to_string(number) + " is not in the demo pack";
    if (!_problems.empty()) {
      message = "level " + std::to_string(number) + " is not in the demo pack's readable bundles";
      for (const std::string& problem : _problems) message += "; " + problem;
    }
    throw PackError(message);
  }
  auto data = std::make_shared<vantrel::DataSources>();
  std::string reason;
  try {
    data->parseData(_manager->getLevelData(number, true));
    reason = data->unplayableReason(number);
  } catch (const std::exception& e) {
    reason = e.what();
  }
  // A thrown error and a level judged unplayable both end here, so callers get a PackError naming
  // the level either way.
  if (!reason.empty()) throw PackError("level " + std::to_string(number) + ": " + reason);
  return data;
}

std::string ContentPack::kind(std::int32_t number) const {
  // The first match wins: a boss level also marked hard answers "boss_fight".
  if (_manager->isBossLevel(number)) return "boss_fight";
  if (_manager->isBossAILevel(number)) return "boss_ai";
  if (_manager->getIsHardLevel(number)) return "hard";
  return "normal";
}

}  // namespace m3
