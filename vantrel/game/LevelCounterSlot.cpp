#include "vantrel/game/LevelCounterSlot.h"

namespace vantrel::game {

LevelCounter::Data::Entry* LevelCounterSlot::entry(const LevelCounter& counter, std::string_view key) {
  LevelCounter::Data& data = *counter.data();
  if (_index < data.size()) {
    LevelCounter::Data::Entry& remembered = data.begin()[static_cast<std::ptrdiff_t>(_index)];
    if (remembered.first.size() == key.size() && std::string_view(remembered.first) == key) return &remembered;
  }
  auto it = data.find(key);
  if (it == data.end()) return nullptr;
  _index = static_cast<std::size_t>(it - data.begin());
  return &*it;
}

std::int32_t LevelCounterSlot::get(const LevelCounter& counter, std::string_view key) {
  const LevelCounter::Data::Entry* found = entry(counter, key);
  return found ? found->second : 0;
}

void LevelCounterSlot::add(LevelCounter& counter, std::string_view key, std::int32_t delta) {
  if (!counter.enabled()) return;
  if (LevelCounter::Data::Entry* found = entry(counter, key)) {
    // Wraps like the counter's own adds.
    found->second = static_cast<std::int32_t>(static_cast<std::uint32_t>(found->second) +
                                              static_cast<std::uint32_t>(delta));
    return;
  }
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
