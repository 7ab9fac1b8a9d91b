#include "vantrel/game/stonesComponents/RemovedColorIndexes.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::stonesComponents {

bool RemovedColorIndexes::contains(int index) const {
  for (const Entry& entry : _entries)
    if (entry.index == index) return true;
  return false;
}

void RemovedColorIndexes::set(int index, const std::shared_ptr<GameStone>& stone) {
  for (Entry& entry : _entries) {
    if (entry.index != index) continue;
    entry.stone = stone;
    entry.pending = stone != nullptr;
    return;
  }
  _entries.push_back(Entry{index, stone, stone != nullptr});
}

bool RemovedColorIndexes::pendingFrom(const GameStone* stone) const {
  if (!stone) return false;
  for (const Entry& entry : _entries)
    if (entry.pending && entry.stone.lock().get() == stone) return true;
  return false;
}

RemovedColorIndexes::Entry* RemovedColorIndexes::firstPending() {
  for (Entry& entry : _entries)
    if (entry.pending) return &entry;
  return nullptr;
}

}  // namespace vantrel::game::stonesComponents
