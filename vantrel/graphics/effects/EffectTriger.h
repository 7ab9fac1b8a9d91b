#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/geom/Point.h"
#include "vantrel/graphics/effects/PrepeareEffectBase.h"

namespace vantrel::game::core::controllers::platform {
class Platform;
}
namespace vantrel::game::stonesComponents {
class PlatformData;
}

namespace vantrel::graphics::effects {

// A platform trigger is hit: a flash flies to every platform it will move and
// the platform glow lights them until the last flash arrives.
class EffectTriger : public PrepeareEffectBase {
 public:
  using PlatformPtr = std::shared_ptr<game::core::controllers::platform::Platform>;
  static constexpr float DISTANCE = 22.4f;
  static constexpr float FLIGHT_TIME = 0.5f;

  EffectTriger();
  ~EffectTriger() override;

  Layer* getExplosionLayer() const override { return _stoneEffects; }
  void show(const std::shared_ptr<game::Explosion>& explosion, const game::PrepareEffectData& prepareData) override;
  // The flight's time.
  virtual float showClip(const game::Explosion& explosion, const foundation::geom::Point& from,
                         const foundation::geom::Point& to);
  virtual std::string clipName(const game::Explosion& explosion) const;
  // The point short of the platform cell's centre on the side facing `from`.
  virtual foundation::geom::Point getMinDistance(const foundation::geom::Point& from,
                                                 const foundation::geom::Point& to) const;
  virtual void hideGlowPlatform();
  virtual game::core::controllers::platform::Platform* findPlatform(const std::vector<PlatformPtr>& platforms,
                                                                    const game::stonesComponents::PlatformData* data) const;

  const std::array<foundation::geom::Point, 8>& margins() const { return MARGINS; }

 private:
  std::array<foundation::geom::Point, 8> MARGINS;
};

}  // namespace vantrel::graphics::effects
