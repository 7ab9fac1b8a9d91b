#include "vantrel/game/StoneCounter.h"

#include "foundation/Value.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/ICellTable.h"
#include "vantrel/game/StoneEffect.h"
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

StoneCounter::StoneCounter() = default;
StoneCounter::~StoneCounter() = default;

std::int32_t StoneCounter::getKey(const StoneType* stoneType, const StoneEffect* stoneEffect, int level,
                                  bool isMark) const {
  // The colourless bonuses count as their own kind whatever colour they hold.
  const StoneType* type = stoneType;
  if (stoneEffect == StoneEffect::SUPER) {
    type = StoneType::SUPER;
  } else if (stoneEffect == StoneEffect::SWIPE) {
    type = StoneType::SWIPE;
  } else if (stoneEffect == StoneEffect::ICE_CREAM) {
    type = StoneType::ICE_CREAM;
  }
  int effectId = (stoneEffect ? stoneEffect : StoneEffect::NONE)->id();
  std::int32_t key = level * 10000 + effectId * SHIFT + type->id();
  if (isMark) key += SHIFT;
  return key;
}

std::int32_t StoneCounter::keyOf(const GameStone& stone) const {
  // Nothing overrides the key; the direct call is inlined on every count, and
  // the stone keeps its rules' kind and effect.
  return StoneCounter::getKey(stone.stoneType(), stone.effect(), stone.getLevel(), stone.mark);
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
  std::vector<Slot> old = std::move(_slots);
  const std::size_t size = old.empty() ? 64 : old.size() * 2;
  _slots.assign(size, Slot{0, 0, false});
  _shift = 32;
  for (std::size_t s = size; s > 1; s >>= 1) --_shift;
  _used = 0;
  bool made = false;
  for (const Slot& slot : old)
    if (slot.used) slotOf(slot.key, made).count = slot.count;
}

void StoneCounter::update() {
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
    }
  }
}

std::int32_t StoneCounter::stoneNumById(const StoneType* stoneType, const StoneEffect* stoneEffect, int level,
                                        bool isMark) const {
  const Slot* slot = findSlot(getKey(stoneType, stoneEffect, level, isMark));
  return slot ? slot->count : 0;
}

void StoneCounter::increaseStoneCounter(const GameStone& stone) {
  bool made = false;
  ++slotOf(keyOf(stone), made).count;
}

void StoneCounter::decreaseStoneCounter(const GameStone& stone) {
  bool made = false;
  Slot& slot = slotOf(keyOf(stone), made);
  if (!made) --slot.count;
}

}  // namespace vantrel::game
