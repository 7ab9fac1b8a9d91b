/*
 * Turns one stone's explosion into a burst and a sound. EffectStoneExplosion::preprocessing draws
 * the coloured burst first and then picks the match sound, while clipId keeps the clip names it
 * builds for later bursts. EffectSwipeExplosion only supplies the delays that set a chain's
 * children off in order.
 */
#include "vantrel/graphics/effects/EffectStoneExplosion.h"

#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/sound/Sounds.h"

namespace vantrel::graphics::effects {

void EffectStoneExplosion::preprocessing() {
  const game::Explosion& explosion = *_explosion;
  const game::GameStone* stone = explosion.stone().get();
  const game::StoneType* type = stone ? stone->stoneType() : nullptr;
  // Only a plain match bursts here: a super, a bonus or a net, sand, amber or ink hit skips the
  // clip but still reaches the sounds below.
  if (type && type->regular && !explosion.isSuper() && !explosion.isBonus() && !explosion.netExploded() &&
      !explosion.sandExploded() && !explosion.amberExploded() && !explosion.inkElementExploded())
    showExplosion(stone->posX(), stone->posY(), clipId(type), 0);
  if (const auto& own = explosion.soundToPlay()) {
    // The empty id is an inkwell's: silent.
    if (!own->empty()) playSound(*own);
    // An explosion's own sound replaces the bonus and combo sounds too.
    return;
  }
  if (explosion.isBonus()) {
    delayedExplosion(BONUS_CREATE_DELAY, [this](const ExplosionPtr&) { playBonusCreate(); });
  }
  if (_comboCount != 0)
    playCombination(_comboCount < MAX_COMBINATION ? _comboCount : MAX_COMBINATION);
  else
    playSound(sound::Sounds::STONE_EXPLOSION);
}

const std::string& EffectStoneExplosion::clipId(const game::StoneType* type) {
  auto found = _clipIds.find(type);
  if (found == _clipIds.end())
    found = _clipIds.emplace(type, std::string(CLIP) + "_" + std::string(type->name())).first;
  return found->second;
}

void EffectStoneExplosion::playCombination(int step) { playSound(std::string(sound::Sounds::getCombinationSoundId(step))); }

void EffectStoneExplosion::playBonusCreate() { playSound(sound::Sounds::BONUS_CREATED); }

// The child at index 2 waits 0.2 s; one not in the list gets no delay.
float EffectSwipeExplosion::getChildExplodeDelay(const game::Explosion& explosion, const game::Explosion& child) const {
  const auto& children = explosion.explosions();
  for (std::size_t i = 0; i < children.size(); ++i)
    if (children[i].get() == &child) return static_cast<float>(static_cast<double>(i) * DELAY_FACTOR);
  return 0;
}

}  // namespace vantrel::graphics::effects
