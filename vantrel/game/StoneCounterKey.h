#pragma once
// StoneCounter's key of a stone, inline for the counts every stone put makes.
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game {

// getKey's work: nothing overrides the key.
inline std::int32_t StoneCounter::keyFor(const StoneType* stoneType, const StoneEffect* stoneEffect, int level,
                                         bool isMark) {
  // The colourless bonuses count as their own kind whatever colour they hold.
  const StoneType* type = stoneType;
  if (stoneEffect == StoneEffect::SUPER) {
    type = StoneType::SUPER;
  } else if (stoneEffect == StoneEffect::SWIPE) {
    type = StoneType::SWIPE;
  } else if (stoneEffect == StoneEffect::ICE_CREAM) {
    type = StoneType::ICE_CREAM;
  }
  const int effectId = (stoneEffect ? stoneEffect : StoneEffect::NONE)->id();
  std::int32_t key = level * 10000 + effectId * SHIFT + type->id();
  if (isMark) key += SHIFT;
  return key;
}

// The stone keeps its rules' kind and effect.
inline std::int32_t StoneCounter::keyOf(const GameStone& stone) {
  return keyFor(stone.stoneType(), stone.effect(), stone.getLevel(), stone.mark);
}

inline void StoneCounter::increaseFound(const GameStone& stone) {
  const std::int32_t key = keyOf(stone);
  // Where the key lies does not show, so the growth a look-up may make can
  // wait for a key that is not at its first place.
  if ((_later == 0 || key != _laterKey) && !_slots.empty()) {
    Slot& slot = _slots[slotIndex(key)];
    if (slot.used && slot.key == key) {
      ++slot.count;
#ifdef M3_STONE_COUNT_CHECK
      countedInline(key, slot.count);
#endif
      return;
    }
  }
  increaseKey(key);
}

}  // namespace vantrel::game
