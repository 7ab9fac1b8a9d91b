/*
 * Needs both the trigger data and a non-empty stoneTypes in it, so a trigger that lists no kinds
 * is refused.
 */
#include "vantrel/game/selector/PLATFORM_TRIGGER_STONES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"

namespace vantrel::game::selector {

bool PLATFORM_TRIGGER_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->platformTrigger && !stone->platformTrigger->stoneTypes.empty();
}

}  // namespace vantrel::game::selector
