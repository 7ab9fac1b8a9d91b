/*
 * Keeps a delayed flag in step with the stone's effect and counts the set flags over all rules
 * objects. setEffect derives the flag, updateLevel and isDelayedExplosion read it, and every
 * change goes through setDelayed.
 */
#include "vantrel/game/stones/RegularStoneInfo.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/GameStoneShuffleData.h"

namespace vantrel::game::stones {

StoneInfoPtr RegularStoneInfo::construct() { return foundation::memory::makeRecycled<RegularStoneInfo>(); }

// Rules dropped while still delayed must leave the count, or delayedCount would never return to
// zero.
RegularStoneInfo::~RegularStoneInfo() { setDelayed(false); }

void RegularStoneInfo::setDelayed(bool value) {
  // Setting true twice must add 1 only once.
  if (value == _delayed) return;
  _delayed = value;
  _delayedCount.fetch_add(value ? 1 : -1, std::memory_order_relaxed);
}

void RegularStoneInfo::setEffect(const StoneEffect* effect) {
  StoneInfo::setEffect(effect);
  setDelayed(StoneEffect::isDelayed(_effect));
}

void RegularStoneInfo::updateLevel() {
  if (_delayed) {
    _stone->setLevel(2);
  } else if (_stoneType->regular) {
    _stone->setLevel(1);
  }
}

bool RegularStoneInfo::isDelayedExplosion() const { return _delayed && !_stone->duplicate && _stone->getTotalLevel() == 1; }

void RegularStoneInfo::resetDelayed() { setDelayed(false); }

bool RegularStoneInfo::availableShuffle(const data::GameStoneShuffleData& data) const {
  return data.stoneType->regular || (!_stone->mark && _effect == StoneEffect::NONE);
}

}  // namespace vantrel::game::stones
