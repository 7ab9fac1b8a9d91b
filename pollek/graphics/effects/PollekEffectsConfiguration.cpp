/*
 * Fills the level's effect table by pairing effect keys with freshly made effect objects. The base
 * class puts its entries in first, then the title adds its own, partly engine classes and partly
 * those from PollekStoneEffects. The keys come from four families, so the same word can stand for
 * different entries: WAND is both a start and a concrete effect, EXCALIBUR both a start and an
 * explosion effect.
 */
#include "pollek/graphics/effects/PollekEffectsConfiguration.h"

#include <memory>

#include "inject/reflection/ClassBuilder.h"
#include "pollek/graphics/effects/PollekStoneEffects.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/PrepareEffect.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/graphics/effects/EffectLollipop.h"
#include "vantrel/graphics/effects/IceCreamEffects.h"
#include "vantrel/graphics/effects/ParentEffectWand.h"
#include "vantrel/graphics/effects/TableEffects.h"

namespace pollek::graphics::effects {

PollekEffectsConfiguration::PollekEffectsConfiguration() = default;
PollekEffectsConfiguration::~PollekEffectsConfiguration() = default;

void PollekEffectsConfiguration::buildEffects() {
  EffectsConfiguration::buildEffects();
  using namespace vantrel::game;
  namespace fx = vantrel::graphics::effects;
  using std::make_shared;
  addEffect(StartEffect::SQUARE_CHILD, make_shared<fx::EffectSquareChild>());
  addEffect(StartEffect::SQUARE_START_BOOSTER, make_shared<fx::EffectSquareStartBooster>());
  addEffect(StartEffect::SPAWN_START_BOOSTER, make_shared<fx::EffectSpawnStartBooster>());
  // Works with the ENERGY explosion entry further down: that one shows the burst at the energy
  // stone, this one the flight to each charged stone.
  addEffect(StartEffect::ENERGY_CHILD, make_shared<PollekEffectEnergyChild>());
  // The sword's whole movement belongs to this start entry; the EXCALIBUR explosion entry below
  // uses the engine's class.
  addEffect(StartEffect::EXCALIBUR, make_shared<PollekEffectExcalibur>());
  addEffect(StartEffect::WAND, make_shared<fx::ParentEffectWand>());
  addEffect(StartEffect::SQUARE_BONUS_CHILD, make_shared<fx::EffectSquareBonusChild>());
  addEffect(StartEffect::SQUARE_SQUARE_CHILD, make_shared<fx::EffectSquareSquareChild>());
  addEffect(StartEffect::SUPER_CHILD, make_shared<EffectSuperChildFlash>());
  addEffect(StartEffect::LOLLIPOP, make_shared<fx::EffectLollipop>());
  addEffect(StartEffect::LOLLIPOP_SUPER, make_shared<fx::EffectLollipopSuper>());
  addEffect(StartEffect::LOLLIPOP_ICE_CREAM, make_shared<fx::EffectLollipopIceCream>());
  addEffect(ExplosionEffect::SQUARE, make_shared<fx::EffectSquare>(false));
  addEffect(ExplosionEffect::SUPER_SUPER, make_shared<EffectSuperSuperPollek>());
  // One object each: the five supers never share one.
  addEffect(ExplosionEffect::SUPER, make_shared<EffectSuperFlash>());
  // EffectSuperFlash works from members such as _explosion and _duration, so its state belongs to
  // the object and not to a single call. Keep a separate make_shared for each key.
  addEffect(ExplosionEffect::SUPER_LINE, make_shared<EffectSuperFlash>());
  addEffect(ExplosionEffect::SUPER_DIAGONAL, make_shared<EffectSuperFlash>());
  addEffect(ExplosionEffect::SUPER_SQUARE, make_shared<EffectSuperFlash>());
  addEffect(ExplosionEffect::SUPER_BOMB, make_shared<EffectSuperFlash>());
  addEffect(ExplosionEffect::ENERGY, make_shared<PollekEffectEnergy>());
  addEffect(ExplosionEffect::CLIMB_FLY, make_shared<PollekEffectClimbFlyExplosion>());
  addEffect(ExplosionEffect::ICE_CREAM_ROLL, make_shared<fx::EffectIceCreamRoll>());
  addEffect(ExplosionEffect::ICE_CREAM_ROLL_BONUS, make_shared<fx::EffectIceCreamRollBonus>());
  addEffect(ExplosionEffect::ICE_CREAM_SUPER, make_shared<fx::EffectIceCreamSuper>());
  addEffect(ExplosionEffect::EXCALIBUR, make_shared<fx::EffectExcaliburBase>());
  addEffect(ExplosionEffect::LOLLIPOP, make_shared<fx::EffectLollipopDelays>());
  addEffect(ExplosionEffect::BOSS_AI_BONUS, make_shared<PollekEffectBossAIBonus>());
  addEffect(PrepareEffect::TRIGER, make_shared<EffectTrigerFlash>());
  // Its show is empty on purpose: the visible part is the StartEffect::WAND entry above.
  addEffect(ConcreteEffect::WAND, make_shared<PollekEffectWand>());
}

// The header has no INJECT_DECLARE, so the class is registered with the external form of the
// macro.
INJECT_EXTERNAL_CLASS(PollekEffectsConfiguration, "com.tramlo.pollek.graphics.effects.PollekEffectsConfiguration",
                      "com.tramlo.vantrel.graphics.EffectsConfiguration", nullptr)
    .ctor<>();

}  // namespace pollek::graphics::effects
