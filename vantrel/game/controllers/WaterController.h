#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::controllers {

// Stands in for the water stones mechanic: its operations do nothing yet; the
// notes say what each is for.
class WaterController : public foundation::Object {
 public:
  // Counter key of destroyed water.
  static constexpr const char* WATER_DESTROY = "water_destroy";

  ~WaterController() override;

  // Recounts the water stones when forced or active.
  virtual void updateWaterCount(bool /*force*/, bool /*onInitialise*/ = false) {}
  virtual void update(Explosion& /*explosion*/) {}
};

}  // namespace vantrel::game::controllers
