#include "apps/m3/ContentPack.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "foundation/Value.h"
#include "vantrel/DataSources.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/location/LevelsManager.h"
#include "vantrel/location/LocationManager.h"

namespace m3 {

namespace fs = std::filesystem;

namespace {

// The number between prefix and suffix when the name is exactly that; -1 otherwise.
std::int32_t numberIn(std::string_view name, std::string_view prefix, std::string_view suffix) {
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) return -1;
  const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  if (digits.front() == '0' && digits.size() > 1) return -1;
  std::int32_t value = -1;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || value < 1) return -1;
  return value;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw PackError("cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

ContentPack::ContentPack(std::string dir)
    : _dir(std::move(dir)), _manager(std::make_shared<vantrel::location::LevelsManager>()) {
  const fs::path bundles = fs::path(_dir) / "locations_zip";
  std::error_code error;
  if (!fs::is_directory(bundles, error)) throw PackError("no demo pack in " + _dir + " (no locations_zip folder)");

  std::map<std::int32_t, fs::path> files;
  for (const auto& item : fs::directory_iterator(bundles, error)) {
    const std::int32_t id = numberIn(item.path().filename().string(), "location_", ".zip");
    if (id > 0 && item.is_regular_file(error)) files.emplace(id, item.path());
  }

  vantrel::location::LocationManager::LocationList ranges;
  std::map<std::int32_t, std::int32_t> owner;
  for (const auto& [id, path] : files) {
    const std::string name = _manager->getLibForLocation(id);
    _manager->decode(foundation::Value(readFile(path)), name);
    _locations.push_back(id);
    std::int32_t first = 0;
    std::int32_t last = 0;
    const auto bundle = vantrel::loader::AssetManager::getAssetByName(name);
    if (!bundle) continue;
    for (const std::string& entry : bundle->getFileList()) {
      const std::int32_t level = numberIn(entry, "level_", "_ab0.xml");
      if (level < 1) continue;
      // A level in two bundles belongs to the first.
      if (!owner.emplace(level, id).second) continue;
      first = first == 0 ? level : std::min(first, level);
      last = std::max(last, level);
    }
    if (first > 0) ranges.push_back(std::make_shared<vantrel::domain::LocationData>(id, first, last));
  }
  vantrel::location::LocationManager::setLocations(ranges);
  for (const auto& [level, id] : owner) _levels.push_back({level, id});
  if (_levels.empty()) throw PackError("no demo pack in " + _dir + " (its bundles hold no levels)");
}

ContentPack::~ContentPack() {
  for (std::int32_t id : _locations) vantrel::loader::AssetManager::removeAssets(_manager->getLibForLocation(id));
  vantrel::location::LocationManager::setLocations({});
}

const ContentPack::Level* ContentPack::find(std::int32_t number) const {
  auto it = std::lower_bound(_levels.begin(), _levels.end(), number,
                             [](const Level& level, std::int32_t n) { return level.number < n; });
  return it != _levels.end() && it->number == number ? &*it : nullptr;
}

std::shared_ptr<vantrel::DataSources> ContentPack::load(std::int32_t number) const {
  const Level* level = find(number);
  // Ranges may span gaps, so the manager alone could answer another bundle's entry.
  if (!level || !_manager->hasLevel(number))
    throw PackError("level " + std::to_string(number) + " is not in the demo pack");
  auto data = std::make_shared<vantrel::DataSources>();
  try {
    data->parseData(_manager->getLevelData(number, true));
  } catch (const std::exception& e) {
    throw PackError("level " + std::to_string(number) + ": " + e.what());
  }
  return data;
}

std::string ContentPack::kind(std::int32_t number) const {
  if (_manager->isBossLevel(number)) return "boss_fight";
  if (_manager->isBossAILevel(number)) return "boss_ai";
  if (_manager->getIsHardLevel(number)) return "hard";
  return "normal";
}

}  // namespace m3
