#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vantrel/game/LevelCounter.h"

namespace vantrel::game {

// Where a key's entry was last found in a counter's map: the counters
// touched on every spawned stone skip the map's string look-up while the
// entry at that place still holds the key (a clear, a copy or an assign may
// have moved it; then it is looked up again, so any counter and key are
// safe, only slower when they change). Reads and writes behave as getValue,
// addCounterValue and setCounterValue.
class LevelCounterSlot {
 public:
  std::int32_t get(const LevelCounter& counter, std::string_view key);
  void add(LevelCounter& counter, std::string_view key, std::int32_t delta);
  void set(LevelCounter& counter, std::string_view key, std::int32_t value);

 private:
  LevelCounter::Data::Entry* entry(const LevelCounter& counter, std::string_view key);

  std::size_t _index = 0;
};

}  // namespace vantrel::game
