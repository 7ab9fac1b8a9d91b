/*
 * Plays a net's break clip and sound on a stone, leaving out repeats on the same stone within
 * MIN_DELAY, and lowers the net overlay. show() asks expare() first, records the time in _stack,
 * then has updateStack() prune it.
 */
#include "vantrel/graphics/effects/NetEffect.h"

#include "vantrel/domain/TimeUtil.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"

namespace vantrel::graphics::effects {

bool NetEffect::expare(const game::GameStone* stone, double time) const {
  auto found = _stack.find(stone);
  // The key is a bare address that a new stone may reuse, so an entry whose stone has died counts
  // as none.
  if (found == _stack.end() || found->second.stone.expired()) return true;
  return time - found->second.time > MIN_DELAY;
}

void NetEffect::updateStack(double time) {
  for (auto it = _stack.begin(); it != _stack.end();) {
    if (it->second.stone.expired() || time - it->second.time > MIN_DELAY)
      it = _stack.erase(it);
    else
      ++it;
  }
}

void NetEffect::show(const std::shared_ptr<game::Explosion>& explosion, const game::PrepareEffectData& prepareData) {
  const std::shared_ptr<game::GameStone>& stone = explosion ? explosion->stone() : nullptr;
  if (!stone) return;
  const double now = domain::TimeUtil::localTime();
  const char* clip = animationOf(prepareData.level);
  if (!prepareData.hide && *clip != '\0' && expare(stone.get(), now)) {
    showBreak(*stone, clip);
    playSound("rope");
    // Only a break that was shown restarts the wait; one left out does not prolong it.
    _stack[stone.get()] = Shown{stone, now};
  }
  // Reached also when the clip is hidden or held back, so the overlay is lowered regardless.
  lowerOverlay(stone.get(), gfx::StoneBlockerGfx::STONE_BLOCKER_NET);
  updateStack(now);
}

// The model cannot see the view's clock: every break of a showing level
// counts, also one the view leaves out within MIN_DELAY.
float NetEffect::breakDuration(const game::PrepareEffectData& prepareData, const game::GameStone* /*stone*/) const {
  return prepareData.hide || *animationOf(prepareData.level) == '\0' ? 0.0f : BREAK_TIME;
}

}  // namespace vantrel::graphics::effects
