/*
 * Works out level kinds by reading the level itself through the manager: boss kinds come from the
 * level's goals, the hard mark from its text or parsed form. Nothing is kept here, so repeated
 * questions rely on the manager's cache of the last level, and errors thrown by its reads reach
 * the caller.
 */
#include "vantrel/location/LocationLevesXmlDescription.h"

#include "vantrel/DataSources.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/location/LevelsManager.h"

namespace vantrel::location {

LocationLevesXmlDescription::LocationLevesXmlDescription(LevelsManager* manager,
                                                         std::shared_ptr<loader::IAssetWrapper> lib)
    : _lib(std::move(lib)), _manager(manager) {}

LocationLevesXmlDescription::~LocationLevesXmlDescription() = default;

// Missing or broken goals arrive as an empty list and give false. A level with goals of both boss
// types answers true to both questions.
bool LocationLevesXmlDescription::hasGoal(std::int32_t level, const char* type) {
  for (const auto& requirement : _manager->getLevelRequirements(level))
    if (requirement && requirement->getType() == type) return true;
  return false;
}

bool LocationLevesXmlDescription::isBossLevel(std::int32_t level) { return hasGoal(level, "boss_fight"); }

bool LocationLevesXmlDescription::isBossAILevel(std::int32_t level) { return hasGoal(level, "boss_ai"); }

bool LocationLevesXmlDescription::isHardLevel(std::int32_t level) {
  const std::string body = _manager->getLevelData(level, false);
  // XML is searched as plain text to spare a full parse; other formats, and an empty body, go
  // through the parsed level.
  if (!body.empty() && body.front() == '<') return body.find(HARD_LEVEL_TAG) != std::string::npos;
  return _manager->getLevelDataSources(level)->hardLevel();
}

}  // namespace vantrel::location
