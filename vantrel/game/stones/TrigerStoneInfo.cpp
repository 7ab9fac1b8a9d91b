#include "vantrel/game/stones/TrigerStoneInfo.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"

namespace vantrel::game::stones {

StoneInfoPtr TrigerStoneInfo::construct() { return foundation::memory::makeRecycled<TrigerStoneInfo>(); }

bool TrigerStoneInfo::isDestroyed() const {
  // Without trigger data the trigger is never spent (bad level data must not crash).
  const auto& data = _stone->platformTrigger;
  return data != nullptr && data->destroyed && StoneInfo::isDestroyed();
}

bool TrigerStoneInfo::isMovable() const { return false; }

void TrigerStoneInfo::cloneTo(StoneInfo* target, ICellLookup*) {
  auto* same = sameClass<TrigerStoneInfo>(target);
  GameStone* copyStone = same->getStone();
  if (copyStone->platformTrigger == nullptr) {
    copyStone->platformTrigger = std::make_shared<stonesComponents::PlatformTriggerData>();
  }
  const auto& source = _stone->platformTrigger;
  if (source == nullptr) return;
  auto& copy = *copyStone->platformTrigger;
  // cycles and cyclesCount stay as the copy has them; the entries are shared.
  copy.destroyed = source->destroyed;
  copy.activeType = source->activeType;
  copy.recharge = source->recharge;
  copy.activated = source->activated;
  copy.id = source->id;
  copy.stoneTypes = source->stoneTypes;
}

}  // namespace vantrel::game::stones
