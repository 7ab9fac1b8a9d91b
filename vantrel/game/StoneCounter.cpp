#include "vantrel/game/StoneCounter.h"

#include <cstdio>
#include <cstdlib>
#ifdef M3_STONE_COUNT_CHECK
#include <map>
#endif

#include "foundation/Value.h"
#include "foundation/memory/SpareVectors.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/ICellTable.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneCounterKey.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game {

INJECT_CLASS(StoneCounter, "com.tramlo.vantrel.game.StoneCounter", nullptr,
             R"({"vars":[{"name":"_fieldTable","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.game.FieldTable"}]})")
    .ctor<>()
    .setter("_fieldTable", [](StoneCounter& counter, const foundation::Value& value) {
      // Kept as a raw back reference: the table owns this counter.
      counter._fieldTable = dynamic_cast<ICellTable*>(value.asObject().get());
    });

#ifdef M3_STONE_COUNT_CHECK
namespace {
// Every counter's counts as its calls make them one by one, nothing put off:
// a count read or settled is compared with them.
std::map<const StoneCounter*, std::map<std::int32_t, std::int32_t>>& plainCounts() {
  // Per thread, as the games that may run side by side.
  thread_local std::map<const StoneCounter*, std::map<std::int32_t, std::int32_t>> counts;
  return counts;
}

void plainAdd(const StoneCounter* counter, std::int32_t key, int delta) {
  auto [it, made] = plainCounts()[counter].try_emplace(key, 0);
  if (delta > 0 || !made) it->second += delta;
}

void checkPlain(const StoneCounter* counter, std::int32_t key, std::int32_t count, const char* where) {
  const auto& counts = plainCounts()[counter];
  const auto it = counts.find(key);
  const std::int32_t plain = it == counts.end() ? 0 : it->second;
  if (plain == count) return;
  std::fprintf(stderr, "stone counts: key %d %s at %d, counted one by one %d\n", key, where, count, plain);
  std::abort();
}
}  // namespace
#endif

namespace {
// The slots of a board with many kinds (its marks and levels counted apart):
// a table growing to them in a move then takes no new block.
constexpr std::size_t SLOTS_ROOM = 256;
}  // namespace

// The old slots while the table grows, copied aside into kept room.
thread_local std::vector<StoneCounter::Slot> StoneCounter::_grown;

// Each board makes a counter: the slots' room goes from one to the next.
StoneCounter::StoneCounter() : _slots(foundation::memory::SpareVectors<Slot, StoneCounter>::take()) {
  if (_slots.capacity() < SLOTS_ROOM) _slots.reserve(SLOTS_ROOM);
  if (_grown.capacity() < SLOTS_ROOM / 2) _grown.reserve(SLOTS_ROOM / 2);
#ifdef M3_STONE_COUNT_CHECK
  plainCounts().erase(this);
#endif
}
StoneCounter::~StoneCounter() {
#ifdef M3_STONE_COUNT_CHECK
  plainCounts().erase(this);
#endif
  foundation::memory::SpareVectors<Slot, StoneCounter>::give(_slots);
}

std::int32_t StoneCounter::getKey(const StoneType* stoneType, const StoneEffect* stoneEffect, int level,
                                  bool isMark) const {
  return keyFor(stoneType, stoneEffect, level, isMark);
}

StoneCounter::Slot& StoneCounter::slotOf(std::int32_t key, bool& made) {
  // At most half full, so that a probe ends soon.
  if ((_used + 1) * 2 > _slots.size()) grow();
  const std::size_t mask = _slots.size() - 1;
  for (std::size_t i = slotIndex(key);; i = (i + 1) & mask) {
    Slot& slot = _slots[i];
    if (slot.used && slot.key == key) {
      made = false;
      return slot;
    }
    if (!slot.used) {
      slot = Slot{key, 0, true};
      ++_used;
      made = true;
      return slot;
    }
  }
}

const StoneCounter::Slot* StoneCounter::findSlot(std::int32_t key) const {
  if (_used == 0) return nullptr;
  const std::size_t mask = _slots.size() - 1;
  for (std::size_t i = slotIndex(key);; i = (i + 1) & mask) {
    const Slot& slot = _slots[i];
    if (!slot.used) return nullptr;
    if (slot.key == key) return &slot;
  }
}

void StoneCounter::grow() {
  const std::size_t size = _slots.empty() ? 64 : _slots.size() * 2;
  // The table grows in its own room (the counter was made with a spare's).
  std::vector<Slot>& old = _grown;
  old.assign(_slots.begin(), _slots.end());
  _slots.assign(size, Slot{0, 0, false});
  _shift = 32;
  for (std::size_t s = size; s > 1; s >>= 1) --_shift;
  _used = 0;
  bool made = false;
  for (const Slot& slot : old)
    if (slot.used) slotOf(slot.key, made).count = slot.count;
  old.clear();
}

void StoneCounter::settle() {
  const std::int32_t times = _later;
  _later = 0;
  bool made = false;
  Slot& slot = slotOf(_laterKey, made);
  // The first of a new key only makes its slot.
  slot.count -= made ? times - 1 : times;
#ifdef M3_STONE_COUNT_CHECK
  for (std::int32_t i = 0; i < times; ++i) plainAdd(this, _laterKey, -1);
  checkPlain(this, _laterKey, slot.count, "settled");
#endif
}

void StoneCounter::update() {
  _later = 0;
#ifdef M3_STONE_COUNT_CHECK
  plainCounts()[this].clear();
#endif
  for (Slot& slot : _slots) slot.used = false;
  _used = 0;
  if (_fieldTable == nullptr) return;
  const int width = _fieldTable->width();
  const int height = _fieldTable->height();
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const GameCell* cell = _fieldTable->getCell(x, y);
      if (cell == nullptr || cell->isNull || !cell->getStone()) continue;
      bool made = false;
      ++slotOf(keyOf(*cell->getStone()), made).count;
#ifdef M3_STONE_COUNT_CHECK
      plainAdd(this, keyOf(*cell->getStone()), 1);
#endif
    }
  }
}

std::int32_t StoneCounter::stoneNumById(const StoneType* stoneType, const StoneEffect* stoneEffect, int level,
                                        bool isMark) const {
  // Reading settles: the counts are as the calls left them.
  if (_later != 0) const_cast<StoneCounter*>(this)->settle();
  const std::int32_t key = getKey(stoneType, stoneEffect, level, isMark);
  const Slot* slot = findSlot(key);
#ifdef M3_STONE_COUNT_CHECK
  checkPlain(this, key, slot ? slot->count : 0, "read");
#endif
  return slot ? slot->count : 0;
}

void StoneCounter::countedInline(std::int32_t key, std::int32_t count) {
#ifdef M3_STONE_COUNT_CHECK
  plainAdd(this, key, 1);
  checkPlain(this, key, count, "increased inline");
#else
  (void)key;
  (void)count;
#endif
}

// A key's count depends on its own calls alone (where its slot lies does not
// show): only the key put off settles first.
void StoneCounter::increaseStoneCounter(const GameStone& stone) { increaseKey(keyOf(stone)); }

void StoneCounter::increaseKey(std::int32_t key) {
  if (_later != 0 && key == _laterKey) settle();
  bool made = false;
  ++slotOf(key, made).count;
#ifdef M3_STONE_COUNT_CHECK
  plainAdd(this, key, 1);
#endif
}

void StoneCounter::decreaseStoneCounter(const GameStone& stone) {
  const std::int32_t key = keyOf(stone);
  if (_later != 0 && key == _laterKey) settle();
  bool made = false;
  Slot& slot = slotOf(key, made);
  if (!made) --slot.count;
#ifdef M3_STONE_COUNT_CHECK
  plainAdd(this, key, -1);
#endif
}

}  // namespace vantrel::game
