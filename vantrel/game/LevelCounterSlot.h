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
  // Inline: with a literal key the remembered entry's check is a compare of
  // known size, not a call.
  std::int32_t get(const LevelCounter& counter, std::string_view key) {
    if (const LevelCounter::Data::Entry* found = remembered(counter, key)) return found->second;
    return getFound(counter, key);
  }
  void add(LevelCounter& counter, std::string_view key, std::int32_t delta) {
    if (!counter.enabled()) return;
    if (LevelCounter::Data::Entry* found = remembered(counter, key))
      bump(*found, delta);
    else
      addFound(counter, key, delta);
  }
  void set(LevelCounter& counter, std::string_view key, std::int32_t value) {
    if (!counter.enabled()) return;
    if (LevelCounter::Data::Entry* found = remembered(counter, key))
      found->second = value;
    else
      setFound(counter, key, value);
  }

 private:
  LevelCounter::Data::Entry* remembered(const LevelCounter& counter, std::string_view key) const {
    LevelCounter::Data& data = *counter.data();
    if (_index >= data.size()) return nullptr;
    LevelCounter::Data::Entry& entry = data.begin()[static_cast<std::ptrdiff_t>(_index)];
    return std::string_view(entry.first) == key ? &entry : nullptr;
  }
  // Wraps like the counter's own adds.
  static void bump(LevelCounter::Data::Entry& entry, std::int32_t delta) {
    entry.second =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(entry.second) + static_cast<std::uint32_t>(delta));
  }
  // The misses: the map's look-up, remembered for the next call.
  LevelCounter::Data::Entry* lookUp(const LevelCounter& counter, std::string_view key);
  std::int32_t getFound(const LevelCounter& counter, std::string_view key);
  void addFound(LevelCounter& counter, std::string_view key, std::int32_t delta);
  void setFound(LevelCounter& counter, std::string_view key, std::int32_t value);

  std::size_t _index = 0;
};

}  // namespace vantrel::game
