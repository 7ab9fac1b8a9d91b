// Parses arbitrary JSON text as the game configuration, the way the
// repository takes it in, and reads every record it built.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "foundation/misc/JsonCodec.h"
#include "vantrel/domain/BoostersAvailability.h"
#include "vantrel/domain/CookBookConfig.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SpeakData.h"
#include "vantrel/domain/StorylineItem.h"
#include "vantrel/location/LocationManager.h"

// Only the decoding is guarded: an exception from the repository or the configuration leaves this
// function and counts as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  foundation::Value value;
  try {
    value = vantrel::misc::JsonCodec::jsonDecode(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    // Text that does not decode ends the run before the repository is touched.
    return 0;
  }
  // The instance is obtained through getInstance() and not reset here, so state it keeps can carry
  // over from one input to the next.
  auto* repository = vantrel::domain::M3Repository::getInstance();
  // Input that is not a map is wrapped so that setGameConfig still gets one: [1] arrives as
  // {"response": [1]}.
  repository->setGameConfig(value.isMap() ? value : foundation::Value::map({{"response", value}}));
  auto* config = repository->gameConfig();
  (void)config->rewardsForUser().size();
  (void)config->cookBook()->firstRecipeLevel();
  for (const auto& location : vantrel::location::LocationManager::mainLocations()) {
    (void)config->storyTexts()->getStoryLine(location->location);
    (void)location->name();
  }
  (void)repository->getLockBoosters();
  (void)repository->getNextUnLockBooster();
  (void)repository->getSpeakData(11, 3, 1);
  return 0;
}
