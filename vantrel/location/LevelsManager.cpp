/*
 * Turns a level number into level text in three steps: the location table gives the bundle name,
 * the test group gives the entry name, and the entry's text is split into check value and body. A
 * bundle has to be registered through decode before its levels can be read. The last body and its
 * parsed form share one cache key, which getLevelData sets and the other readers rely on.
 * Questions about a level's kind go to a descriptor kept per bundle, and that descriptor calls
 * back into this class for names and texts.
 */
#include "vantrel/location/LevelsManager.h"

#include "foundation/Cc.h"
#include "foundation/errors/IllegalOperationError.h"
#include "foundation/misc/JsonExtension.h"
#include "foundation/misc/JsonFormatError.h"
#include "foundation/misc/Md5Extension.h"
#include "foundation/misc/XMLManager.h"
#include "foundation/misc/XMLParseError.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/DataSources.h"
#include "vantrel/DataSourcesXMLParser.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/location/LocationLevesJsonDescription.h"
#include "vantrel/location/LocationLevesXmlDescription.h"
#include "vantrel/location/LocationManager.h"

namespace vantrel::location {

// Stops the build when the default salt is edited to another length; only the length is compared.
// Files written with a different salt fail the check in getLevelData.
static_assert(LevelsManager::DEFAULT_LEVEL_SALT.size() == 30);

namespace {
// Tells the two body formats apart by the first character alone, so a body with leading white
// space counts as not XML. The empty test comes first because front() on an empty view is
// undefined.
bool isXml(std::string_view body) { return !body.empty() && body.front() == '<'; }
}  // namespace

LevelsManager::LevelsManager() = default;
LevelsManager::~LevelsManager() = default;

// The libId has to be the name getLibForLocation builds, such as "locations_zip/location_3.zip",
// because lookups by level ask the AssetManager for exactly that string.
void LevelsManager::decode(const foundation::Value& item, const std::string& libId) {
  loader::AssetManager::addAssets(libId, getAssetWrapper(item, libId));
}

bool LevelsManager::hasLevelsForLocation(const std::string& libId) {
  return loader::AssetManager::getAssetByName(libId) != nullptr;
}

std::string LevelsManager::getLibForLocation(std::int32_t locationId) {
  return "locations_zip/location_" + std::to_string(locationId) + ".zip";
}

std::string LevelsManager::selectLibForLevel(std::int32_t level) {
  // Passing false makes a level outside all ranges fall back to location 1 rather than null, so
  // the result can be dereferenced here.
  return getLibForLocation(LocationManager::getLocationFromLevel(level, false)->location);
}

std::shared_ptr<loader::IAssetWrapper> LevelsManager::libForLevel(std::int32_t level) {
  return loader::AssetManager::getAssetByName(selectLibForLevel(level));
}

std::string LevelsManager::levelEntryName(std::int32_t level, std::int32_t testGroup) {
  return "level_" + std::to_string(level) + "_ab" + std::to_string(testGroup) + ".xml";
}

// For level 12 in test group 2 this gives "level_12_ab2.xml" if the bundle has it, else
// "level_12_ab0.xml". The fallback name is returned without a look in the bundle, so callers who
// need certainty ask hasLevel.
std::string LevelsManager::getLevelFilenName(std::int32_t level) {
  std::string name = levelEntryName(level, ApplicationConfig::getInstance()->testAB());
  auto lib = libForLevel(level);
  if (lib && lib->hasFile(name)) return name;
  return levelEntryName(level, 0);
}

bool LevelsManager::hasLevel(std::int32_t level) {
  auto lib = libForLevel(level);
  return lib && lib->hasFile(getLevelFilenName(level));
}

std::string LevelsManager::getLevelData(std::int32_t level, bool chechHash) {
  // The cache serves unchecked reads only. A checked read goes back to the bundle even for the
  // cached level, since the cached body no longer carries its check value.
  if (!chechHash && _levelDataCacheKey == level && _levelDataCache) return *_levelDataCache;
  auto lib = libForLevel(level);
  if (!lib) throw foundation::errors::IllegalOperationError("No level bundle holds level " + std::to_string(level));
  const std::string name = getLevelFilenName(level);
  // Refused before it is read, so that a small bundle cannot claim gigabytes.
  const std::optional<std::uint64_t> size = lib->entrySize(name);
  if (size && *size > MAX_LEVEL_BYTES)
    throw foundation::errors::Error(oversizedLevel(selectLibForLevel(level) + ": " + name, *size));
  const std::string text = lib->getText(name);
  // Measured again on the real text, because entrySize may give no size and the test above is then
  // skipped.
  if (text.size() > MAX_LEVEL_BYTES)
    throw foundation::errors::Error(oversizedLevel(selectLibForLevel(level) + ": " + name, text.size()));
  // A text of 32 characters or fewer has no body and yields an empty string; a text of 40 yields
  // the last 8.
  std::string body = text.size() > CHECK_VALUE_LENGTH ? text.substr(CHECK_VALUE_LENGTH) : std::string();
  if (chechHash) {
    const std::string_view expected = std::string_view(text).substr(0, CHECK_VALUE_LENGTH);
    // Same order as LevelFileWriter::checkValue: decimal level, body, salt. A body moved to
    // another level number therefore no longer matches.
    if (misc::Md5Extension::encode(std::to_string(level) + body + _levelSalt) != expected)
      throw foundation::errors::Error(HASH_MISMATCH);
  }
  _levelDataCacheKey = level;
  _levelDataCache = body;
  // The parsed form belongs to the body read before; without this reset getLevelDataSources would
  // return the old parse under the new key.
  _levelDataSourcesCache = nullptr;
  return body;
}

// The limit itself is still accepted: 1048576 bytes gives an empty string, 1048577 gives the
// message ending in "at most 1 MiB".
std::string LevelsManager::oversizedLevel(const std::string& file, std::uint64_t size) {
  if (size <= MAX_LEVEL_BYTES) return {};
  return file + " is " + std::to_string(size) + " bytes; a level file has at most " +
         std::to_string(MAX_LEVEL_BYTES >> 20) + " MiB";
}

std::shared_ptr<DataSources> LevelsManager::getLevelDataSources(std::int32_t level) {
  if (_levelDataSourcesCache && _levelDataCacheKey == level) return _levelDataSourcesCache;
  const std::string body = getLevelData(level, false);
  auto data = std::make_shared<DataSources>();
  // Stored in the cache only after parsing succeeds, so a parser that throws leaves no half-filled
  // object behind.
  data->parseData(body);
  _levelDataSourcesCache = data;
  return data;
}

LevelsManager::RequirementList LevelsManager::getLevelRequirements(std::int32_t level) {
  const std::string body = getLevelData(level, false);
  if (!isXml(body)) return getLevelDataSources(level)->requirements();
  // Only the goals are read, not the whole level.
  const std::string_view start = REQUIREMENTS_START_TAG;
  const std::string_view end = REQUIREMENTS_END_TAG;
  const std::size_t from = body.find(start);
  // The end tag is searched from the start tag onwards, so an earlier closing tag cannot be paired
  // with it.
  const std::size_t to = from == std::string::npos ? std::string::npos : body.find(end, from);
  if (to == std::string::npos) {
    Cc::errorch("LevelsManager", "Level ", level, " has no goals");
    return {};
  }
  try {
    const foundation::Value tree =
        misc::XMLManager::XMLStringToObject(std::string_view(body).substr(from, to + end.size() - from), false, false);
    return DataSourcesXMLParser::parseRequirements(tree);
  } catch (const misc::XMLParseError& e) {
    Cc::errorch("LevelsManager", "Level ", level, " goals are broken: ", e.what());
    return {};
  }
}

std::shared_ptr<dataSourcesObjs::StartBoosterDataSource> LevelsManager::getLevelStartBoosters(std::int32_t level) {
  const std::string body = getLevelData(level, false);
  if (isXml(body)) {
    const std::string_view start = START_BOOSTERS_START_TAG;
    const std::size_t from = body.find(start);
    if (from != std::string::npos) {
      const std::size_t to = body.find(START_BOOSTERS_END_TAG, from);
      if (to != std::string::npos && to > from) {
        // Here the tags are left out, as the content is JSON. With from at 200 and to at 260, the
        // 15-character start tag puts the JSON at 215 with a length of 45.
        const std::string_view json = std::string_view(body).substr(from + start.size(), to - from - start.size());
        try {
          return std::make_shared<dataSourcesObjs::StartBoosterDataSource>(misc::JsonExtension::jsonToDictionary(json));
        } catch (const misc::JsonFormatError& e) {
          Cc::errorch("LevelsManager", "Level ", level, " start boosters are broken: ", e.what());
        }
      }
    }
  } else if (auto boosters = getLevelDataSources(level)->boosters()) {
    return boosters;
  }
  // Reached when the level has no boosters of its own and also when its JSON is broken. The result
  // is null while constants is not set.
  return constants ? constants->startBoosters() : nullptr;
}

// The choice between table and level texts is made once per bundle and then kept, even when no
// bundle was found. Descriptors hold a plain pointer to this manager, so a returned one must not
// be used after the manager is gone.
std::shared_ptr<ILocationLevesDescription> LevelsManager::getDescriptorForLevel(std::int32_t level) {
  const std::string libName = selectLibForLevel(level);
  auto it = _levelsDescriptors.find(libName);
  if (it != _levelsDescriptors.end()) return it->second;
  auto lib = loader::AssetManager::getAssetByName(libName);
  std::shared_ptr<ILocationLevesDescription> source;
  if (lib && lib->hasFile(DESCRIPTION_FILE_NAME))
    source = std::make_shared<LocationLevesJsonDescription>(this, lib);
  else
    source = std::make_shared<LocationLevesXmlDescription>(this, lib);
  _levelsDescriptors.emplace(libName, source);
  return source;
}

bool LevelsManager::getIsHardLevel(std::int32_t level) { return getDescriptorForLevel(level)->isHardLevel(level); }

bool LevelsManager::isBossLevel(std::int32_t level) { return getDescriptorForLevel(level)->isBossLevel(level); }

bool LevelsManager::isBossAILevel(std::int32_t level) { return getDescriptorForLevel(level)->isBossAILevel(level); }

// The bound is exclusive: 100000 is an ordinary level, 100001 a bonus level. The location table is
// not consulted.
bool LevelsManager::isBonusLevel(std::int32_t level) { return level > 100000; }

// Drops the cached descriptor only, so the next question about the location's levels chooses and
// builds a new one. The registered bundle and the last level read stay as they are.
void LevelsManager::removeLibForLocation(std::int32_t locId) {
  auto it = _levelsDescriptors.find(getLibForLocation(locId));
  if (it != _levelsDescriptors.end()) _levelsDescriptors.erase(it);
}

INJECT_CLASS(LevelsManager, "com.tramlo.vantrel.location.LevelsManager",
             "com.tramlo.vantrel.loader.resourceDecoders.ResourceDecoderBase",
             R"({"vars":[{"name":"constants","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.configurations.IGameConstants"}]})")
    .ctor<>()
    .field("constants", &LevelsManager::constants);

}  // namespace vantrel::location
