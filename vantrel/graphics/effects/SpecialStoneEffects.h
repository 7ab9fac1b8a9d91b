#pragma once
// The explosions of the special stones (key, energy, milk, spawned stone),
// the flights of the key, paw and horn children, the start booster flying
// onto the board, the sword and the invisible effect. The durations here are
// rules of play: they depend only on the explosions asked about.
#include <string>

#include "foundation/geom/Point.h"
#include "vantrel/graphics/effects/StoneEffectBase.h"

namespace vantrel::graphics::effects {

// No clip; the explosion's own sound, or the single blow outside a combo.
class EffectInvisible : public StoneEffectBase {
 public:
  void preprocessing() override;
};

// The burst at the key; its children do not wait for it.
class EffectKey : public StoneEffectBase {
 public:
  void preprocessing() override;
  float getEffectDuration(const game::Explosion&) const override { return 0; }
};

// A key flying from the key stone to a lock, a ghost or a motion cell.
class EffectKeyChild : public StoneEffectBase {
 public:
  static constexpr double DURATION = 1.3;
  float getEffectDuration(const game::Explosion&) const override { return static_cast<float>(DURATION); }
  foundation::geom::Point getExplosionPoint(const game::Explosion& explosion) const override;
  void preprocessing() override;
  // The key of the parent's new bonus when it made one, else of the parent
  // stone (a copy kept for the thread; empty without a parent stone).
  virtual const std::string& clipName() const;
  virtual void completeCallback(const ExplosionPtr& explosion);
};

// A paw print on each child in turn, 0.3 s before the child goes off.
class EffectPawChild : public StoneEffectBase {
 public:
  static constexpr double DELAY_FACTOR = 0.2;
  static constexpr double PAW_LEAD = 0.3;
  // The explosion's place among its parent's children; -1 when absent.
  virtual int getIndex(const game::Explosion& explosion) const;
  float getEffectDuration(const game::Explosion& explosion) const override;
  void preprocessing() override;
  virtual void showPaw(const ExplosionPtr& explosion);
  // The paw's turn in radians, drawn from [-22°, 22°).
  static float pawRotation();
};

// The horn waves and a sound wave flies from it to the child.
class EffectHornChild : public StoneEffectBase {
 public:
  static constexpr double SECONDS_PER_UNIT = 0.003;
  // The wave's flight from the horn's cell to the child's.
  float getEffectDuration(const game::Explosion& explosion) const override;
  foundation::geom::Point getExplosionPoint(const game::Explosion& explosion) const override;
  void preprocessing() override;
  virtual void createExplosionCallback(const ExplosionPtr& explosion);
};

// The burst when the milk stone is empty; the friend's sound every time.
class EffectMilk : public StoneEffectBase {
 public:
  void preprocessing() override;
};

// The burst and blow at a spawned stone.
class EffectSpawnStone : public StoneEffectBase {
 public:
  void preprocessing() override;
};

// The burst at the energy stone.
class EffectEnergy : public StoneEffectBase {
 public:
  void preprocessing() override;
};
class BorlanEffectEnergy : public StoneEffectBase {
 public:
  void preprocessing() override;
};

// A start booster's stone flying from its button to its cell.
class EffectSpawnStartBooster : public StoneEffectBase {
 public:
  static constexpr float DURATION = 1.7f;
  float getEffectDuration(const game::Explosion&) const override { return DURATION; }
  void preprocessing() override;
};

// Staggers the sword's children.
class EffectExcaliburBase : public StoneEffectBase {
 public:
  static constexpr float CHILD_DELAY = 0.06f;
  float getChildExplodeDelay(const game::Explosion&, const game::Explosion&) const override { return CHILD_DELAY; }
};

// The sword's clip on the cell.
class EffectExcalibur : public StoneEffectBase {
 public:
  float getEffectDuration(const game::Explosion&) const override { return 2; }
  void preprocessing() override;
};

// An energy spark flying to a motion stone, following it while it moves.
class EffectEnergyChild : public StoneEffectBase {
 public:
  static const foundation::geom::Point ADD_POINT;
  static constexpr float DELAY = 0.45f;
  static constexpr float FLIGHT = 1.7f;
  float getEffectDuration(const game::Explosion&) const override { return FLIGHT - DELAY; }
  foundation::geom::Point getExplosionPoint(const game::Explosion& explosion) const override;
  void preprocessing() override;
  virtual void showBling(const ExplosionPtr& explosion);
  // A copy kept for the thread; empty without a parent stone.
  virtual const std::string& clipName() const;
};

}  // namespace vantrel::graphics::effects
