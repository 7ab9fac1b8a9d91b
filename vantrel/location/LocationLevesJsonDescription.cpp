/*
 * Answers questions about level kinds from a JSON table that is read once, in the constructor.
 * Each question asks the manager for the level's entry name, strips the extension and compares the
 * "type" of the entry under that key. Since an entry holds a single type, a level is at most one
 * of boss, AI boss and hard.
 */
#include "vantrel/location/LocationLevesJsonDescription.h"

#include "foundation/Cc.h"
#include "foundation/misc/JsonExtension.h"
#include "foundation/misc/JsonFormatError.h"
#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/location/LevelsManager.h"

namespace vantrel::location {

// The lib must not be null; LevelsManager meets this by choosing this class only after finding the
// table in the bundle.
LocationLevesJsonDescription::LocationLevesJsonDescription(LevelsManager* manager,
                                                           std::shared_ptr<loader::IAssetWrapper> lib)
    : _lib(std::move(lib)), _manager(manager) {
  try {
    // Read through _lib, as the parameter lib has been moved from by now.
    _levelsDescription = misc::JsonExtension::jsonToDictionary(_lib->getText(LevelsManager::DESCRIPTION_FILE_NAME));
  } catch (const misc::JsonFormatError& e) {
    Cc::errorch("LevelsManager", "Broken ", LevelsManager::DESCRIPTION_FILE_NAME, ": ", e.what());
    // The table stays a default Value, and returning here avoids a second message about the same
    // table.
    return;
  }
  // The levels are then of no kind, as without the table.
  if (!_levelsDescription.isMap())
    Cc::warnch("LevelsManager", LevelsManager::DESCRIPTION_FILE_NAME, " is not a JSON object; its level kinds are ignored");
}

LocationLevesJsonDescription::~LocationLevesJsonDescription() = default;

foundation::Value LocationLevesJsonDescription::getLevelData(std::int32_t level) {
  std::string key = _manager->getLevelFilenName(level);
  constexpr std::string_view extension = ".xml";
  // The length is tested first so that the subtraction cannot wrap around. "level_12_ab0.xml" has
  // 16 characters; the last 4 match and the key becomes "level_12_ab0".
  if (key.size() >= extension.size() && key.compare(key.size() - extension.size(), extension.size(), extension) == 0)
    key.resize(key.size() - extension.size());
  const foundation::Value& entry = _levelsDescription[key];
  return entry.isMap() ? entry : foundation::Value();
}

bool LocationLevesJsonDescription::hasType(std::int32_t level, const char* type) {
  const foundation::Value& kind = getLevelData(level)["type"];
  // A missing type, or one that is not a string, matches no kind. The comparison is exact, so
  // "Hard" is not "hard".
  return kind.isString() && kind.asString() == type;
}

bool LocationLevesJsonDescription::isBossLevel(std::int32_t level) { return hasType(level, LEVEL_TYPE_BOSS_FIGHT); }

bool LocationLevesJsonDescription::isBossAILevel(std::int32_t level) {
  return hasType(level, LEVEL_TYPE_BOSS_FIGHT_AI);
}

bool LocationLevesJsonDescription::isHardLevel(std::int32_t level) { return hasType(level, LEVEL_TYPE_HARD); }

}  // namespace vantrel::location
