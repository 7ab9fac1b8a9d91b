/*
 * Answers SUPER as the relative kind whatever kind is stored, so canMatch reads SUPER's flag.
 */
#include "vantrel/game/stones/SuperStoneInfo.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::stones {

StoneInfoPtr SuperStoneInfo::construct() { return foundation::memory::makeRecycled<SuperStoneInfo>(); }

const StoneType* SuperStoneInfo::relativeStoneType() const { return StoneType::SUPER; }

// SUPER_BOMB is reported as SUPER; other effects pass unchanged.
const StoneEffect* SuperStoneInfo::counterEffect() const {
  return _effect == StoneEffect::SUPER_BOMB ? StoneEffect::SUPER : _effect;
}

}  // namespace vantrel::game::stones
