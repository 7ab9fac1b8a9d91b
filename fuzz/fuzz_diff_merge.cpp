// Merges arbitrary JSON into the local player's record as a sync diff and as
// a reply patch, then walks the result the way a sync and a flush do.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "foundation/Cc.h"
#include "foundation/misc/JsonCodec.h"
#include "vantrel/domain/LocalUserLevelsProcessor.h"
#include "vantrel/domain/LocalUserLocationsProcessor.h"
#include "vantrel/domain/M3LocalSyncProcessor.h"
#include "vantrel/domain/M3LocalUserDataProcessor.h"
#include "vantrel/domain/M3LocalUserProcessor.h"

namespace {

constexpr std::string_view USER = R"({"response":{"currency":{"coins":10},
  "lives":{"lives":3,"maxLives":5,"livesReserved":1,"livesRestored":0,"unlimitedLifeExpirationTime":0},
  "boosters":{"wand":2,"paw":"1"},"counters":{"loginSeries":2,"loginBonus":false},"dailyBonus":{"current":1},
  "billingAction":null,"lastLogin":0,
  "locations":[{"location":1,"opened":true},{"location":1001,"needSync":true}],
  "levels":[{"level":1,"completed":1,"star":3,"scores":100},{"level":2,"needSync":true}]}})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vantrel::misc::JsonCodec;
  foundation::Value diff;
  try {
    diff = JsonCodec::jsonDecode(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;
  }
  // Quiet: a kept log would grow with every run. Saved replies stay off.
  Cc::setMuted(true);
  auto* store = vantrel::domain::M3LocalUserDataProcessor::getInstance();
  store->loadFromResponse(JsonCodec::jsonDecode(USER), false);
  store->m3Sync()->applyDiff(diff);
  store->m3Sync()->applyDiff(diff["response"]);
  store->updateFromResponse(diff);
  store->updateFromResponse(foundation::Value::map({{"response", diff}}));
  // What the next local answers do with the merged record.
  auto* user = store->m3User();
  user->checkReservedLives(true);
  user->addLife(1);
  user->addCoins(1);
  user->addBooster("wand", 1);
  try {
    user->useBooster("paw");
  } catch (const std::exception&) {
  }
  store->levels()->incrementLevelTries(2);
  (void)store->levels()->getStarsFromTo(1, 100);
  (void)store->locations()->tryOpenBonusLocation(1);
  store->m3Sync()->makeLevelsAndLocationsSynced();
  (void)JsonCodec::jsonEncode(store->userData);
  (void)JsonCodec::jsonEncode(store->levelsArr);
  store->flush();
  return 0;
}
