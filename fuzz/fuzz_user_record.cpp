// Builds the player's record from arbitrary JSON text, patches it with the
// same map, and asks it the screens' questions.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "foundation/misc/JsonCodec.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  foundation::Value value;
  try {
    // Only the decoding is guarded: a std::exception here ends the run quietly, while one thrown
    // by any later call leaves the function and is reported as a crash.
    value = vantrel::misc::JsonCodec::jsonDecode(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;
  }
  auto* repository = vantrel::domain::M3Repository::getInstance();
  repository->setUser(value);
  auto* user = repository->user();
  user->updateData(value);
  // The second patch takes the value under "response" instead of the whole document, so updateData
  // meets two shapes of input on the same user.
  user->updateData(value["response"]);
  (void)user->findLastLevel();
  (void)user->starsCount();
  (void)user->avgScore();
  (void)user->findFistOpenedBonusLocation();
  (void)user->findBonusLocationWhichHaveMaxWinLevels();
  (void)user->setLoseLifeInfo(3);
  for (const auto& [number, level] : user->levels()) (void)level->toString();
  return 0;
}
