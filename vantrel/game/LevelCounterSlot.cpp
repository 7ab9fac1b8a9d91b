/*
 * Serves the calls whose remembered place no longer holds the key. One map search finds the entry
 * and keeps its place, and the read, add or write then works on that entry directly, going through
 * the counter only when the key is absent.
 */
#include "vantrel/game/LevelCounterSlot.h"

namespace vantrel::game {

LevelCounter::Data::Entry* LevelCounterSlot::lookUp(const LevelCounter& counter, std::string_view key) {
  LevelCounter::Data& data = *counter.data();
  auto it = data.find(key);
  // An absent key leaves _index alone, so reading it again searches the map again.
  if (it == data.end()) return nullptr;
  _index = static_cast<std::size_t>(it - data.begin());
  return &*it;
}

std::int32_t LevelCounterSlot::getFound(const LevelCounter& counter, std::string_view key) {
  const LevelCounter::Data::Entry* found = lookUp(counter, key);
  return found ? found->second : 0;
}

void LevelCounterSlot::addFound(LevelCounter& counter, std::string_view key, std::int32_t delta) {
  if (LevelCounter::Data::Entry* found = lookUp(counter, key))
    bump(*found, delta);
  else
    counter.addCounterValue(key, delta);
}

void LevelCounterSlot::setFound(LevelCounter& counter, std::string_view key, std::int32_t value) {
  if (LevelCounter::Data::Entry* found = lookUp(counter, key))
    found->second = value;
  else
    counter.setCounterValue(key, value);
}

}  // namespace vantrel::game
