#include "vantrel/game/LevelCounterSlot.h"

namespace vantrel::game {

LevelCounter::Data::Entry* LevelCounterSlot::entry(const LevelCounter& counter, std::string_view key) {
  if (LevelCounter::Data::Entry* found = remembered(counter, key)) return found;
  LevelCounter::Data& data = *counter.data();
  auto it = data.find(key);
  if (it == data.end()) return nullptr;
  _index = static_cast<std::size_t>(it - data.begin());
  return &*it;
}

std::int32_t LevelCounterSlot::getFound(const LevelCounter& counter, std::string_view key) {
  const LevelCounter::Data::Entry* found = entry(counter, key);
  return found ? found->second : 0;
}

void LevelCounterSlot::addFound(LevelCounter& counter, std::string_view key, std::int32_t delta) {
  if (LevelCounter::Data::Entry* found = entry(counter, key))
    bump(*found, delta);
  else
    counter.addCounterValue(key, delta);
}

void LevelCounterSlot::set(LevelCounter& counter, std::string_view key, std::int32_t value) {
  if (!counter.enabled()) return;
  if (LevelCounter::Data::Entry* found = entry(counter, key)) {
    found->second = value;
    return;
  }
  counter.setCounterValue(key, value);
}

}  // namespace vantrel::game
