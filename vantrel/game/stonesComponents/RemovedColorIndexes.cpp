/*
 * Keeps removals in order, in the inline array up to four entries and in the vector beyond that.
 * The views pick their storage from _size alone, so set and clear must keep both in step.
 */
#include "vantrel/game/stonesComponents/RemovedColorIndexes.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::stonesComponents {

bool RemovedColorIndexes::contains(int index) const {
  for (const Entry& entry : entries())
    if (entry.index == index) return true;
  return false;
}

void RemovedColorIndexes::set(int index, const std::shared_ptr<GameStone>& stone) {
  // A known index is updated in place, keeping its position and leaving _size unchanged.
  for (Entry& entry : all()) {
    if (entry.index != index) continue;
    entry.stone = stone;
    entry.pending = stone != nullptr;
    return;
  }
  if (_size < INLINE) {
    _inline[_size] = Entry{index, stone, stone != nullptr};
  } else {
    // The fifth entry first moves the other four across; clearing the inline slots releases their
    // weak references.
    if (_size == INLINE) {
      _more.assign(_inline.begin(), _inline.end());
      for (Entry& moved : _inline) moved = Entry{};
    }
    _more.push_back(Entry{index, stone, stone != nullptr});
  }
  ++_size;
}

void RemovedColorIndexes::clear() {
  // The removers' weak references go with their entries.
  for (Entry& entry : _inline) entry = Entry{};
  _more.clear();
  _size = 0;
}

bool RemovedColorIndexes::pendingFrom(const GameStone* stone) const {
  // Without this, null would match a pending entry whose remover has expired.
  if (!stone) return false;
  for (const Entry& entry : entries())
    if (entry.pending && entry.stone.lock().get() == stone) return true;
  return false;
}

RemovedColorIndexes::Entry* RemovedColorIndexes::firstPending() {
  for (Entry& entry : all())
    if (entry.pending) return &entry;
  return nullptr;
}

}  // namespace vantrel::game::stonesComponents
