#pragma once
#include <unordered_map>

#include "vantrel/graphics/effects/BlockerHitEffect.h"

namespace vantrel::graphics::effects {

// A net tears: its break shows and sounds once for hits that come within
// MIN_DELAY of each other, while the overlay drops on every hit.
class NetEffect : public BlockerHitEffect {
 public:
  static constexpr float MIN_DELAY = 450;  // milliseconds

  static const char* animationOf(int level) {
    return level == 1 ? "netExplosionLvl1" : level == 2 ? "netExplosionLvl2" : "";
  }

  Layer* getExplosionLayer() const override { return _blockerEffects; }
  bool isEffectMoveable() const override { return false; }
  void show(const std::shared_ptr<game::Explosion>& explosion, const game::PrepareEffectData& prepareData) override;
  float breakDuration(const game::PrepareEffectData& prepareData, const game::GameStone* stone) const override;
  virtual bool expare(const game::GameStone* stone, double time) const;
  virtual void updateStack(double time);

  std::size_t stacked() const { return _stack.size(); }

 private:
  struct Shown {
    std::weak_ptr<const foundation::Object> stone;
    double time = 0;
  };
  // Keyed by address; the weak reference tells a stone gone from a new one
  // made at the same address.
  std::unordered_map<const game::GameStone*, Shown> _stack;
};

}  // namespace vantrel::graphics::effects
