/*
 * Reads level counters, named by joining a name and a key, to tell how many moves have passed
 * since a stored count and which period of a list applies. It also tells from a step index whether
 * a back-and-forth path is being walked backward.
 */
#include "vantrel/game/core/controllers/platform/activation/PeriodRules.h"

#include "foundation/memory/InternedText.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/core/controllers/platform/activation/TypeMove.h"

namespace vantrel::game::core::controllers::platform::activation {

// The view points into one buffer per thread, so the next call overwrites it: use the result
// before joining another name.
std::string_view PeriodRules::counterName(std::string_view name, std::string_view key) {
  thread_local std::string joined;
  joined.assign(name).append(key);
  return joined;
}

void PeriodRules::internNames(std::initializer_list<std::string_view> names, std::string_view key) {
  for (std::string_view name : names) foundation::memory::internedText(counterName(name, key));
}

int PeriodRules::elapsed(const LevelCounter& counter, std::string_view periodName, std::string_view key) {
  return counter.getValue(LevelCounter::MOVE_COUNT) + counter.getValue(LevelCounter::AI_MOVE_COUNT) -
         counter.getValue(counterName(periodName, key));
}

int PeriodRules::getPeriod(const LevelCounter& counter, std::string_view name, std::string_view key,
                           const std::vector<int>& periods) {
  if (periods.empty()) return 0;
  const int n = counter.getValue(counterName(name, key));
  const int size = static_cast<int>(periods.size());
  int index = n % size;
  // A negative counter wraps from the end: -1 % 3 is -1, which becomes 2.
  if (index < 0) index += size;
  return periods[static_cast<std::size_t>(index)];
}

bool PeriodRules::isBackward(int typeMove, bool hasBackwardPeriod, int index, int length) {
  if (typeMove != TypeMove::FORWARD_BACKWARD || !hasBackwardPeriod) return false;
  if (length < 2) return false;
  const int i = index + 1;
  if (i < length) return false;
  // With length 4, indexes 3 to 5 give 0 and go backward, while 6 to 8 give 1 and go forward. The
  // length test above also keeps this from dividing by zero.
  return ((i - length) / (length - 1)) % 2 == 0;
}

}  // namespace vantrel::game::core::controllers::platform::activation
